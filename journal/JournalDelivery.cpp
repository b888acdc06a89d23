#include "journal/JournalDelivery.h"

#include "journal/JournalRecord.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace {
// Another file at a record's name is a collision of ids or a planted file;
// a handful of new ids gets past any that could be planted in the time.
constexpr int kNewIds = 4;
// A temporary this old belongs to a write that ended long ago.
constexpr qint64 kStaleTemporarySeconds = 60 * 60;
} // namespace

namespace journal {

bool spoolRecord(const QString &spool, const Parcel &record, QString *error)
{
    if (spool.isEmpty() || !QDir().mkpath(spool)) {
        if (error)
            *error = QStringLiteral("no spool %1").arg(spool);
        return false;
    }
    return writeFile(spool, record.name, record.bytes, Readers::Owner, error) == Written::Placed;
}

Written placeRecord(const QString &folder, const Parcel &record, QString *error)
{
    Written written = writeFile(folder, record.name, record.bytes, Readers::Everyone, error);
    JournalReading reading;
    for (int i = 0; written == Written::Occupied && i < kNewIds; ++i) {
        if (i == 0)
            reading = fromJson(record.bytes);
        if (!reading.record) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(record.name, reading.problem);
            return Written::Failed;
        }
        reading.record->id = QUuid::createUuid().toString(QUuid::Id128);
        written = writeFile(folder, fileNameOf(*reading.record), toJson(*reading.record), Readers::Everyone,
                            error);
    }
    if (written == Written::Occupied) {
        if (error)
            *error = QStringLiteral("%1: every name taken").arg(record.name);
        return Written::Failed;
    }
    return written;
}

Delivery deliverSpool(const QString &spool, const QString &folder, const std::function<bool()> &goOn)
{
    Delivery delivery;
    const QDir from(spool);
    if (spool.isEmpty() || !from.exists())
        return delivery;
    const auto keepWaiting = [&delivery](const QString &name, const QString &why) {
        delivery.waiting << name;
        if (delivery.problem.isEmpty())
            delivery.problem = why;
    };
    const QStringList names = from.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        if (!isRecordFileName(name))
            continue;
        if (goOn && !goOn()) {
            for (; i < names.size(); ++i)
                if (isRecordFileName(names[i]))
                    delivery.waiting << names[i];
            return delivery;
        }
        QFile file(from.filePath(name));
        if (file.size() > kMaxRecordBytes || !file.open(QIODevice::ReadOnly)) {
            keepWaiting(name, file.errorString());
            continue;
        }
        const QByteArray bytes = file.read(kMaxRecordBytes + 1);
        file.close();
        QString why;
        if (placeRecord(folder, {name, bytes}, &why) == Written::Failed) {
            keepWaiting(name, why);
            continue;
        }
        // In the folder now; a copy the spool cannot let go of is found there next time.
        file.remove();
        delivery.delivered << name;
    }
    removeStaleTemporaries(spool, kStaleTemporarySeconds);
    if (!delivery.delivered.isEmpty())
        removeStaleTemporaries(folder, kStaleTemporarySeconds);
    return delivery;
}

} // namespace journal

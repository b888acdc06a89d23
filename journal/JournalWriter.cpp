/*
 * Places files in a folder so that a name appears there only with its whole content, and retries
 * from a spool. writeFile does the placing, spoolFile does the same after creating its folder, and
 * deliverSpool passes each waiting record through writeFile. A record is removed from the spool
 * only after writeFile has answered Placed or AlreadyThere.
 */
#include "journal/JournalWriter.h"

#include "journal/JournalRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace {
std::function<void()> &beforeRename()
{
    static std::function<void()> hook;
    return hook;
}

// The random part keeps writers of the same record from sharing one temporary file.
QString temporaryName(const QString &fileName)
{
    // Hidden and without the record's suffix, so that no reader takes it for a record.
    return QLatin1Char('.') + fileName + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128).left(8)
        + QStringLiteral(".part");
}
} // namespace

namespace journal {

Written writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *error)
{
    const QDir dir(folder);
    const QString target = dir.filePath(fileName);
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return Written::Failed;
    };
    if (folder.isEmpty() || !dir.exists())
        return failed(QStringLiteral("no folder %1").arg(folder));
    if (QFileInfo::exists(target))
        return Written::AlreadyThere;

    const QString part = dir.filePath(temporaryName(fileName));
    QSaveFile file(part); // flushes the data to disk before it gives the file its name
    // Makes open fail where no temporary file can be created, instead of writing straight into the
    // named file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failed(file.errorString());
    if (beforeRename())
        beforeRename()();
    QFile placed(part);
    // QFile::rename does not replace an existing file. If another writer placed the name after the
    // check above, it fails here and the outcome is still AlreadyThere.
    if (!placed.rename(target)) {
        const QString why = placed.errorString();
        QFile::remove(part);
        if (QFileInfo::exists(target))
            return Written::AlreadyThere;
        return failed(why);
    }
    return Written::Placed;
}

Written spoolFile(const QString &spool, const QString &fileName, const QByteArray &bytes)
{
    if (!QDir().mkpath(spool))
        return Written::Failed;
    return writeFile(spool, fileName, bytes);
}

int deliverSpool(const QString &spool, const QString &folder)
{
    const QDir from(spool);
    if (spool.isEmpty() || !from.exists())
        return 0;
    int delivered = 0;
    const QStringList waiting = from.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : waiting) {
        if (!isRecordFileName(name))
            continue;
        QFile file(from.filePath(name));
        // A file that is too big or cannot be opened stays in the spool without holding up those
        // after it.
        if (file.size() > kMaxRecordBytes || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        file.close();
        if (writeFile(folder, name, bytes) == Written::Failed)
            break;
        // Counted only once it is gone; a file that could not be removed meets AlreadyThere at the
        // next delivery.
        if (file.remove())
            ++delivered;
    }
    return delivered;
}

void setBeforeRename(std::function<void()> hook)
{
    beforeRename() = std::move(hook);
}

} // namespace journal

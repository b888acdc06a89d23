#include "journal/JournalFolder.h"

#include "journal/Descriptor.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

namespace {
std::function<void(const QString &)> &beforeOpen()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

const QString kCannotOpen = QStringLiteral("не вдалося відкрити файл");
const QString kCannotRead = QStringLiteral("не вдалося прочитати файл");
const QString kNotAFile = QStringLiteral("це не файл, а тека чи пристрій");
const QString kTooBig = QStringLiteral("завеликий файл");
const QString kLink = QStringLiteral("це посилання на інший файл");

struct FileReading {
    JournalReading reading;
    QString owner;
};

FileReading unreadable(const QString &problem)
{
    return {{std::nullopt, problem}, {}};
}

#ifdef Q_OS_WIN
// A Windows share has no pipes or devices to put at a file's name, so Qt's own
// file is safe here; the owner comes from the file's security descriptor.
FileReading readRecordFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return unreadable(kNotAFile);
    if (info.size() > journal::kMaxRecordBytes)
        return unreadable(kTooBig);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(kCannotOpen);
    // A file may grow between the look and the read: never take in more than a record's worth.
    const QByteArray bytes = file.read(journal::kMaxRecordBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(kCannotRead);
    return {journal::fromJson(bytes), info.owner()};
}
#else
QString accountName(uid_t uid)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid); // an account this machine does not know by name
}

// Whatever is at the name by the time it is opened is looked at through the
// descriptor itself: a pipe opens without waiting and is refused, a link is not followed.
FileReading readRecordFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errno == ELOOP ? kLink : kCannotOpen);
    struct stat status {};
    FileReading result;
    QByteArray bytes;
    if (::fstat(fd, &status) != 0)
        result = unreadable(kCannotOpen);
    else if (!S_ISREG(status.st_mode))
        result = unreadable(kNotAFile);
    else if (status.st_size > journal::kMaxRecordBytes)
        result = unreadable(kTooBig);
    else if (!journal::readUpTo(fd, journal::kMaxRecordBytes + 1, bytes))
        result = unreadable(kCannotRead);
    else
        result = {journal::fromJson(bytes), accountName(status.st_uid)};
    if (::close(fd) != 0 && result.reading.record)
        result = unreadable(kCannotRead);
    return result;
}
#endif

// The checks a single file cannot make: its name against its record, and a
// run that appears twice.
void checkAcross(QList<JournalEntry> &entries)
{
    QHash<QString, QString> firstWithId;
    for (JournalEntry &e : entries) {
        if (!e.reading.record)
            continue;
        const JournalRecord &r = *e.reading.record;
        if (journal::fileNameOf(r) != e.fileName) {
            e.reading = {std::nullopt,
                         QStringLiteral("назва файлу не збігається з часом, комп'ютером чи кодом запису")};
            continue;
        }
        const auto first = firstWithId.constFind(r.id);
        if (first != firstWithId.cend())
            e.reading = {std::nullopt, QStringLiteral("той самий запис, що й у файлі %1").arg(*first)};
        else
            firstWithId.insert(r.id, e.fileName);
    }
}
} // namespace

namespace journal {

JournalReading readFile(const QString &path)
{
    if (beforeOpen())
        beforeOpen()(path);
    return readRecordFile(path).reading;
}

void setBeforeOpen(std::function<void(const QString &)> hook)
{
    beforeOpen() = std::move(hook);
}

QList<JournalEntry> FolderReading::read()
{
    opened_ = 0;
    QHash<QString, Seen> now;
    // Only names a record can have are looked at; devices, pipes and sockets
    // (QDir::System) are never listed.
    QDirIterator it(folder_, {QStringLiteral("*.json")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!isRecordFileName(name))
            continue;
        const QFileInfo info = it.fileInfo();
        Seen seen{info.size(), info.lastModified().toMSecsSinceEpoch(), {}};
        const auto before = seen_.constFind(name);
        if (before != seen_.cend() && before->size == seen.size && before->changed == seen.changed) {
            seen.entry = before->entry;
        } else {
            const QString path = it.filePath();
            if (beforeOpen())
                beforeOpen()(path);
            FileReading file = readRecordFile(path);
            seen.entry = {name, std::move(file.reading), std::move(file.owner)};
            ++opened_;
        }
        now.insert(name, std::move(seen));
    }
    seen_ = std::move(now);

    QList<JournalEntry> entries;
    entries.reserve(seen_.size());
    for (const Seen &s : std::as_const(seen_))
        entries.append(s.entry);
    std::sort(entries.begin(), entries.end(),
              [](const JournalEntry &a, const JournalEntry &b) { return a.fileName < b.fileName; });
    checkAcross(entries);
    return entries;
}

QList<JournalEntry> readFolder(const QString &folder)
{
    return FolderReading(folder).read();
}

} // namespace journal

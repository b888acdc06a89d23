#include "journal/JournalFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace journal {

JournalReading readFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("не звичайний файл")};
    if (info.size() > kMaxRecordBytes)
        return {std::nullopt, QStringLiteral("завеликий файл")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("не вдається відкрити файл")};
    // A file may grow between the look and the read: never take in more than a record's worth.
    return fromJson(file.read(kMaxRecordBytes + 1));
}

QList<JournalEntry> readFolder(const QString &folder)
{
    QList<JournalEntry> entries;
    // Files only: devices, pipes and sockets (QDir::System) are never opened.
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (isRecordFileName(name))
            entries.append({name, readFile(dir.filePath(name))});
    }
    return entries;
}

} // namespace journal

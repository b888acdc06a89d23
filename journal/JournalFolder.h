#pragma once

#include "journal/JournalRecord.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// One record file of a journal folder, read or not.
struct JournalEntry {
    QString fileName;
    JournalReading reading;
    QString owner; // the account that owns the file, where the file system keeps one
};

namespace journal {

// Every record file in the folder, by name. A file that is not a whole record of
// this program is listed with its problem; none stops the others from being read.
QList<JournalEntry> readFolder(const QString &folder);

// One file, read at most up to the size a record may have. Never follows a
// symbolic link and never waits on a pipe or a device put at the file's name.
JournalReading readFile(const QString &path);

// For tests: runs for each file between the listing and its opening.
void setBeforeOpen(std::function<void(const QString &path)> hook);

// A folder read again and again: only the names that are new, or whose size
// or time of change differ from the last reading, are opened.
class FolderReading
{
public:
    explicit FolderReading(QString folder) : folder_(std::move(folder)) {}

    // Every record file by name, with the checks that look across files.
    QList<JournalEntry> read();
    // Files opened by the last read().
    int opened() const { return opened_; }

private:
    struct Seen {
        qint64 size = 0;
        qint64 changed = 0; // ms since the epoch
        JournalEntry entry;
    };
    QString folder_;
    QHash<QString, Seen> seen_;
    int opened_ = 0;
};

} // namespace journal

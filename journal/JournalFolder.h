#pragma once

#include "journal/JournalRecord.h"

#include <QList>
#include <QString>

// One record file of a journal folder, read or not.
struct JournalEntry {
    QString fileName;
    JournalReading reading;
};

namespace journal {

// Every record file in the folder, by name. A file that is not a whole record of
// this program is listed with its problem; none stops the others from being read.
QList<JournalEntry> readFolder(const QString &folder);

// One file, read at most up to the size a record may have.
JournalReading readFile(const QString &path);

} // namespace journal

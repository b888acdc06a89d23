#pragma once

#include "app/Module1.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// One exercise's line of a run's record, or the run's total.
struct JournalTask {
    int correct = 0;    // items solved
    double percent = 0; // as the results screen shows it, to two decimals
    int seconds = 0;    // the time spent, minutes and seconds together

    friend bool operator==(const JournalTask &, const JournalTask &) = default;
};

// What the journal keeps of one run: written when "Результат" fills the results
// table, one file per run.
struct JournalRecord {
    QString id;         // unique to the run; the file's name ends with it
    QDateTime finished; // local time, with its offset from UTC
    QString computer;
    QString pupil;
    QString className;
    QString mode; // the study mode's name as the results screen shows it; empty if none was chosen
    std::array<JournalTask, lesson::kExerciseCount> tasks; // in the order of lesson::kExerciseRecords
    JournalTask total;
    int grade = 0; // as shown, 1..12
    QString version;
    // Each task's items as its screen marked them; empty for a task not marked
    // item by item, and for every task of a version-1 record.
    std::array<ItemAnswers, lesson::kExerciseCount> items;
    QString locale; // the locale the answers were marked in, as QLocale names it

    friend bool operator==(const JournalRecord &, const JournalRecord &) = default;
};

// A record read back from a file that anyone with access to the folder could
// have written: either a record that passed every check, or why it did not.
struct JournalReading {
    std::optional<JournalRecord> record;
    QString problem; // in Ukrainian, for the teacher's view; empty when read
};

namespace journal {

// The tag and the version every record carries; a reader of this version
// reads it and the first, and refuses any other, so that a later program's
// records are never misread. The second version adds the items.
inline constexpr char kFormatTag[] = "economics-lesson-journal";
inline constexpr int kFormatVersion = 2;
inline constexpr int kItemsVersion = 2;
// No record comes near this; a bigger file is not read at all.
inline constexpr qint64 kMaxRecordBytes = 64 * 1024;
inline constexpr int kMaxNameLength = 60;
inline constexpr int kMaxClassLength = 12;

// The record of a run: the results store as "Результат" read it, and who did it.
JournalRecord recordOf(const Module1 &store, const QString &pupil, const QString &className, const QString &mode);

// UTF-8 JSON, one object.
QByteArray toJson(const JournalRecord &record);
JournalReading fromJson(const QByteArray &bytes);

// The record's file name: sortable by time, safe on every file system, unique by the id.
QString fileNameOf(const JournalRecord &record);
bool isRecordFileName(const QString &fileName);

// A name as it may be shown: control and direction-changing characters become
// U+FFFD, so that an edited file can neither break a line nor reorder text.
QString plainName(const QString &name);

} // namespace journal

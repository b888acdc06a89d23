#pragma once

#include "journal/JournalRecord.h"

#include <QColor>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The figures of every item over a set of records: how many answered it, how
// many of them rightly, and the wrong answers given most often.
namespace journal {

struct WrongAnswer {
    QString answer; // normalised as the exercise's marking sees it
    int count = 0;

    friend bool operator==(const WrongAnswer &, const WrongAnswer &) = default;
};

struct ItemFigure {
    std::size_t task = 0; // the index in lesson::kExerciseRecords
    int item = 0;         // from 0, in the exercise's own order
    int right = 0;
    int answered = 0;               // the records that have this item's answer
    std::vector<WrongAnswer> wrong; // commonest first, alike ones in the order of their text

    double share() const { return answered > 0 ? double(right) / answered : 0.0; }
};

inline constexpr int kShownWrongAnswers = 3;

// Every item that some record answers, the lowest share right first, alike
// shares in the lesson's order; records without items count in none.
std::vector<ItemFigure> itemFigures(const QList<JournalRecord> &records, int wrongAnswers = kShownWrongAnswers);

// "17 з 25, 68 %"
QString shareText(const ItemFigure &figure);
// A wrong answer as the teacher reads it: "Б", "визначення терміна «Мито»", "без відповіді".
QString answerText(std::size_t task, const QString &answer);
// The wrong answers with their counts: "В — 5; без відповіді — 2".
QString wrongAnswersText(const ItemFigure &figure);
// The share's colour in the bands of the results screen, the share standing for
// the grade it would earn over the whole lesson.
std::optional<QColor> shareColour(const ItemFigure &figure);

} // namespace journal

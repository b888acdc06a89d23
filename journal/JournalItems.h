#pragma once

#include "app/Module1.h"

#include <QJsonArray>
#include <QLocale>
#include <QString>

#include <cstddef>

// A record's items: what the pupil gave on each item of each exercise, and
// whether the lesson's own key takes it. A record is written by anyone with
// access to the folder, so on reading every verdict is worked out again from
// the answer and the key; the stored one is never believed.
namespace journal {

// Far more than any right answer; a longer answer is kept cut to this.
inline constexpr int kMaxAnswerLength = 40;

// Whether the lesson's key takes `answer` on item `item` of exercise `task`
// (the index in lesson::kExerciseRecords), the problems' numbers as written in `locale`.
bool isRightAnswer(std::size_t task, int item, const QString &answer, const QLocale &locale);

// The answers as a record keeps them: each cut to kMaxAnswerLength.
ItemAnswers keptItems(const ItemAnswers &marked);

QJsonArray itemsJson(const ItemAnswers &items);

// Reads the items of exercise `task`, whose count is `correct`: an empty array
// (the exercise not marked item by item) or one object an item, each verdict
// worked out again. Returns the problem, empty when they read.
QString readItems(const QJsonValue &value, std::size_t task, int correct, const QLocale &locale,
                  ItemAnswers &items);

// An item's short text: the term, the clue's number and word, the question, the box.
QString itemName(std::size_t task, int item);

// An answer as the exercise's marking sees it, so that answers it cannot tell
// apart are counted together: the crossword's letters in capitals.
QString normalisedAnswer(std::size_t task, const QString &answer);

} // namespace journal

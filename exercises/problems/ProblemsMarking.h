#pragma once

#include "app/Module1.h"
#include "frame/Marking.h"

#include <QString>
#include <QStringList>

#include <array>

// The marking of the four problems: nine answer boxes, each right only when
// its whole text is one of its accepted texts, character for character.
namespace problems {

constexpr int kAnswerCount = lesson::itemsOf(&Module1::ProblemsResult);

struct AnswerKey {
    const char *box;     // the answer box's design name
    QStringList accepted;
};

// The answer boxes in the order in which they are marked.
const std::array<AnswerKey, kAnswerCount> &answerKeys();

// answers[i] is the text of answerKeys()[i].box.
Marking<kAnswerCount> mark(const std::array<QString, kAnswerCount> &answers);

} // namespace problems

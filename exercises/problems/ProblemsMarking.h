#pragma once

#include "app/Module1.h"
#include "frame/Marking.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// The marking of the four problems: nine answer boxes, each right only when
// its whole text is one of its accepted texts, character for character.
namespace problems {

constexpr int kAnswerCount = lesson::itemsOf(&Module1::ProblemsResult);

struct AnswerKey {
    const char *box; // the answer box's design name
    QStringList accepted;
};

// The answer boxes in the order in which they are marked. Every numeric answer,
// the days gained in problem 4 too, is accepted bare and with a trailing comma,
// and also as the calculator beside the problems writes it in the given
// locale, with or without its separator.
std::array<AnswerKey, kAnswerCount> answerKeys(const QLocale &locale = QLocale());

// answers[i] is the text of answerKeys()[i].box.
Marking<kAnswerCount> mark(const std::array<QString, kAnswerCount> &answers, const QLocale &locale = QLocale());

} // namespace problems

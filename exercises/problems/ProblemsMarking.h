#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The marking of the four problems: nine answer boxes, each right only when
// its whole text is one of its accepted texts, character for character.
namespace problems {

constexpr int kAnswerCount = 9;

struct AnswerKey {
    const char *box;     // the answer box's design name
    QStringList accepted;
};

// The answer boxes in the order in which they are marked. A numeric answer is
// accepted bare and with a trailing comma, and also as the calculator beside
// the problems writes it in the given locale, with or without its separator.
std::array<AnswerKey, kAnswerCount> answerKeys(const QLocale &locale = QLocale());

struct Marking {
    std::array<bool, kAnswerCount> right{};
    std::uint8_t count = 0;
    float percent = 0.0f; // count of the nine, as a percentage
};

// answers[i] is the text of answerKeys()[i].box.
Marking mark(const std::array<QString, kAnswerCount> &answers, const QLocale &locale = QLocale());

} // namespace problems

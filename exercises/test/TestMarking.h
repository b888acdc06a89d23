#pragma once

#include "app/Module1.h"
#include "frame/Marking.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// The answers of the multiple-choice test and their marking, apart from the screen.
namespace test {

constexpr int kQuestions = lesson::itemsOf(&Module1::TestResult);
constexpr int kOptions = 4; // A, B, C, D from top to bottom
constexpr int kCells = kQuestions * kOptions;

// The right option of each question, 0 standing for A: C, D, B, D, C.
constexpr auto kAnswerKey = std::to_array({2, 3, 1, 3, 2});
static_assert(kAnswerKey.size() == kQuestions);

// Cells are numbered 0..19 as Text1..Text20, four to a question.
constexpr int cellOf(int question, int option)
{
    return question * kOptions + option;
}
constexpr int questionOf(int cell)
{
    return cell / kOptions;
}
constexpr int rightCell(int question)
{
    return cellOf(question, kAnswerKey[question]);
}

const QString kMark = QStringLiteral("+");

// What the twenty answer cells hold: "+" or nothing, at most one "+" a question.
class AnswerSheet
{
public:
    // The chosen cell takes the "+" and the other cells of its question are emptied.
    void click(int cell);
    const QString &text(int cell) const { return cells_.at(cell); }

private:
    std::array<QString, kCells> cells_;
};

// The letter of an option, "A".."D".
inline QString optionLetter(int option)
{
    return QString(QChar(u'A' + option));
}

// The questions are the items: right[q] for question q + 1, answered by the
// letter of the option marked, "" for none.
struct TestMarking : Marking<kQuestions> {
    QStringList listItems; // the heading, then the number of each question not answered right
    bool listShown = false;
    QString countCaption;
    QString percentCaption;
};

TestMarking mark(const AnswerSheet &sheet, const QLocale &locale = QLocale());

} // namespace test

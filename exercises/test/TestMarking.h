#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The answers of the multiple-choice test and their marking, apart from the screen.
namespace choicetest {

constexpr int kQuestions = 5;
constexpr int kOptions = 4; // A, B, C, D from top to bottom
constexpr int kCells = kQuestions * kOptions;

// The right option of each question, 0 standing for A: C, D, B, D, C.
constexpr std::array<int, kQuestions> kAnswerKey = {2, 3, 1, 3, 2};

// Cells are numbered 0..19 as Text1..Text20, four to a question.
constexpr int cellOf(int question, int option) { return question * kOptions + option; }
constexpr int questionOf(int cell) { return cell / kOptions; }
constexpr int rightCell(int question) { return cellOf(question, kAnswerKey[question]); }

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

struct TestMark {
    std::uint8_t correct = 0;
    double percent = 0.0;
    std::array<bool, kQuestions> right{};
    QStringList listItems; // the heading, then the number of each question not answered right
    bool listShown = false;
    QString countCaption;
    QString percentCaption;
};

TestMark markTest(const AnswerSheet &sheet, const QLocale &locale = QLocale());

} // namespace choicetest

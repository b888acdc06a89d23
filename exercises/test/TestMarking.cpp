#include "exercises/test/TestMarking.h"

#include "app/NumberFormat.h"

namespace test {

void AnswerSheet::click(int cell)
{
    const int first = cellOf(questionOf(cell), 0);
    for (int c = first; c < first + kOptions; ++c)
        cells_.at(c) = c == cell ? kMark : QString();
}

TestMarking mark(const AnswerSheet &sheet, const QLocale &locale)
{
    std::array<bool, kQuestions> right{};
    std::array<QString, kQuestions> answers;
    for (int q = 0; q < kQuestions; ++q) {
        right[q] = sheet.text(rightCell(q)) == kMark;
        for (int option = 0; option < kOptions; ++option)
            if (sheet.text(cellOf(q, option)) == kMark)
                answers[q] = optionLetter(option);
    }
    const Marking<kQuestions> marking = scoring::tally(right, answers);
    QStringList listItems{QStringLiteral("Неправильні "), QStringLiteral("завдання")};
    for (int q = 0; q < kQuestions; ++q)
        if (!right[q])
            listItems << QString(10, QLatin1Char(' ')) + QString::number(q + 1);
    return {marking, listItems, marking.correct < kQuestions,
            QStringLiteral("Правильних відповідей ") + numfmt::countText(marking.correct),
            QStringLiteral("Відсоток ") + numfmt::percentText(marking.percent, locale)};
}

} // namespace test

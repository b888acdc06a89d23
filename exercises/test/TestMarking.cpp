#include "exercises/test/TestMarking.h"

#include "app/NumberFormat.h"

namespace choicetest {

void AnswerSheet::click(int cell)
{
    const int first = cellOf(questionOf(cell), 0);
    for (int c = first; c < first + kOptions; ++c)
        cells_.at(c) = c == cell ? kMark : QString();
}

TestMark markTest(const AnswerSheet &sheet, const QLocale &locale)
{
    TestMark mark;
    mark.listItems << QStringLiteral("Неправильні ") << QStringLiteral("завдання");
    for (int q = 0; q < kQuestions; ++q) {
        mark.right[q] = sheet.text(rightCell(q)) == kMark;
        if (mark.right[q])
            ++mark.correct;
        else
            mark.listItems << QString(10, QLatin1Char(' ')) + QString::number(q + 1);
    }
    mark.listShown = mark.correct < kQuestions;
    mark.percent = double(mark.correct) / kQuestions * 100.0;
    mark.countCaption = QStringLiteral("Правильних відповідей ") + numfmt::countText(mark.correct);
    mark.percentCaption = QStringLiteral("Відсоток ") + numfmt::fixed2(mark.percent, locale) + QLatin1Char('%');
    return mark;
}

} // namespace choicetest

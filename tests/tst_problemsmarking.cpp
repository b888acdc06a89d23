#include "support/Locales.h"

#include "exercises/problems/Calculator.h"
#include "exercises/problems/ProblemsMarking.h"

#include <QTest>

namespace {

// The result indexes the answers handed to the marking as well as marking.right, so both must keep
// the order of the answer keys.
int boxIndex(const QString &box)
{
    const auto keys = problems::answerKeys();
    for (int i = 0; i < problems::kAnswerCount; ++i)
        if (box == QLatin1String(keys[i].box))
            return i;
    // qFail records the failure but does not return from this helper, so a valid index must still
    // follow to keep the caller inside its array.
    QTest::qFail(qPrintable("no answer box " + box), __FILE__, __LINE__);
    return 0;
}

// Only the given box answered; the others left empty.
std::array<QString, problems::kAnswerCount> onlyAnswer(const QString &box, const QString &text)
{
    // Default-built strings are empty, which is what leaves the other boxes unanswered.
    std::array<QString, problems::kAnswerCount> answers;
    answers[boxIndex(box)] = text;
    return answers;
}
} // namespace

class ProblemsMarkingTest : public QObject
{
    Q_OBJECT
private slots:
    void acceptsTheFormsOfTheMachine_data();
    void acceptsTheFormsOfTheMachine();
    void whatTheCalculatorShowsIsRight_data();
    void whatTheCalculatorShowsIsRight();
};

void ProblemsMarkingTest::acceptsTheFormsOfTheMachine_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("right");
    // clang-format off
    QTest::addRow("comma_machine_bare") << "Text1" << "29235" << kComma << true;
    QTest::addRow("comma_machine_comma") << "Text1" << "29235," << kComma << true;
    // The digits are right, but a point is not the separator of this locale, so the answer is
    // refused.
    QTest::addRow("comma_machine_point") << "Text1" << "29235." << kComma << false;
    QTest::addRow("german_point") << "Text2" << "661." << kGerman << false;
    QTest::addRow("german_comma") << "Text2" << "661," << kGerman << true;
    QTest::addRow("point_machine_point") << "Text1" << "29235." << kPoint << true;
    // A comma stays acceptable even where the locale itself writes a point.
    QTest::addRow("point_machine_comma_still") << "Text3" << "20000," << kPoint << true;
    QTest::addRow("point_machine_bare_still") << "Text4" << "1890" << kPoint << true;
    QTest::addRow("c_balance_point") << "Text2" << "661." << QLocale::c() << true;
    QTest::addRow("c_leftover_point") << "Text4" << "1890." << QLocale::c() << true;
    // Equal in value to 29235 and still refused: a digit after the separator is not an accepted
    // form, so comparing the texts as numbers would break this row.
    QTest::addRow("c_point_zero") << "Text1" << "29235.0" << QLocale::c() << false;
    QTest::addRow("c_two_points") << "Text1" << "29235.." << QLocale::c() << false;
    QTest::addRow("c_point_and_comma") << "Text1" << "29235.," << QLocale::c() << false;
    QTest::addRow("c_blank_before_point") << "Text1" << "29235 ." << QLocale::c() << false;
    // 661. is right in Text2, as c_balance_point shows; an accepted form must not excuse a wrong
    // number.
    QTest::addRow("c_other_answer_with_point") << "Text1" << "661." << QLocale::c() << false;
    QTest::addRow("comma_machine_gain_bare") << "Text12" << "1" << kComma << true;
    QTest::addRow("comma_machine_gain_comma") << "Text13" << "1," << kComma << true;
    QTest::addRow("comma_machine_gain_point") << "Text12" << "1." << kComma << false;
    QTest::addRow("comma_machine_gain_comma_zero") << "Text13" << "1,0" << kComma << false;
    QTest::addRow("german_gain_comma") << "Text12" << "1," << kGerman << true;
    QTest::addRow("german_gain_point") << "Text13" << "1." << kGerman << false;
    QTest::addRow("point_machine_gain_point") << "Text12" << "1." << kPoint << true;
    QTest::addRow("point_machine_gain_comma_still") << "Text13" << "1," << kPoint << true;
    QTest::addRow("c_gain_with_point") << "Text12" << "1." << QLocale::c() << true;
    QTest::addRow("c_gain_bare") << "Text13" << "1" << QLocale::c() << true;
    QTest::addRow("c_gain_point_zero") << "Text13" << "1.0" << QLocale::c() << false;
    QTest::addRow("c_gain_blank_before_point") << "Text12" << "1 ." << QLocale::c() << false;
    QTest::addRow("c_gain_two") << "Text12" << "2." << QLocale::c() << false;
    // An answer that is a word, to show that the handling of separators leaves such boxes alone.
    QTest::addRow("c_country") << "Text9" << "Індія" << QLocale::c() << true;
    // The escapes spell the Arabic-Indic digits 2, 9, 2, 3, 5 and then U+066B.
    QTest::addRow("arabic_as_written") << "Text1" << "\u0662\u0669\u0662\u0663\u0665\u066B" << kArabic << true;
    QTest::addRow("arabic_digits_bare") << "Text1" << "\u0662\u0669\u0662\u0663\u0665" << kArabic << true;
    QTest::addRow("arabic_point") << "Text1" << "29235." << kArabic << false;
    // Western digits with a comma are accepted here too, while the point in the row above is not.
    QTest::addRow("arabic_comma_still") << "Text1" << "29235," << kArabic << true;
    QTest::addRow("arabic_gain_as_written") << "Text13" << "\u0661\u066B" << kArabic << true;
    QTest::addRow("arabic_gain_point") << "Text13" << "1." << kArabic << false;
    // clang-format on
}

void ProblemsMarkingTest::acceptsTheFormsOfTheMachine()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(bool, right);
    const Marking<problems::kAnswerCount> marking = problems::mark(onlyAnswer(box, text), locale);
    QCOMPARE(marking.right[boxIndex(box)], right);
    // A total of 1 also shows that the empty boxes earned nothing. The cast gives both sides of
    // QCOMPARE the same type.
    QCOMPARE(marking.correct, std::uint8_t(right ? 1 : 0));
}

// The pupil works the six numeric answers out on the calculator and copies
// each result over as it stands, on a machine of each kind.
void ProblemsMarkingTest::whatTheCalculatorShowsIsRight_data()
{
    QTest::addColumn<QLocale>("locale");
    // clang-format off
    QTest::addRow("ukrainian") << kComma;
    QTest::addRow("german") << kGerman;
    QTest::addRow("english") << kPoint;
    QTest::addRow("c") << QLocale::c();
    QTest::addRow("arabic") << kArabic;
    // Persian appears in this table alone, so its digits and separator are tested only through
    // what the calculator writes.
    QTest::addRow("persian") << QLocale(QLocale::Persian, QLocale::Iran);
    // clang-format on
}

// The same locale goes to compute, resultText and mark, as on one machine. For example 14948 -
// 14287 gives 661, which resultText writes in the locale's form and mark must accept in Text2.
void ProblemsMarkingTest::whatTheCalculatorShowsIsRight()
{
    QFETCH(QLocale, locale);
    // Italy gets for 1 day's wine the cloth of 2 days (Text12), England for 3
    // days' cloth the wine of 4 days (Text13).
    const QList<std::tuple<QString, QString, QString, QString>> sums = {
        {"Text1", "14948", "+", "14287"}, {"Text2", "14948", "-", "14287"}, {"Text3", "2500", "*", "8"},
        {"Text4", "210", "*", "9"},       {"Text12", "2", "-", "1"},        {"Text13", "4", "-", "3"},
    };
    std::array<QString, problems::kAnswerCount> answers;
    for (const auto &[box, first, sign, second] : sums)
        answers[boxIndex(box)] = calculator::resultText(calculator::compute(first, sign, second, locale).result,
                                                        locale);
    const Marking<problems::kAnswerCount> marking = problems::mark(answers, locale);
    // The boxes outside the list stay empty, so the total must equal the number of sums, here 6; a
    // sum added above raises it without a change here.
    QCOMPARE(marking.correct, std::uint8_t(sums.size()));
}

QTEST_GUILESS_MAIN(ProblemsMarkingTest)
#include "tst_problemsmarking.moc"

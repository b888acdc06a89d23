#include "support/Locales.h"
#include "support/ProblemsScreenDriver.h"

#include "results/Form6.h"
#include "ui/Timer.h"
#include "ui/VbColour.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

// The answer boxes in the order of the problems.
const QStringList kBoxes{"Text1", "Text2", "Text3", "Text4", "Text9", "Text10", "Text11", "Text12", "Text13"};
// Entry i belongs to box i of the list above. The spellings vary on purpose, with and without the
// comma and in three letter cases, so the full score also covers the accepted variants.
const QStringList kRightAnswers{"29235", "661,", "20000", "1890,", "Індія", "індія", "КИТАЙ", "1", "1"};

// Marks a colour the row makes no claim about. Its top byte is set, unlike in the colours written
// out in the table, so it cannot be mistaken for one of them.
constexpr quint32 kUnchecked = 0xFFFFFFFF;

// Labels, buttons and line edits share no common base with a text() method, so each type is tried
// in turn.
QString caption(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    // qFail records the failure but does not leave the function, so an empty string is still
    // returned to the caller.
    QTest::qFail(qPrintable(w->objectName() + " has no caption"), __FILE__, __LINE__);
    return {};
}

// The face of a plain button comes from the platform's palette, so it is read at run time and
// turned into the form the other colours have.
VbColour systemFace()
{
    return vb::fromQColor(QApplication::palette().color(QPalette::Button));
}

// Types each text into the box at the same place in kBoxes. An empty text leaves its box
// untouched, and a shorter list leaves the rest alone: {"29235", "661"} fills Text1 and Text2. The
// list must not be longer than kBoxes.
void answer(Form4 *screen, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty())
            typeInto(control<QLineEdit>(screen, kBoxes[i]), texts[i]);
}
} // namespace

class ProblemsTest : public QObject
{
    Q_OBJECT
private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void problemsCarryTheirNumbers_data();
    void problemsCarryTheirNumbers();
    void boxCountsOnlyItsAcceptedTexts_data();
    void boxCountsOnlyItsAcceptedTexts();
    void markingShowsAndStoresTheCount_data();
    void markingShowsAndStoresTheCount();
    void markingHappensOnce();
    void calculatorsGainsAreRight_data();
    void calculatorsGainsAreRight();
};

void ProblemsTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text"); // null: course text
    QTest::addColumn<quint32>("textColour");
    QTest::addColumn<quint32>("backColour");

    const QString tnr = "Times New Roman";
#ifdef Q_OS_WIN
    // Windows draws the design's bitmap face with its TrueType twin.
    const QString sans = "Microsoft Sans Serif";
#else
    const QString sans = "MS Sans Serif";
#endif
    const quint32 red = vb::Red;
    const quint32 any = kUnchecked;
    // A null string, which the test tells apart from "". Null asks only that the caption is not
    // empty, while "" demands that it is.
    const QString course;
    // The name serves twice, as the tag of the row and as the name of the control to look up.
    auto row = [&](const char *name, QRect r, const QString &family, double pt, bool bold, const QString &text,
                   quint32 fore, quint32 back) {
        // clang-format off
        QTest::addRow("%s", name) << QString(name) << r << family << pt << bold << text << fore << back;
        // clang-format on
    };
    row("Label1", {6360, 240, 4455, 615}, tnr, 26.25, true, "Розв'яжи задачі", red, any);
    // The back colours group the labels by problem: 0x0080FF80 for the first, 0x00C0FFC0 for the
    // second, 0x00FFFFC0 for the third and 0x00C0E0FF for the fourth, whose two answer captions
    // have 0x00FFC0FF.
    row("Label2", {960, 960, 6495, 1575}, tnr, 12, false, course, any, 0x0080FF80);
    row("Label3", {960, 2640, 2895, 375}, tnr, 12, false, "Зовнішньоторговий оборот ", any, 0x0080FF80);
    // An answer box is red from the start, so after marking red means either wrong or left empty,
    // and only green is a change.
    row("Text1", {3840, 2640, 1215, 375}, tnr, 15.75, true, "", red, any);
    row("Label5", {5040, 2640, 975, 375}, tnr, 12, false, "млн. дол. ", any, 0x0080FF80);
    row("Label4", {960, 3000, 2895, 375}, tnr, 12, false, "Сальдо зовнішньої торгівлі ", any, 0x0080FF80);
    row("Text2", {3840, 3000, 1215, 375}, tnr, 15.75, true, "", red, any);
    row("Label6", {5040, 3000, 975, 375}, tnr, 12, false, "млн. дол. ", any, 0x0080FF80);
    row("Label7", {960, 3840, 6255, 975}, tnr, 12, false, course, any, 0x00C0FFC0);
    row("Label8", {960, 4920, 5655, 615}, tnr, 12, false, course, any, 0x00C0FFC0);
    row("Text3", {6000, 4920, 1215, 495}, tnr, 15.75, true, "", red, any);
    row("Label9", {960, 5520, 5655, 1335}, tnr, 12, false, course, any, 0x00C0FFC0);
    row("Text4", {6120, 6360, 1095, 495}, tnr, 15.75, true, "", red, any);
    row("Label10", {8880, 960, 5655, 1455}, tnr, 12, false, course, any, 0x00FFFFC0);
    row("Label11", {8880, 2400, 4575, 615}, tnr, 12, false, course, any, 0x00FFFFC0);
    row("Text9", {13440, 2520, 1095, 375}, tnr, 15.75, true, "", red, any);
    row("Label12", {8880, 3000, 4575, 615}, tnr, 12, false, course, any, 0x00FFFFC0);
    row("Text10", {13440, 3120, 1095, 375}, tnr, 15.75, true, "", red, any);
    row("Label13", {8880, 3600, 4575, 615}, tnr, 12, false, course, any, 0x00FFFFC0);
    row("Text11", {13440, 3840, 1095, 375}, tnr, 15.75, true, "", red, any);
    row("Label19", {8880, 4560, 5655, 735}, tnr, 12, false, course, any, 0x00C0E0FF);
    row("Label20", {8880, 5280, 2295, 375}, tnr, 12, true, "Продукт", any, any);
    row("Label21", {11160, 5280, 1695, 375}, tnr, 12, true, "Італія", any, any);
    row("Label22", {12840, 5280, 1695, 375}, tnr, 12, true, "Англія", any, any);
    // The table behind problem 4: a unit of wine takes 1 day in Italy and 4 in England, a unit of
    // cloth 2 and 3. The gain is the difference within a country, 2 - 1 and 4 - 3, so the right
    // answer is 1 in both Text12 and Text13.
    row("Label23", {8880, 5640, 2295, 375}, tnr, 12, true, "1 одиниця вина", any, any);
    row("Label24", {11160, 5640, 1695, 375}, tnr, 12, true, "1 робочий день", any, any);
    row("Label25", {12840, 5640, 1695, 375}, tnr, 12, true, "4 робочих дні", any, any);
    row("Label26", {8880, 6000, 2295, 375}, tnr, 12, true, "1 одиниця тканини", any, any);
    row("Label27", {11160, 6000, 1695, 375}, tnr, 12, true, "2 робочих дні", any, any);
    row("Label28", {12840, 6000, 1695, 375}, tnr, 12, true, "3 робочих дні", any, any);
    row("Label29", {8880, 6360, 5655, 615}, tnr, 12, false, course, any, 0x00C0E0FF);
    row("Label30", {8880, 6960, 1935, 375}, tnr, 12, true, "Італія", any, 0x00FFC0FF);
    row("Text12", {10800, 6960, 855, 375}, tnr, 15.75, true, "", red, any);
    row("Label31", {11640, 6960, 2055, 375}, tnr, 12, true, "Англія", any, 0x00FFC0FF);
    row("Text13", {13680, 6960, 855, 375}, tnr, 15.75, true, "", red, any);
    // This label and the next are empty until marking writes the count and the percentage into
    // them.
    row("Label32", {8880, 7800, 5535, 735}, tnr, 20.25, true, "", red, any);
    row("Label33", {8880, 8640, 5535, 735}, tnr, 20.25, true, "", red, any);
    row("Command1", {720, 10080, 1815, 615}, tnr, 15.75, true, "Назад", any, vb::Green);
    row("Command2", {6600, 10080, 1815, 615}, tnr, 15.75, true, "Готово", any, vb::Green);
    row("Command3", {12840, 10080, 1815, 615}, tnr, 11.25, true, "Отримати результат", any, vb::Green);
    row("Label34", {4680, 10800, 5895, 375}, tnr, 12, false, "Кнопку \"Готово\" нажимай після виконання завдання.",
        any, any);
    // The calculator from left to right: first number, sign, second number, the equals button and
    // the result in Text8.
    row("Text5", {1080, 7920, 1455, 375}, tnr, 15.75, true, "", red, any);
    row("Text6", {2640, 7920, 375, 375}, tnr, 15.75, true, "", red, any);
    row("Text7", {3120, 7920, 1455, 375}, tnr, 15.75, true, "", red, any);
    // The calculator's two buttons keep the system's face, unlike the green ones that mark or
    // navigate.
    row("Command4", {4680, 7920, 375, 390}, tnr, 18, true, "=", any, systemFace());
    row("Text8", {5160, 7920, 1815, 375}, tnr, 15.75, true, "", red, any);
    row("Label14", {1080, 8400, 2055, 375}, sans, 13.5, true, "Калькулятор", red, any);
    row("Command8", {5400, 8520, 1215, 375}, sans, 8.25, false, "Очистить", any, systemFace());
    row("Label15", {1080, 9000, 6015, 255}, tnr, 9.75, true,
        "Введіть число1, знак матматичних дій, число2 і нажміть дорівнює", vb::DarkGreen, any);
}

void ProblemsTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(quint32, textColour);
    QFETCH(quint32, backColour);
    Run run;
    Form4 *screen = &lessonmap::open<Form4>(run, lessonmap::Mode::Testing);
    QWidget *w = control<QWidget>(screen, name);
    // Ends the row here if there is no such control, because the lines below go through the
    // pointer.
    QVERIFY(w);
    const TwipRect r = screen->designRect(w);
    QCOMPARE(QRect(r.left, r.top, r.width, r.height), rect);
    QCOMPARE(w->font().family(), family);
    // Points become pixels at 96 to the inch, times the scale of the screen. At scale 1, 26.25
    // points give 35 pixels and 8.25 give 11.
    QCOMPARE(w->font().pixelSize(), int(std::lround(points * 96.0 / 72.0 * screen->scale())));
    QCOMPARE(w->font().bold(), bold);
#ifdef Q_OS_WIN
    // Hinted to whole pixels, the text would be wider than designed.
    QCOMPARE(w->font().hintingPreference(), QFont::PreferNoHinting);
#endif
    if (text.isNull())
        QVERIFY(!caption(w).isEmpty());
    else
        QCOMPARE(caption(w), text);
    if (textColour != kUnchecked)
        QCOMPARE(vb::textColour(w), textColour);
    if (backColour != kUnchecked)
        QCOMPARE(vb::backColour(w), backColour);
    // The controls have to be in sight in testing mode, before anything was typed or marked.
    QVERIFY(shown(w));
}

void ProblemsTest::problemsCarryTheirNumbers_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("numbers");
    // clang-format off
    QTest::addRow("problem_1") << "Label2" << QStringList{"1", "2001", "14948", "14287"};
    // 2500 times 8 gives the 20000 expected in Text3.
    QTest::addRow("problem_2") << "Label7" << QStringList{"2", "2500", "8", "1"};
    // An empty list is a claim too: this label must hold no digit at all.
    QTest::addRow("problem_2a") << "Label8" << QStringList{};
    QTest::addRow("problem_2b") << "Label9" << QStringList{"210", "1", "9"};
    QTest::addRow("problem_3") << "Label10" << QStringList{"3", "150", "200", "120", "100"};
    QTest::addRow("problem_3_question_1") << "Label11" << QStringList{"1"};
    QTest::addRow("problem_3_question_2") << "Label12" << QStringList{"2"};
    QTest::addRow("problem_3_question_3") << "Label13" << QStringList{"3"};
    QTest::addRow("problem_4") << "Label19" << QStringList{"4"};
    QTest::addRow("problem_4_question") << "Label29" << QStringList{"1", "1"};
    // clang-format on
}

void ProblemsTest::problemsCarryTheirNumbers()
{
    QFETCH(QString, label);
    QFETCH(QStringList, numbers);
    Run run;
    const QString text = control<QLabel>(&lessonmap::open<Form4>(run, lessonmap::Mode::Testing), label)->text();
    QStringList found;
    // Each unbroken run of digits is one number. A figure written with a blank between the
    // thousands would come out as two, 14 and 948 in place of 14948, and fail.
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
        found << m.captured();
    // Order and repeats count, so the two ones of problem_4_question must both be found.
    QCOMPARE(found, numbers);
}

void ProblemsTest::boxCountsOnlyItsAcceptedTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    // clang-format off
    QTest::addRow("turnover_bare") << "Text1" << "29235" << true;
    // A single separator after the number is accepted, because the calculator shows a whole result
    // that way.
    QTest::addRow("turnover_comma") << "Text1" << "29235," << true;
    // Only the separator of the locale in force will do. Here that is the comma, while
    // calculatorsGainsAreRight has "1." counted as right under the C locale.
    QTest::addRow("turnover_point") << "Text1" << "29235." << false;
    // Blanks are not trimmed, so one before, after or inside the number makes it wrong.
    QTest::addRow("turnover_leading_blank") << "Text1" << " 29235" << false;
    QTest::addRow("turnover_trailing_blank") << "Text1" << "29235 " << false;
    QTest::addRow("turnover_inner_blank") << "Text1" << "29 235" << false;
    // The text is what counts, not the value: "29235,0" is the same number and still wrong.
    QTest::addRow("turnover_comma_zero") << "Text1" << "29235,0" << false;
    QTest::addRow("turnover_other_number") << "Text1" << "661" << false;
    QTest::addRow("balance_bare") << "Text2" << "661" << true;
    QTest::addRow("balance_comma") << "Text2" << "661," << true;
    // The balance is a surplus, so a minus sign makes it wrong.
    QTest::addRow("balance_negative") << "Text2" << "-661" << false;
    QTest::addRow("exchange_bare") << "Text3" << "20000" << true;
    QTest::addRow("exchange_comma") << "Text3" << "20000," << true;
    QTest::addRow("exchange_comma_zero") << "Text3" << "20000,0" << false;
    QTest::addRow("leftover_bare") << "Text4" << "1890" << true;
    QTest::addRow("leftover_comma") << "Text4" << "1890," << true;
    QTest::addRow("leftover_point") << "Text4" << "1890." << false;
    QTest::addRow("absolute_lower") << "Text9" << "індія" << true;
    QTest::addRow("absolute_capital") << "Text9" << "Індія" << true;
    QTest::addRow("absolute_upper") << "Text9" << "ІНДІЯ" << true;
    // Three spellings are accepted: lower case, a capital first letter and upper case. A mixture
    // fails, so the comparison must not simply ignore case.
    QTest::addRow("absolute_mixed_case") << "Text9" << "інДія" << false;
    // The row looks like the right answer, but its letters i are Latin and not the Ukrainian ones.
    QTest::addRow("absolute_latin_i") << "Text9" << "Iндiя" << false;
    QTest::addRow("absolute_russian_i") << "Text9" << "Индия" << false;
    QTest::addRow("absolute_latin_name") << "Text9" << "India" << false;
    QTest::addRow("absolute_trailing_blank") << "Text9" << "Індія " << false;
    QTest::addRow("absolute_other_country") << "Text9" << "Китай" << false;
    QTest::addRow("rice_lower") << "Text10" << "індія" << true;
    QTest::addRow("rice_capital") << "Text10" << "Індія" << true;
    QTest::addRow("rice_upper") << "Text10" << "ІНДІЯ" << true;
    // Only the first letter is the Russian one here, and that alone makes the answer wrong.
    QTest::addRow("rice_russian_i") << "Text10" << "Индія" << false;
    QTest::addRow("rice_other_country") << "Text10" << "Китай" << false;
    QTest::addRow("knitwear_lower") << "Text11" << "китай" << true;
    QTest::addRow("knitwear_capital") << "Text11" << "Китай" << true;
    QTest::addRow("knitwear_upper") << "Text11" << "КИТАЙ" << true;
    QTest::addRow("knitwear_mixed_case") << "Text11" << "КиТай" << false;
    QTest::addRow("knitwear_other_country") << "Text11" << "Індія" << false;
    QTest::addRow("italy_one") << "Text12" << "1" << true;
    QTest::addRow("italy_comma") << "Text12" << "1," << true;
    QTest::addRow("italy_point") << "Text12" << "1." << false;
    QTest::addRow("italy_with_unit") << "Text12" << "1 день" << false;
    QTest::addRow("italy_two") << "Text12" << "2" << false;
    QTest::addRow("england_one") << "Text13" << "1" << true;
    QTest::addRow("england_comma") << "Text13" << "1," << true;
    QTest::addRow("england_leading_blank") << "Text13" << " 1" << false;
    QTest::addRow("england_three") << "Text13" << "3" << false;
    // clang-format on
}

void ProblemsTest::boxCountsOnlyItsAcceptedTexts()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, right);
    // Declared before the Run, so the locale holds while the screen is built and marked, and is
    // given back only after the Run is gone.
    LocaleScope scope(kComma);
    Run run;
    Form4 *screen = &lessonmap::open<Form4>(run, lessonmap::Mode::Testing);
    QLineEdit *answerBox = control<QLineEdit>(screen, box);
    typeInto(answerBox, text);
    // Makes sure the box took the text unchanged. If it dropped a blank or a letter, the verdict
    // below would be about another text.
    QCOMPARE(answerBox->text(), text);

    click(control<QPushButton>(screen, "Command2"));
    QCOMPARE(vb::textColour(answerBox), right ? vb::Green : vb::Red);
    // One box is filled, so the stored count is 1 or 0 and shows directly whether this text was
    // accepted.
    QCOMPARE(run.results().ProblemsResult.Correct, std::uint8_t(right ? 1 : 0));
    // The other boxes were left empty and must stay red, or a right answer would be credited to
    // the wrong box.
    for (const QString &other : kBoxes)
        if (other != box)
            QCOMPARE(vb::textColour(control<QLineEdit>(screen, other)), vb::Red);
}

void ProblemsTest::markingShowsAndStoresTheCount_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("percent");
    const QString none;
    // clang-format off
    QTest::addRow("none") << QStringList(9, none) << 0 << "0,00";
    QTest::addRow("none_but_wrong_texts")
        << QStringList{"29235.", "660", "2000", "1890 ", "India", "Индия", "Китаи", "2", "4"} << 0 << "0,00";
    // Four boxes stay empty: 5 of 9 is 55.555..., shown as 55,56.
    QTest::addRow("five") << QStringList{"29235,", "661", "20000,", "1890", "Індія", none, none, none, none} << 5
                          << "55,56";
    // Boxes are left out in the middle as well as near the end, so each answer must be judged by
    // its own place. 7 of 9 gives 77,78.
    QTest::addRow("seven") << QStringList{"29235", "661,", none, "1890,", "ІНДІЯ", "Індія", "китай", none, "1"}
                           << 7 << "77,78";
    // The last box holds a wrong text instead of none, and 8 of 9 gives 88,89.
    QTest::addRow("eight") << QStringList{"29235", "661", "20000", "1890", "Індія", "Індія", "Китай", "1", "3"} << 8
                           << "88,89";
    QTest::addRow("all_nine") << kRightAnswers << 9 << "100,00";
    // clang-format on
}

void ProblemsTest::markingShowsAndStoresTheCount()
{
    QFETCH(QStringList, answers);
    QFETCH(int, count);
    QFETCH(QString, percent);
    LocaleScope scope(kComma);
    Run run;
    Form4 *screen = &lessonmap::open<Form4>(run, lessonmap::Mode::Testing);
    // 75 ticks are one minute and 15 seconds, so the carry from seconds to minutes is tested along
    // with the marking.
    tick(screen, "Timer1", 75);
    answer(screen, answers);

    QPushButton *done = control<QPushButton>(screen, "Command2");
    QPushButton *toResults = control<QPushButton>(screen, "Command3");
    // The way to the results is closed until the answers have been marked.
    QVERIFY(!toResults->isEnabled());
    click(done);

    QCOMPARE(control<QLabel>(screen, "Label32")->text(), QString("Правильних розв'язків   %1").arg(count));
    // The arg call replaces %1 and leaves the percent sign after it standing, so "55,56" gives
    // "Відсоток  55,56%".
    QCOMPARE(control<QLabel>(screen, "Label33")->text(), QString("Відсоток  %1%").arg(percent));
    // The green boxes are counted apart from the label, so the number shown has to agree with what
    // the screen displays.
    int green = 0;
    for (const QString &box : kBoxes)
        green += vb::textColour(control<QLineEdit>(screen, box)) == vb::Green ? 1 : 0;
    QCOMPARE(green, count);
    // Marking disables its own button and enables the one that leads on.
    QVERIFY(!done->isEnabled());
    QVERIFY(toResults->isEnabled());

    const TaskResult &stored = run.results().ProblemsResult;
    QCOMPARE(stored.Correct, std::uint8_t(count));
    // Worked out in double and narrowed at the end, since the stored percentage is a float. It is
    // not rounded to the two decimals shown on the label.
    QCOMPARE(stored.Percent, float(count / 9.0 * 100.0));
    // The labels show minutes and seconds with two digits, "01" and "15", while the result keeps
    // them as plain numbers.
    QCOMPARE(control<QLabel>(screen, "Label16")->text(), QString("01"));
    QCOMPARE(control<QLabel>(screen, "Label18")->text(), QString("15"));
    QCOMPARE(stored.Minutes, std::uint8_t(1));
    QCOMPARE(stored.Seconds, std::uint8_t(15));
}

void ProblemsTest::markingHappensOnce()
{
    LocaleScope scope(kComma);
    Run run;
    Form4 *screen = &lessonmap::open<Form4>(run, lessonmap::Mode::Testing);
    // Three seconds pass before marking, and this is the time that has to stand to the end of the
    // test.
    tick(screen, "Timer1", 3);
    answer(screen, {"29235", "661"});
    QPushButton *done = control<QPushButton>(screen, "Command2");
    click(done);
    // A copy, not a reference: a reference would follow a second marking, and the comparison with
    // it below would pass whatever happened.
    const TaskResult first = run.results().ProblemsResult;
    QCOMPARE(first.Correct, std::uint8_t(2));

    // The boxes stay editable, but nothing marks them again and the time stands still.
    typeInto(control<QLineEdit>(screen, "Text3"), "20000");
    // Text3 now holds a right answer, so a second marking would show up as a count of 3 and a
    // green box.
    click(done);
    // If the clock still ran, these ticks would bring the label to "13".
    tick(screen, "Timer1", 10);
    QCOMPARE(control<QLabel>(screen, "Label18")->text(), QString("03"));
    QCOMPARE(control<QLabel>(screen, "Label32")->text(), QString("Правильних розв'язків   2"));
    QCOMPARE(vb::textColour(control<QLineEdit>(screen, "Text3")), vb::Red);
    QCOMPARE(run.results().ProblemsResult.Correct, first.Correct);
    // The stored time is checked as well as the label, since the two are kept separately.
    QCOMPARE(run.results().ProblemsResult.Seconds, std::uint8_t(3));

    // Leaving for the menu and coming back shows the screen as it was marked.
    click(control<QPushButton>(screen, "Command1"));
    QCOMPARE(run.front()->objectName(), QString("Form1"));
    click(control<QPushButton>(&screenOf<Form1>(run), "Command7"));
    // The same screen object must come back, not a fresh one with empty boxes.
    QCOMPARE(run.front(), screen);
    QVERIFY(!done->isEnabled());
    // 2 of 9 is 22.222..., so the percentage from the first marking is still there.
    QCOMPARE(control<QLabel>(screen, "Label33")->text(), QString("Відсоток  22,22%"));

    // The way on has to work after the detour through the menu, not just right after marking.
    click(control<QPushButton>(screen, "Command3"));
    QCOMPARE(run.front()->objectName(), QString("Form6"));
}

void ProblemsTest::calculatorsGainsAreRight_data()
{
    // The locale is a column because the calculator's separator follows it, and the marking has to
    // accept the same one.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown"); // what the calculator shows for 1
    // clang-format off
    QTest::addRow("ukrainian") << kComma << "1,";
    QTest::addRow("c_locale") << QLocale::c() << "1.";
    // clang-format on
}

// Problem 4 worked out on the calculator, each country's gain copied into its box
// as the calculator shows it: Italy 2 - 1 days, England 4 - 3.
void ProblemsTest::calculatorsGainsAreRight()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    // Set before the Run, so the calculator and the marking both work under the row's locale.
    LocaleScope scope(locale);
    Run run;
    Form4 *screen = &lessonmap::open<Form4>(run, lessonmap::Mode::Testing);
    auto *result = control<QLineEdit>(screen, "Text8");
    // Each entry is the answer box and then the two numbers typed on either side of the minus
    // sign. Both differences are 1, so one expected text serves for the two rounds.
    const QList<std::tuple<const char *, const char *, const char *>> gains = {{"Text12", "2", "1"},
                                                                               {"Text13", "4", "3"}};
    for (const auto &[box, cost, gain] : gains) {
        // In the second round the calculator still holds the first sum, which must not mix with
        // the new numbers.
        click(control<QPushButton>(screen, "Command8")); // "Очистить" empties the calculator
        typeInto(control<QLineEdit>(screen, "Text5"), cost);
        typeInto(control<QLineEdit>(screen, "Text6"), "-");
        typeInto(control<QLineEdit>(screen, "Text7"), gain);
        click(control<QPushButton>(screen, "Command4"));
        // A whole result keeps its separator, so the text is "1," or "1." and not a bare "1".
        QCOMPARE(result->text(), shown);
        // The click gives the result box the focus. Select all and copy then put its exact text,
        // separator included, on the system clipboard.
        click(result);
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        auto *answerBox = control<QLineEdit>(screen, box);
        click(answerBox);
        QTest::keyClick(answerBox, Qt::Key_V, Qt::ControlModifier);
        // Checked before marking, so that a paste that failed is not mistaken for an answer judged
        // wrong.
        QCOMPARE(answerBox->text(), shown);
    }
    click(control<QPushButton>(screen, "Command2"));
    QCOMPARE(vb::textColour(control<QLineEdit>(screen, "Text12")), vb::Green);
    QCOMPARE(vb::textColour(control<QLineEdit>(screen, "Text13")), vb::Green);
    // Seven boxes were left empty, so the count comes from the two pasted answers alone.
    QCOMPARE(run.results().ProblemsResult.Correct, std::uint8_t(2));
}

// Typing, focus and the clipboard need a full QApplication, not just the core one.
QTEST_MAIN(ProblemsTest)
#include "tst_problems.moc"

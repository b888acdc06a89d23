/*
 * Exercises the test screen, where five questions have four answer cells each, "Text1" to "Text20"
 * in question order. A click or key puts the single "+" of a question into a cell, and "Command3"
 * then marks the answers. Marking colours the cells, fills the list of wrong questions and the two
 * result captions, stops the stopwatch and stores a TaskResult in the Run. It happens once, so
 * tests place their marks first, press the button, and then compare the screen and the stored
 * result. The helpers read the cells as a whole, which also exposes a change in a cell nobody
 * touched.
 */
#include "support/KeyboardDrive.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/test/Form2.h"
#include "exercises/test/QuestionLabel.h"
#include "ui/ScreenStack.h"
#include "ui/VbColour.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// The two items that head the list once marking is done, even when no question is wrong. The space
// at the end of the first belongs to the compared text.
const QStringList kHeading{QStringLiteral("Неправильні "), QStringLiteral("завдання")};
// The right cell of each question in turn. "Text10", for instance, is the second option of
// question 3, whose cells are 9 to 12.
const QStringList kRightCells{"Text3", "Text8", "Text10", "Text16", "Text19"};

QString cellName(int n)
{
    return QStringLiteral("Text%1").arg(n);
}
QLineEdit *cell(QWidget *screen, int n)
{
    return control<QLineEdit>(screen, cellName(n));
}

// Cells are numbered from 1 but the result is indexed from 0, so "Text10" is found at index 9.
// cellColours() uses the same order.
QStringList cellTexts(QWidget *screen)
{
    QStringList texts;
    for (int n = 1; n <= 20; ++n)
        texts << cell(screen, n)->text();
    return texts;
}

QList<VbColour> cellColours(QWidget *screen)
{
    QList<VbColour> colours;
    for (int n = 1; n <= 20; ++n)
        colours << vb::textColour(cell(screen, n));
    return colours;
}

QStringList listItems(QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The number stands behind ten spaces, and the list text is compared exactly, so the spaces count.
QString wrongItem(int question)
{
    return QString(10, QLatin1Char(' ')) + QString::number(question);
}

// The order of the names matters: a later click within the same question moves the mark.
void clickCells(QWidget *screen, const QStringList &names)
{
    for (const QString &name : names)
        click(control<QLineEdit>(screen, name));
}

// Once the answers are marked the button is disabled, so a further call serves to show that
// nothing changes.
void pressDone(QWidget *screen)
{
    click(control<QPushButton>(screen, "Command3"));
}
} // namespace

class TestScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void startsUnanswered();
    void clickKeepsToItsQuestion_data();
    void clickKeepsToItsQuestion();
    void typingChangesNothing();
    void marking_data();
    void marking();
    void marksOnlyOnce();
    void markingStopsTheStopwatch();
    void notesCoverTheCells();
    void optionLinesLevelWithCells_data();
    void optionLinesLevelWithCells();
};

void TestScreenTest::startsUnanswered()
{
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    QCOMPARE(run.front(), &form);
    for (int n = 1; n <= 20; ++n) {
        QLineEdit *c = cell(&form, n);
        QVERIFY(c->text().isEmpty());
        QVERIFY(c->isReadOnly());
        QVERIFY(shown(c));
        // Red is the colour before marking. It also stays on cells that do not turn green, so red
        // alone does not mean a wrong answer.
        QCOMPARE(vb::textColour(c), vb::Red);
        QCOMPARE(vb::backColour(c), vb::Yellow);
    }
    auto *list = control<QListWidget>(&form, "List1");
    QVERIFY(!shown(list));
    // Before marking the list lacks even its heading.
    QCOMPARE(list->count(), 0);
    QVERIFY(control<QLabel>(&form, "Label3")->text().isEmpty());
    QVERIFY(control<QLabel>(&form, "Label4")->text().isEmpty());
    QVERIFY(control<QPushButton>(&form, "Command3")->isEnabled());
    QVERIFY(!control<QPushButton>(&form, "Command1")->isEnabled());
}

void TestScreenTest::clickKeepsToItsQuestion_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("key"); // the key pressed on the focused cell in place of a click, or 0
    // Three rows for each cell, 60 in all, so mouse, space and enter must have the same effect
    // everywhere.
    for (int n = 1; n <= 20; ++n) {
        // clang-format off
        QTest::addRow("text%d", n) << n << 0;
        QTest::addRow("text%d_space", n) << n << int(Qt::Key_Space);
        QTest::addRow("text%d_enter", n) << n << int(Qt::Key_Return);
        // clang-format on
    }
}

void TestScreenTest::clickKeepsToItsQuestion()
{
    QFETCH(int, clicked);
    QFETCH(int, key);
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    // Every question answered beforehand, each with a different option; the rows
    // whose cell already holds the mark click a "+" again.
    for (int q = 0; q < 5; ++q)
        click(cell(&form, q * 4 + q % 4 + 1));
    // The clicks above mark cells 1, 6, 11, 16 and 17. A row that clicks one of these finds its
    // "+" in place and must leave it there.
    QStringList expected = cellTexts(&form);
    // Integer division finds the first cell of the question: for cell 7, 6 / 4 is 1, times 4 plus
    // 1 gives 5, so the question spans cells 5 to 8.
    const int first = (clicked - 1) / 4 * 4 + 1;
    // Only these four entries are rewritten. The other sixteen keep their earlier texts, so a
    // click that disturbs another question is caught.
    for (int n = first; n < first + 4; ++n)
        expected[n - 1] = n == clicked ? QStringLiteral("+") : QString();

    if (key) {
        // The key goes to whatever has the focus, so the row fails at once if the cell cannot be
        // reached by tabbing.
        QVERIFY(tabTo(&form, cellName(clicked)));
        pressKey(Qt::Key(key));
    } else {
        click(cell(&form, clicked));
    }

    QCOMPARE(cellTexts(&form), expected);
    // Nothing turns green yet, so a click does not give away whether the answer is right.
    QCOMPARE(cellColours(&form), QList<VbColour>(20, vb::Red));
}

void TestScreenTest::typingChangesNothing()
{
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    // Cells 5 and 6 belong to the same question, so marking the first leaves the second empty.
    QLineEdit *marked = cell(&form, 5);
    QLineEdit *empty = cell(&form, 6);
    click(marked);
    // The marked cell would show a deletion and the empty one an insertion, so both get the same
    // keys.
    for (QLineEdit *c : {marked, empty}) {
        QTest::keyClicks(c, "x1+");
        // The letter travels as text with an unknown key code, so a cell that refused input by key
        // code alone would let it in.
        QTest::sendKeyEvent(QTest::Click, c, Qt::Key_unknown, QStringLiteral("в"), Qt::NoModifier);
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Delete);
        // Everything is selected first because cutting acts only on a selection.
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(cellTexts(&form).mid(4, 4), (QStringList{"+", "", "", ""}));
}

void TestScreenTest::marking_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QLocale>("locale");
    // Cells that should turn green: those that are both right and marked.
    QTest::addColumn<QStringList>("greens");
    // Unanswered questions count as wrong, so with nothing marked all five are expected here.
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("percent");

    // The locale decides the decimal separator of the percentage: a comma for Ukrainian, a point
    // for the C locale.
    const QLocale uk(QLocale::Ukrainian, QLocale::Ukraine);
    const QLocale c = QLocale::c();
    // clang-format off
    QTest::addRow("nothing_marked") << QStringList{} << uk << QStringList{} << QList<int>{1, 2, 3, 4, 5}
                                    << "Правильних відповідей  0" << "Відсоток 0,00%";
    QTest::addRow("all_right") << kRightCells << c << kRightCells << QList<int>{}
                               << "Правильних відповідей  5" << "Відсоток 100.00%";
    // "Text9" takes the place of the right "Text10", leaving four right answers of 20 percent
    // each.
    QTest::addRow("question3_wrong") << QStringList{"Text3", "Text8", "Text9", "Text16", "Text19"} << uk
                                     << QStringList{"Text3", "Text8", "Text16", "Text19"} << QList<int>{3}
                                     << "Правильних відповідей  4" << "Відсоток 80,00%";
    QTest::addRow("all_wrong") << QStringList{"Text1", "Text5", "Text12", "Text13", "Text20"} << c << QStringList{}
                               << QList<int>{1, 2, 3, 4, 5} << "Правильних відповідей  0" << "Відсоток 0.00%";
    // Question 1 moves onto its right cell and question 2 off it. Question 3 ends on "Text10",
    // where the repeated click must not clear the mark. Questions 4 and 5 stay empty, so two right
    // answers give 40 percent.
    QTest::addRow("marks_moved") << QStringList{"Text1", "Text3", "Text8", "Text7", "Text12", "Text10", "Text10"}
                                 << uk << QStringList{"Text3", "Text10"} << QList<int>{2, 4, 5}
                                 << "Правильних відповідей  2" << "Відсоток 40,00%";
    // clang-format on
}

void TestScreenTest::marking()
{
    QFETCH(QStringList, clicks);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, greens);
    QFETCH(QList<int>, wrong);
    QFETCH(QString, count);
    QFETCH(QString, percent);
    // Declared before the Run, so the locale is in place when the screens are created and the
    // scope outlives them.
    LocaleScope scope(locale);
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    clickCells(&form, clicks);
    // Taken before marking, to show that marking recolours the cells but leaves their texts alone.
    const QStringList texts = cellTexts(&form);

    pressDone(&form);

    QCOMPARE(cellTexts(&form), texts);
    // A right cell that was not marked has to stay red too, so all twenty are checked and not just
    // the clicked ones.
    for (int n = 1; n <= 20; ++n)
        QCOMPARE(vb::textColour(cell(&form, n)), greens.contains(cellName(n)) ? vb::Green : vb::Red);

    auto *list = control<QListWidget>(&form, "List1");
    QStringList items = kHeading;
    for (int q : wrong)
        items << wrongItem(q);
    QCOMPARE(listItems(list), items);
    // With every answer right the list still gets its heading but stays hidden.
    QCOMPARE(shown(list), !wrong.isEmpty());

    auto *countLabel = control<QLabel>(&form, "Label3");
    auto *percentLabel = control<QLabel>(&form, "Label4");
    QCOMPARE(countLabel->text(), count);
    QCOMPARE(percentLabel->text(), percent);
    // The captions grow to the right from where the design puts them, never clipped.
    QCOMPARE(countLabel->x(), form.toPixels({5580, 8160, 0, 0}).x());
    // The design place is given in twips and toPixels() scales it to the form. Only the left edge
    // is compared, so the zero width and height do not matter.
    QCOMPARE(percentLabel->x(), form.toPixels({5640, 8760, 0, 0}).x());
    for (QLabel *label : {countLabel, percentLabel})
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));

    const TaskResult &stored = run.results().TestResult;
    QCOMPARE(int(stored.Correct), greens.size());
    // With five questions each right answer is worth 20 percent.
    QCOMPARE(stored.Percent, float(greens.size() * 20));
    // Marking swaps the two buttons: "Command3" goes off and "Command1" comes on.
    QVERIFY(!control<QPushButton>(&form, "Command3")->isEnabled());
    QVERIFY(control<QPushButton>(&form, "Command1")->isEnabled());
}

void TestScreenTest::marksOnlyOnce()
{
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    // Four right answers, with question 3 wrong at "Text9".
    clickCells(&form, {"Text3", "Text8", "Text9", "Text16", "Text19"});
    pressDone(&form);
    const QList<VbColour> colours = cellColours(&form);
    auto *list = control<QListWidget>(&form, "List1");
    const QStringList items = listItems(list);
    const QString count = control<QLabel>(&form, "Label3")->text();
    const QString percent = control<QLabel>(&form, "Label4")->text();

    // Question 3 put right, question 1 moved off its right answer and back.
    clickCells(&form, {"Text10", "Text1", "Text3", "Text4"});
    // The cells still accept marks after marking, so the answers now differ from those that were
    // marked; this press must not count them again.
    pressDone(&form);

    // The last click in question 1 was on "Text4", so the mark ends there.
    QCOMPARE(cellTexts(&form).mid(0, 4), (QStringList{"", "", "", "+"}));
    QCOMPARE(cellTexts(&form).mid(8, 4), (QStringList{"", "+", "", ""}));
    // The colours belong to the first marking: "Text3" stays green though it is empty now, and
    // "Text10" stays red though it holds the right mark.
    QCOMPARE(cellColours(&form), colours);
    QCOMPARE(listItems(list), items);
    QVERIFY(shown(list));
    QCOMPARE(control<QLabel>(&form, "Label3")->text(), count);
    QCOMPARE(control<QLabel>(&form, "Label4")->text(), percent);
    // The stored result must not move either. Marking the new answers would also give four, but
    // with question 1 wrong in place of question 3, which the list and colours above would show.
    QCOMPARE(int(run.results().TestResult.Correct), 4);
    QCOMPARE(run.results().TestResult.Percent, 80.0f);
    QVERIFY(!control<QPushButton>(&form, "Command3")->isEnabled());
}

void TestScreenTest::markingStopsTheStopwatch()
{
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    // 75 ticks put the stopwatch at 01:15 before the answers are marked.
    tick(&form, "Timer1", 75);
    clickCells(&form, kRightCells);
    pressDone(&form);

    const TaskResult &stored = run.results().TestResult;
    QCOMPARE(int(stored.Minutes), 1);
    QCOMPARE(int(stored.Seconds), 15);
    QVERIFY(!form.stopwatch().isRunning());

    // Away to the menu and back: the test is as it was left, its clock still.
    click(control<QPushButton>(&form, "Command2"));
    // Ticked while the menu is in front. A stopwatch still running would read 01:20 on return.
    tick(&form, "Timer1", 5);
    click(control<QPushButton>(&screenOf<Form1>(run), "Command5"));
    // The same form object comes back, so its marks and colours are kept and not rebuilt.
    QCOMPARE(run.front(), &form);
    QCOMPARE(control<QLabel>(&form, "Label12")->text(), QString("01"));
    QCOMPARE(control<QLabel>(&form, "Label11")->text(), QString("15"));
    QCOMPARE(int(stored.Minutes), 1);
    QCOMPARE(int(stored.Seconds), 15);
    for (const QString &name : kRightCells)
        QCOMPARE(vb::textColour(control<QLineEdit>(&form, name)), vb::Green);
    QVERIFY(control<QPushButton>(&form, "Command1")->isEnabled());
}

void TestScreenTest::notesCoverTheCells()
{
    Run run;
    // Learning mode, because the button that opens the notes is hidden in testing mode.
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Learning);
    click(control<QPushButton>(&form, "Command4"));
    // One cell from each question. The click is aimed at a point of the form and not at the cell,
    // so it lands on whatever lies on top there.
    for (int n : {1, 8, 10, 14, 20})
        clickAt(&form, cell(&form, n)->geometry().center());
    QCOMPARE(cellTexts(&form), QStringList(20, QString()));

    click(control<QPushButton>(&form, "Command55"));
    // The same point reaches the cell once the notes are closed, which shows that it was the notes
    // that held the earlier clicks back.
    clickAt(&form, cell(&form, 10)->geometry().center());
    QCOMPARE(cell(&form, 10)->text(), QString("+"));
}

void TestScreenTest::optionLinesLevelWithCells_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<QSize>("window");
    // Both sizes have the same 4:3 shape, so only the scale differs.
    const QList<std::pair<const char *, QSize>> sizes{{"design", {1024, 768}}, {"large", {1440, 1080}}};
    // Each label with the first cell of its question. The label numbers do not follow the
    // questions: "Label9" is question 3 and "Label8" question 4.
    const QList<std::pair<const char *, int>> questions{
        {"Label2", 1}, {"Label7", 5}, {"Label9", 9}, {"Label8", 13}, {"Label10", 17}};
    for (const auto &[sizeTag, size] : sizes)
        // clang-format off
        for (int q = 0; q < questions.size(); ++q)
            QTest::addRow("q%d_%s", q + 1, sizeTag) << questions[q].first << questions[q].second << size;
    // clang-format on
}

void TestScreenTest::optionLinesLevelWithCells()
{
    QFETCH(QString, label);
    QFETCH(int, firstCell);
    QFETCH(QSize, window);
    Run run;
    Form2 &form = lessonmap::open<Form2>(run, lessonmap::Mode::Testing);
    run.screens().window().resize(window);
    // The form may take its new size only after events are processed, so this waits for it before
    // anything is measured.
    QTRY_COMPARE(form.size(), window);
    auto *question = control<QuestionLabel>(&form, label);

    // One paragraph for the question and one for each of the four options.
    const QStringList paragraphs = question->text().split('\n');
    QCOMPARE(paragraphs.size(), 5);
    // The question number comes from its first cell: for cell 9, 12 / 4 gives 3, so the text must
    // start with "3. ".
    QVERIFY(paragraphs[0].startsWith(QStringLiteral("%1. ").arg((firstCell + 3) / 4)));
    const QStringList letters{"A) ", "B) ", "C) ", "D) "};
    for (int k = 0; k < 4; ++k)
        QVERIFY2(paragraphs[k + 1].startsWith(letters[k]), qPrintable(paragraphs[k + 1]));

    const QRect box = question->geometry();
    // Line rectangles are relative to the label, so the left edge of the cells is brought into the
    // label's coordinates. Text reaching past it would run under the cells.
    const double textRight = cell(&form, firstCell)->x() - box.x();
    // Closer than this, the descenders of a line would run into the capitals below.
    const double minPitch = 0.85 * question->font().pixelSize();
    // A paragraph may wrap into several lines, and each line carries the index of the paragraph it
    // belongs to.
    const QList<QuestionLabel::Line> lines = question->lines();
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF r = lines[i].rect;
        // Half a pixel is allowed at the bottom because line positions are fractional while the
        // label's height is whole.
        QVERIFY2(r.top() >= 0 && r.bottom() <= box.height() + 0.5, qPrintable(QString::number(i)));
        QVERIFY2(r.right() <= textRight, qPrintable(QString::number(i)));
        if (i > 0)
            QVERIFY2(r.top() - lines[i - 1].rect.top() >= minPitch, qPrintable(QString::number(i)));
    }
    for (int k = 0; k < 4; ++k) {
        // Paragraph 0 is the question, so option k is paragraph k + 1. The search stops at its
        // first line, the one that must stand beside the cell when an option wraps.
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [k](const QuestionLabel::Line &l) { return l.paragraph == k + 1; });
        // Checked before the iterator is used, since an option without lines would leave nothing
        // to read.
        QVERIFY(first != lines.end());
        // Back in form coordinates, the ones the cell's geometry uses.
        const double lineMiddle = box.y() + first->rect.center().y();
        const QRectF answer = cell(&form, firstCell + k)->geometry();
        const QString
            where = QStringLiteral("%1 line %2, cell %3").arg(letters[k]).arg(lineMiddle).arg(answer.center().y());
        // The middles may differ by a quarter of the cell's height.
        QVERIFY2(std::abs(lineMiddle - answer.center().y()) <= answer.height() / 4, qPrintable(where));
    }
}

QTEST_MAIN(TestScreenTest)
#include "tst_test.moc"

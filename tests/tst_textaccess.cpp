#include "support/KeyboardDrive.h"
#include "support/ScreenTest.h"

#include "app/ScreenId.h"
#include "ui/TextSegments.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#ifdef LESSON_QPA_ACCESSIBILITY
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

// What a screen reader reads of the text boxes. Orca asks a box for the word at
// its end after every Ctrl+Left or Ctrl+Right, and for the attribute runs and
// the characters whenever it reads the box: a query that never returns freezes
// the lesson for good, so each one is asked here at every offset. Should one
// hang, Qt Test's watchdog (set short below) fails the test instead of CI waiting.
static const bool kWatchdogSet = [] {
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
    return true;
}();

class TextAccessTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void segments_data();
    void segments();
    void everyQueryAnswers_data();
    void everyQueryAnswers();
    void aWordIsWhatCtrlRightCrosses_data();
    void aWordIsWhatCtrlRightCrosses();
    void attributeRunsCoverTheText_data();
    void attributeRunsCoverTheText();
    void focusComesFirst_data();
    void focusComesFirst();
    void tabSelectsAFilledBox();
    void leavingASelectionIsNotHeard();
    void unseenScreensSendNothing();
    void readOnlyTextHasACaret_data();
    void readOnlyTextHasACaret();
};

namespace {

using Boundary = QAccessible::TextBoundaryType;
const QList<std::pair<const char *, Boundary>> kBoundaries{
    {"char", QAccessible::CharBoundary},         {"word", QAccessible::WordBoundary},
    {"sentence", QAccessible::SentenceBoundary}, {"paragraph", QAccessible::ParagraphBoundary},
    {"line", QAccessible::LineBoundary},         {"whole", QAccessible::NoBoundary}};

struct Event {
    QPointer<QObject> object;
    QAccessible::Event type;
};
QList<Event> events;

void record(QAccessibleEvent *event)
{
    events.push_back({event->object(), event->type()});
}

// What the program passes on towards the bus: installed before the first window
// is made, this handler stands where the platform's delivery would.
QList<Event> sent;
void recordSent(QAccessibleEvent *event)
{
    sent.push_back({event->object(), event->type()});
}

// Every box kind of the lesson, filled as a pupil leaves it (the notes and the
// about text come filled).
void addBoxRows()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fill");
    // clang-format off
    QTest::addRow("crossword_cell") << "Form3" << "Text1" << "Е";
    QTest::addRow("test_cell") << "Form2" << "Text1" << "+";
    QTest::addRow("problem_box_number") << "Form4" << "Text1" << "29235";
    QTest::addRow("problem_box_words") << "Form4" << "Text10" << "Індія. Китай, рис  ";
    QTest::addRow("calculator_box") << "Form4" << "Text5" << "1 234,5";
    QTest::addRow("notes") << "Form4" << "Text14" << QString();
    QTest::addRow("about") << "Form1" << "Text1" << QString();
    // clang-format on
}

// The text interface of the current row's box, filled as the row says.
QAccessibleTextInterface *rowText(Run &run)
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, fill);
    QWidget *w = control(&screenNamed(run.screens(), screen), box);
    if (auto *line = qobject_cast<QLineEdit *>(w); line && !fill.isEmpty())
        line->setText(fill);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->textInterface() : nullptr;
}

} // namespace

void TextAccessTest::initTestCase()
{
    QVERIFY(kWatchdogSet);
    QAccessible::installUpdateHandler(recordSent);
}

void TextAccessTest::segments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("expected"); // "" with start -1 when there is none
    QTest::addColumn<int>("start");
    const auto at = int(ui::Side::At), before = int(ui::Side::Before), after = int(ui::Side::After);
    const int word = QAccessible::WordBoundary, chr = QAccessible::CharBoundary;
    // The query behind the freeze: the word at the very end of a filled box.
    // clang-format off
    QTest::addRow("word_at_end") << "29235" << 5 << word << at << "29235" << 0;
    QTest::addRow("last_word_at_end") << "рис і чай" << 9 << word << at << "чай" << 6;
    QTest::addRow("word_before_end") << "рис і чай" << 9 << word << before << "і " << 4;
    QTest::addRow("nothing_after_end") << "рис і чай" << 9 << word << after << "" << -1;
    QTest::addRow("word_with_its_gap") << "рис  " << 5 << word << at << "рис  " << 0;
    QTest::addRow("punctuation_as_Ctrl_Right_crosses_it") << "а, б" << 1 << word << at << ", " << 1;
    QTest::addRow("apostrophe_inside_a_word") << "комп'ютерна програма" << 5 << word << at << "комп'ютерна " << 0;
    QTest::addRow("apostrophe_after_a_word") << "рік' і" << 3 << word << at << "' " << 3;
    QTest::addRow("apostrophe_before_a_word") << "'рік" << 0 << word << at << "'" << 0;
    QTest::addRow("guillemet_belongs_to_its_word") << "тему «Міжнародна торгівля" << 5 << word << at << "«Міжнародна " << 5;
    QTest::addRow("gap_before_first_word") << " 29235" << 0 << word << at << " " << 0;
    QTest::addRow("word_after") << "рис і чай" << 1 << word << after << "і " << 4;
    QTest::addRow("char_at_end_is_empty") << "29235" << 5 << chr << at << "" << 5;
    QTest::addRow("last_char_before_end") << "29235" << 5 << chr << before << "5" << 4;
    QTest::addRow("first_char") << "29235" << 0 << chr << at << "2" << 0;
    QTest::addRow("nothing_before_start") << "29235" << 0 << chr << before << "" << -1;
    QTest::addRow("sentence_at_end") << "Індія. Китай." << 13 << int(QAccessible::SentenceBoundary) << at
                                     << "Китай." << 7;
    QTest::addRow("line_after") << "раз\nдва" << 1 << int(QAccessible::LineBoundary) << after << "два" << 4;
    QTest::addRow("whole") << "раз\nдва" << 7 << int(QAccessible::NoBoundary) << at << "раз\nдва" << 0;
    QTest::addRow("empty_box") << "" << 0 << word << at << "" << 0;
    QTest::addRow("past_the_end") << "29235" << 6 << word << at << "" << -1;
    // clang-format on
}

void TextAccessTest::segments()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(int, side);
    QFETCH(QString, expected);
    QFETCH(int, start);
    const ui::TextSegment s = ui::textSegment(text, offset, Boundary(boundary), ui::Side(side));
    QCOMPARE(s.start, start);
    QCOMPARE(start < 0 ? QString() : text.mid(s.start, s.end - s.start), expected);
}

void TextAccessTest::everyQueryAnswers_data()
{
    addBoxRows();
}

// Each question at each offset returns, with a stretch that lies inside the
// text and holds what it says; the stretch at an offset includes it.
void TextAccessTest::everyQueryAnswers()
{
    Run run;
    QAccessibleTextInterface *text = rowText(run);
    QVERIFY(text);
    const int length = text->characterCount();
    QVERIFY(length > 0);
    const QString all = text->text(0, length);
    {
        // What Orca hears after Ctrl+Right to the end of a box: the last word.
        int start = 0, end = 0;
        QVERIFY(!text->textAtOffset(length, QAccessible::WordBoundary, &start, &end).trimmed().isEmpty());
        QCOMPARE(end, length);
    }
    for (const auto &[name, boundary] : kBoundaries) {
        for (int offset = 0; offset <= length; ++offset) {
            const QString where = QStringLiteral("%1 at %2").arg(QLatin1String(name)).arg(offset);
            int start = 0, end = 0;
            const QString at = text->textAtOffset(offset, boundary, &start, &end);
            QVERIFY2(start >= 0 && start <= offset && offset <= end && end <= length, qPrintable(where));
            QVERIFY2(at == all.mid(start, end - start), qPrintable(where));
            if (boundary == QAccessible::CharBoundary)
                QVERIFY2(at == all.mid(offset, 1), qPrintable(where));
            for (const bool afterwards : {false, true}) {
                const QString next = afterwards ? text->textAfterOffset(offset, boundary, &start, &end)
                                                : text->textBeforeOffset(offset, boundary, &start, &end);
                QVERIFY2(start == -1 || (start >= 0 && start <= end && end <= length), qPrintable(where));
                QVERIFY2(start == -1 || next == all.mid(start, end - start), qPrintable(where));
            }
        }
    }
}

void TextAccessTest::aWordIsWhatCtrlRightCrosses_data()
{
    addBoxRows();
}

// After a word move Orca asks for the word at the caret's old place and speaks
// it when it ends where the caret now is: otherwise it says nothing.
void TextAccessTest::aWordIsWhatCtrlRightCrosses()
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, fill);
    Run run;
    QWidget *w = control(&screenNamed(run.screens(), screen), box);
    if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(QStringLiteral("Індія. Китай, рис  «чай» комп'ютер-2,5 "));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(w)->textInterface();
    QVERIFY(text);
    text->setCursorPosition(0);
    QStringList crossed;
    QList<int> stops{0};
    for (int moves = 0; moves < 60 && text->cursorPosition() < text->characterCount(); ++moves) {
        const int from = text->cursorPosition();
        QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier);
        stops << text->cursorPosition();
        int start = 0, end = 0;
        const QString word = text->textAtOffset(from, QAccessible::WordBoundary, &start, &end);
        crossed << word;
        QVERIFY2(start == from && end == text->cursorPosition(),
                 qPrintable(QStringLiteral("Ctrl+Right from %1 to %2, the word there is \"%3\" at %4..%5")
                                .arg(from)
                                .arg(text->cursorPosition())
                                .arg(word)
                                .arg(start)
                                .arg(end)));
    }
    if (text->text(0, text->characterCount()).contains(QStringLiteral("комп'ютер-")))
        QVERIFY2(crossed.contains(QStringLiteral("комп'ютер")), qPrintable(crossed.join(u'|')));
    // Ctrl+Left comes back by the same stops; Shift selects what it crosses.
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->cursorPosition(), stops.value(stops.size() - 2));
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(end - start, stops.last() - stops.value(stops.size() - 2));
    for (qsizetype i = stops.size() - 3; i >= 0; --i) {
        QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), stops.at(i));
    }
}

void TextAccessTest::attributeRunsCoverTheText_data()
{
    addBoxRows();
}

// Orca reads a box run by run: runs must follow one another from the first
// character to the last, or it drops what no run covers ("2923" for 29235).
void TextAccessTest::attributeRunsCoverTheText()
{
    Run run;
    QAccessibleTextInterface *text = rowText(run);
    QVERIFY(text);
    const int length = text->characterCount();
    int offset = 0;
    while (offset < length) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end && end <= length,
                 qPrintable(
                     QStringLiteral("the run at %1 is %2..%3 of %4").arg(offset).arg(start).arg(end).arg(length)));
        offset = end;
    }
    // Orca also asks at the caret's place after the last character.
    int start = -1, end = -1;
    text->attributes(length, &start, &end);
    QVERIFY2(start >= 0 && start < length && end == length,
             qPrintable(QStringLiteral("%1..%2").arg(start).arg(end)));
}

void TextAccessTest::focusComesFirst_data()
{
    QTest::addColumn<QStringList>("clicks");
    // clang-format off
    QTest::addRow("crossword") << QStringList{"Form1/Command12", "Form1/Command4"};
    QTest::addRow("test") << QStringList{"Form1/Command12", "Form1/Command5"};
    QTest::addRow("problems_and_calculator") << QStringList{"Form1/Command12", "Form1/Command7"};
    QTest::addRow("notes") << QStringList{"Form1/Command11", "Form1/Command7", "Form4/Command5"};
    QTest::addRow("about") << QStringList{"Form1/Command9"};
    // clang-format on
}

// A screen reader speaks the control that announces the focus, and takes a
// later focus on a control it already heard about for a repeat: on Tab into a
// box, the focus must be the first thing said about the box. Orca also drops
// the first of two equal announcements still waiting: the focus comes once.
void TextAccessTest::focusComesFirst()
{
#ifndef LESSON_QPA_ACCESSIBILITY
    QSKIP("needs Qt's platform headers (Debian: qt6-base-private-dev)");
#else
    QFETCH(QStringList, clicks);
    Run run;
    for (const QString &step : clicks) {
        const QStringList parts = step.split(QLatin1Char('/'));
        click(control(&screenNamed(run.screens(), parts[0]), parts[1]));
    }
    QVERIFY(QTest::qWaitFor([] { return focused() != nullptr; }));
    QWidget *first = focused();

    // Qt reports nothing until a screen reader turns it on, as the bus does on a desktop.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(record);
    QStringList silent;
    int boxes = 0;
    for (int i = 0; i < 150; ++i) {
        events.clear();
        pressKey(Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget *now = focused();
        if (!now)
            break;
        if (qobject_cast<QLineEdit *>(now) || qobject_cast<QTextEdit *>(now)) {
            ++boxes;
            QList<QAccessible::Event> aboutIt;
            for (const Event &e : std::as_const(events))
                if (e.object == now)
                    aboutIt << e.type;
            if (aboutIt.value(0) != QAccessible::Focus || aboutIt.count(QAccessible::Focus) != 1)
                silent << now->objectName();
        }
        if (now == first) // a whole round, back where it began
            break;
    }
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    QVERIFY2(boxes > 0, "Tab reached no text box");
    QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("heard before their focus: ") + silent.join(u' ')));
#endif
}

// Tab into a filled box selects its text, so that what is typed replaces it,
// even when the typing comes before the program has had a moment to itself.
void TextAccessTest::tabSelectsAFilledBox()
{
    Run run;
    run.screens().show(ScreenId::Problems);
    QWidget *screen = run.front();
    control<QLineEdit>(screen, "Text2")->setText("661");
    control<QLineEdit>(screen, "Text3")->setText("20000");
    QVERIFY(tabTo(screen, "Text2"));
    QTRY_COMPARE(control<QLineEdit>(screen, "Text2")->selectedText(), QString("661"));
    pressKey(Qt::Key_Tab);
    typeText("5");
    QCOMPARE(control<QLineEdit>(screen, "Text3")->text(), QString("5"));
}

// Tab out of a box with its text selected: a deselection heard before the next
// control's focus is said as "deselected" in the box a reader still holds.
void TextAccessTest::leavingASelectionIsNotHeard()
{
#ifndef LESSON_QPA_ACCESSIBILITY
    QSKIP("needs Qt's platform headers (Debian: qt6-base-private-dev)");
#else
    Run run;
    run.screens().show(ScreenId::Problems);
    QWidget *screen = run.front();
    auto *left = control<QLineEdit>(screen, "Text2");
    left->setText("661");
    QVERIFY(tabTo(screen, "Text2"));
    QTRY_COMPARE(left->selectedText(), QString("661"));
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(record);
    events.clear();
    pressKey(Qt::Key_Tab);
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    QWidget *next = focused();
    QVERIFY(next && next != left);
    qsizetype focusAt = -1;
    qsizetype deselectedAt = -1;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (focusAt < 0 && events.at(i).object == next && events.at(i).type == QAccessible::Focus)
            focusAt = i;
        if (deselectedAt < 0 && events.at(i).object == left
            && events.at(i).type == QAccessible::TextSelectionChanged)
            deselectedAt = i;
    }
    QVERIFY(focusAt >= 0);
    QVERIFY2(deselectedAt < 0 || deselectedAt > focusAt, qPrintable(QString::number(deselectedAt)));
    QVERIFY(!left->hasSelectedText());
#endif
}

// A screen reader that meets a screen while it is hidden keeps it out of its
// flat review for good: nothing of a screen is sent before it first comes to
// the front, though every screen is made, named and filled long before.
void TextAccessTest::unseenScreensSendNothing()
{
#ifndef LESSON_QPA_ACCESSIBILITY
    QSKIP("needs Qt's platform headers (Debian: qt6-base-private-dev)");
#else
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    sent.clear();
    const auto onScreen = [](const QString &screen) {
        QStringList about;
        for (const Event &e : std::as_const(sent)) {
            for (QObject *o = e.object; o; o = o->parent())
                if (o->objectName() == screen)
                    about << QString::number(int(e.type), 16);
        }
        return about;
    };
    {
        Run run;
        click(control(&screenNamed(run.screens(), "Form1"), "Command12")); // learning: every screen is made
        for (const char *screen : {"Form5", "Form3", "Form2", "Form4", "Form6"})
            QVERIFY2(onScreen(screen).isEmpty(), qPrintable(screen + (": " + onScreen(screen).join(u' '))));
        QVERIFY(!onScreen("Form1").isEmpty());
        click(control(&screenNamed(run.screens(), "Form1"), "Command4"));
        QVERIFY(onScreen("Form3").contains(QString::number(int(QAccessible::ObjectCreated), 16)));
        // Once seen, a screen behind the front is heard of as before.
        click(control(&screenNamed(run.screens(), "Form3"), "Command3"));
        sent.clear();
        control<QLineEdit>(&screenNamed(run.screens(), "Form3"), "Text9")->setText("х");
        QVERIFY(!onScreen("Form3").isEmpty());
    }
    platform->setActive(false);
#endif
}

void TextAccessTest::readOnlyTextHasACaret_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("memo");
    // clang-format off
    QTest::addRow("notes") << QStringList{"Form1/Command11", "Form1/Command7", "Form4/Command5"} << "Form4/Text14";
    QTest::addRow("about") << QStringList{"Form1/Command9"} << "Form1/Text1";
    // clang-format on
}

// A screen reader reads the notes and the about text line by line as the
// arrow keys move a caret through them; without one the keys only scroll.
void TextAccessTest::readOnlyTextHasACaret()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, memo);
    Run run;
    for (const QString &step : clicks) {
        const QStringList parts = step.split(QLatin1Char('/'));
        click(control(&screenNamed(run.screens(), parts[0]), parts[1]));
    }
    const QStringList where = memo.split(QLatin1Char('/'));
    QWidget *screen = &screenNamed(run.screens(), where[0]);
    QVERIFY(tabTo(screen, where[1]));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(focused())->textInterface();
    QVERIFY(text);
    const int top = text->cursorPosition();
    pressKey(Qt::Key_Down);
    const int second = text->cursorPosition();
    QVERIFY2(second > top, qPrintable(QStringLiteral("%1 to %2").arg(top).arg(second)));
    int start = 0, end = 0;
    QVERIFY(!text->textAtOffset(second, QAccessible::LineBoundary, &start, &end).isEmpty());
    pressKey(Qt::Key_Up);
    QCOMPARE(text->cursorPosition(), top);
}

QTEST_MAIN(TextAccessTest)
#include "tst_textaccess.moc"

/*
 * Drives the matching screen, where five definitions are put onto five targets, by mouse and by
 * keyboard, and checks captions, marking, stored results and time. Most cases are written as short
 * step strings such as "Label9>Label13" or "Label9:space", which perform() and performByKeyboard()
 * turn into real input events. Expected captions are given as the name of the control whose text
 * should appear, and looked up on the live screen. Rows count from 0 in the code and follow
 * kTargets, so the captions, the colour string and the marking tables share one order.
 */
#include "support/KeyboardDrive.h"
#include "support/LessonMap.h"
#include "support/MouseDrag.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "content/CourseText.h"
#include "exercises/matching/Form5.h"
#include "exercises/matching/MatchingExercise.h"
#include "ui/VbColour.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <set>

namespace {

// The index in this list is the row number used by target(), targetCaptions(), blueRows() and the
// marking table, so its order must stay top to bottom and match kRight below.
const QStringList kTargets = {"Label13", "Label14", "Label15", "Label16", "Label17"};
// The right definition of each row, top to bottom.
const QStringList kRight = {"Label9", "Label7", "Label6", "Label8", "Label10"};

// A point of the screen named as a drag's end: a control's centre, a point just
// inside a frame's corner, or a bit of bare background.
QPoint pointOf(QWidget *screen, const QString &where)
{
    if (where == QLatin1String("background")) {
        const QPoint p(565, 300);
        // The fixed point is checked on each use: if a layout change puts a control there, the
        // drop would no longer test bare background, and the warning tells so.
        if (screen->childAt(p))
            qWarning("the background point is covered");
        return p;
    }
    QWidget *w = control(screen, where);
    if (!w)
        return {};
    // Three pixels in from the corner hits the frame at its very edge, which shows that the whole
    // frame takes a drop and not just its middle.
    if (where.startsWith(QLatin1String("Shape")))
        return w->geometry().topLeft() + QPoint(3, 3);
    // geometry() is relative to the parent, so the result is a screen point just for controls
    // placed directly on the screen.
    return w->geometry().center();
}

// "Label6>Label13" drags one control onto another; "Label13" alone is a press
// and release without moving.
void perform(QWidget *screen, const QString &step)
{
    // "Label6>Label13" splits into two ends, while "Label13" gives one, and the press and release
    // then share a single point.
    const QStringList ends = step.split(QLatin1Char('>'));
    const QPoint from = pointOf(screen, ends.first());
    if (ends.size() == 1)
        dragMouse(screen, from, from, false);
    else
        dragMouse(screen, from, pointOf(screen, ends.last()));
}

void performAll(QWidget *screen, const QStringList &steps)
{
    for (const QString &step : steps)
        perform(screen, step);
}

// "Label9:space" tabs to a control and presses a key there ("space", "enter" or
// "escape"); "away" goes to the menu and back by keyboard; a step with ">" is
// a mouse drag as in perform().
void performByKeyboard(Form5 &screen, Screens &screens, const QString &step)
{
    // The drag form is tested first because such a step has no colon and would otherwise be taken
    // for a control's name.
    if (step.contains(QLatin1Char('>'))) {
        perform(&screen, step);
        return;
    }
    if (step == QLatin1String("away")) {
        // Leaves by the screen's own back button and returns by its menu button, so the screen is
        // really hidden and shown again between two steps.
        const lessonmap::Exercise &matching = lessonmap::exercise(ScreenId::Matching);
        QVERIFY(tabTo(&screen, matching.back));
        pressKey(Qt::Key_Space);
        QVERIFY(tabTo(&screenOf<Form1>(screens), matching.menuButton));
        pressKey(Qt::Key_Space);
        return;
    }
    // "Label9:escape" gives the control and the key word. A word other than "enter" or "escape" is
    // pressed as Space.
    const QStringList parts = step.split(QLatin1Char(':'));
    QVERIFY(tabTo(&screen, parts.first()));
    const QString key = parts.last();
    pressKey(key == QLatin1String("enter")        ? Qt::Key_Return
                 : key == QLatin1String("escape") ? Qt::Key_Escape
                                                  : Qt::Key_Space);
}

QLabel *target(QWidget *screen, int row)
{
    return control<QLabel>(screen, kTargets[row]);
}

QStringList targetCaptions(QWidget *screen)
{
    QStringList captions;
    for (int row = 0; row < 5; ++row)
        captions << target(screen, row)->text();
    return captions;
}

// Which targets are blue, as "10100" for rows 1..5.
QString blueRows(QWidget *screen)
{
    // Red is the colour before marking as well as that of a wrong row, so "00000" is also expected
    // on an unmarked screen. Any third colour becomes "?" and makes the comparison fail visibly.
    QString rows;
    for (int row = 0; row < 5; ++row) {
        const VbColour c = vb::textColour(target(screen, row));
        rows += c == vb::Blue ? QLatin1Char('1') : c == vb::Red ? QLatin1Char('0') : QLatin1Char('?');
    }
    return rows;
}

QString countCaption(int n)
{
    // The spaces before the number are part of the caption and are compared exactly.
    return QStringLiteral("Правильних відповідей    %1").arg(n);
}

QStringList definitionTexts(QWidget *screen)
{
    QStringList texts;
    // The order in which the definitions stand on the screen, top to bottom. Callers compare two
    // such lists, before and after the steps, to show that the definitions keep their texts.
    for (const char *name : {"Label6", "Label10", "Label8", "Label9", "Label7"})
        texts << control<QLabel>(screen, name)->text();
    return texts;
}

} // namespace

// Qt Test runs each slot, and a slot ending in _data fills the table for its namesake, which then
// runs once per row. Each test builds its own Run on the stack, so captions, marks and times don't
// carry over from one case to the next.
class MatchingTest : public QObject
{
    Q_OBJECT
private slots:
    void definitionsAreDistinctSentences();
    void dropsSetCaptions_data();
    void dropsSetCaptions();
    void keyboardDropsSetCaptions_data();
    void keyboardDropsSetCaptions();
    void openNotesKeepTheKeyboardOff();
    void tabGoesRowByRow();
    void outlineFollowsThePointer();
    void quickSecondPressStillDrags();
    void dragCutShortByLeaving();
    void marksRightRows_data();
    void marksRightRows();
    void storesTheStopwatchTime_data();
    void storesTheStopwatchTime();
    void marksOnlyOnce();
    void openNotesBlockDrags();
};

void MatchingTest::definitionsAreDistinctSentences()
{
    // Five different lengths prove five different texts. The check is stricter than the test's
    // name: two distinct definitions of equal length would fail it too.
    std::set<qsizetype> lengths;
    for (const char *name : matching::kDefinitionNames) {
        const QString text = course::text(QString::fromLatin1(name));
        QVERIFY2(text.endsWith(QLatin1Char('.')), name);
        QVERIFY2(!text.contains(QLatin1Char('\n')), name);
        lengths.insert(text.length());
    }
    QCOMPARE(lengths.size(), std::size_t(5));
}

void MatchingTest::dropsSetCaptions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("captions"); // the control whose text each target shows, or ""

    // clang-format off
    QTest::addRow("definition_onto_target") << QStringList{"Label9>Label13"}
                                            << QStringList{"Label9", "", "", "", ""};
    QTest::addRow("anywhere_inside_a_frame") << QStringList{"Label7>Shape2", "Label6>Shape5"}
                                             << QStringList{"", "Label7", "", "", "Label6"};
    QTest::addRow("last_drop_wins") << QStringList{"Label9>Label13", "Label8>Label13"}
                                    << QStringList{"Label8", "", "", "", ""};
    // A drop copies the text and leaves the definition in place, so the same one can fill several
    // targets.
    QTest::addRow("one_definition_on_two_targets") << QStringList{"Label6>Label13", "Label6>Label15"}
                                                   << QStringList{"Label6", "", "Label6", "", ""};
    QTest::addRow("target_copied_to_target") << QStringList{"Label10>Label13", "Label13>Label17"}
                                             << QStringList{"Label10", "", "", "", "Label10"};
    // Label14 is still empty, and dragging it copies that emptiness over the text in Label13.
    QTest::addRow("empty_target_empties_filled") << QStringList{"Label10>Label13", "Label14>Label13"}
                                                 << QStringList{"", "", "", "", ""};
    QTest::addRow("target_on_itself") << QStringList{"Label10>Label16", "Label16>Label16"}
                                      << QStringList{"", "", "", "Label10", ""};
    QTest::addRow("press_release_on_target") << QStringList{"Label10>Label16", "Label16"}
                                             << QStringList{"", "", "", "Label10", ""};
    QTest::addRow("press_release_on_definition") << QStringList{"Label10>Label16", "Label6"}
                                                 << QStringList{"", "", "", "Label10", ""};
    // The first step fills row 1 and the rest must change nothing. They drop a definition on other
    // labels, a button and the background, and the last two drag the filled target itself away,
    // which must not empty it.
    QTest::addRow("drops_beside_targets")
        << QStringList{"Label9>Label13", "Label6>Label1", "Label6>Label10", "Label6>Label11", "Label6>Label23",
                       "Label6>Label22", "Label6>Label12", "Label6>Command1", "Label6>background",
                       "Label13>Label3", "Label13>Label19"}
        << QStringList{"Label9", "", "", "", ""};
    // clang-format on
}

void MatchingTest::dropsSetCaptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, captions);
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    const QStringList definitions = definitionTexts(&screen);
    // Label positions before the steps, compared again afterwards: a drag must not move the labels
    // themselves.
    QList<QRect> places;
    for (QWidget *w : screen.findChildren<QLabel *>())
        places << w->geometry();

    performAll(&screen, steps);

    QStringList expected;
    // Turns names into the texts on this screen; an empty name stands for a target without text.
    for (const QString &source : captions)
        expected << (source.isEmpty() ? QString() : control<QLabel>(&screen, source)->text());
    QCOMPARE(targetCaptions(&screen), expected);
    QCOMPARE(definitionTexts(&screen), definitions);
    QList<QRect> after;
    for (QWidget *w : screen.findChildren<QLabel *>())
        after << w->geometry();
    QCOMPARE(after, places);
    // Dropping gives no hint of right or wrong: the targets stay red, and the marking button stays
    // available, until the pupil asks for marking.
    QCOMPARE(blueRows(&screen), QString("00000"));
    QVERIFY(control<QPushButton>(&screen, "Command1")->isEnabled());
}

void MatchingTest::keyboardDropsSetCaptions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("captions"); // the control whose text each target shows, or ""
    QTest::addColumn<QString>("carried");      // what is still carried at the end, or ""

    const QStringList none{"", "", "", "", ""};
    // clang-format off
    QTest::addRow("definition_onto_target") << QStringList{"Label9:space", "Label13:space"}
                                            << QStringList{"Label9", "", "", "", ""} << "";
    QTest::addRow("enter_as_space") << QStringList{"Label7:enter", "Label14:enter"}
                                    << QStringList{"", "Label7", "", "", ""} << "";
    QTest::addRow("picked_up_only") << QStringList{"Label8:space"} << none << "Label8";
    // The drop on Label13 ends the carrying, so Space on the empty Label14 finds nothing to drop
    // and nothing to pick up.
    QTest::addRow("one_drop_per_pickup") << QStringList{"Label6:space", "Label13:space", "Label14:space"}
                                         << QStringList{"Label6", "", "", "", ""} << "";
    QTest::addRow("another_pickup_replaces") << QStringList{"Label9:space", "Label7:space", "Label13:space"}
                                             << QStringList{"Label7", "", "", "", ""} << "";
    QTest::addRow("escape_puts_back") << QStringList{"Label9:space", "Label9:escape", "Label13:space"} << none
                                      << "";
    // Escape is pressed with the focus on a button, which shows that putting back doesn't depend
    // on being on the carried label.
    QTest::addRow("escape_on_a_button") << QStringList{"Label9:space", "Command1:escape", "Label13:space"}
                                        << none << "";
    QTest::addRow("one_definition_on_two_targets")
        << QStringList{"Label6:space", "Label13:space", "Label6:space", "Label15:space"}
        << QStringList{"Label6", "", "Label6", "", ""} << "";
    // The second Space on Label13 comes when nothing is carried, so it picks up the caption that
    // the first one dropped there.
    QTest::addRow("target_copied_to_target")
        << QStringList{"Label10:space", "Label13:space", "Label13:space", "Label17:space"}
        << QStringList{"Label10", "", "", "", "Label10"} << "";
    QTest::addRow("target_on_itself")
        << QStringList{"Label10:space", "Label16:space", "Label16:space", "Label16:space"}
        << QStringList{"", "", "", "Label10", ""} << "";
    // If the empty Label14 were picked up, Enter on Label13 would drop the emptiness there and
    // clear row 1. Instead Enter picks Label13 up, and it is still carried at the end.
    QTest::addRow("empty_target_carries_nothing_filled_one_is_picked_up")
        << QStringList{"Label10:space", "Label13:space", "Label14:space", "Label13:enter"}
        << QStringList{"Label10", "", "", "", ""} << "Label13";
    // Going to the menu cancels the pickup, so Space on the empty Label13 after the return does
    // nothing.
    QTest::addRow("leaving_puts_back") << QStringList{"Label9:space", "away", "Label13:space"} << none << "";
    // The drag of Label7 discards the carried Label9. Otherwise the last Space would drop Label9
    // into row 1.
    QTest::addRow("mouse_drag_takes_over") << QStringList{"Label9:space", "Label7>Label14", "Label13:space"}
                                           << QStringList{"", "Label7", "", "", ""} << "";
    QTest::addRow("keyboard_after_mouse") << QStringList{"Label7>Label14", "Label14:space", "Label17:space"}
                                          << QStringList{"", "Label7", "", "", "Label7"} << "";
    // clang-format on
}

void MatchingTest::keyboardDropsSetCaptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, captions);
    QFETCH(QString, carried);
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    const QStringList definitions = definitionTexts(&screen);

    for (const QString &step : steps) {
        performByKeyboard(screen, run.screens(), step);
        // A QVERIFY that fails inside performByKeyboard() leaves that function alone, so the loop
        // has to stop here before later steps run on a wrong state.
        if (QTest::currentTestFailed())
            return;
    }

    QStringList expected;
    for (const QString &source : captions)
        expected << (source.isEmpty() ? QString() : control<QLabel>(&screen, source)->text());
    QCOMPARE(targetCaptions(&screen), expected);
    QCOMPARE(definitionTexts(&screen), definitions);
    QCOMPARE(blueRows(&screen), QString("00000"));
    // What is carried stays outlined in its place.
    QWidget *outline = control(&screen, "DragOutline");
    QCOMPARE(shown(outline), !carried.isEmpty());
    if (!carried.isEmpty())
        QCOMPARE(outline->geometry(), control(&screen, carried)->geometry());
}

void MatchingTest::openNotesKeepTheKeyboardOff()
{
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Learning);
    // Label9 is picked up before the notes open, and the end of the test relies on it.
    QVERIFY(tabTo(&screen, "Label9"));
    pressKey(Qt::Key_Space);
    QVERIFY(tabTo(&screen, "Command4"));
    pressKey(Qt::Key_Space);
    QVERIFY(shown(control<QTextEdit>(&screen, "Text1")));

    QStringList reached;
    // Thirty presses are three times the number of definitions and targets, so a label still in
    // the tab order would be expected to turn up.
    for (int i = 0; i < 30; ++i) {
        pressKey(Qt::Key_Tab);
        reached << focused()->objectName();
    }
    for (const char *name : {"Label13", "Label14", "Label15", "Label16", "Label17", "Label6", "Label7", "Label8",
                             "Label9", "Label10"})
        QVERIFY2(!reached.contains(QLatin1String(name)), name);

    QVERIFY(tabTo(&screen, "Command5"));
    pressKey(Qt::Key_Space);
    QVERIFY(tabTo(&screen, "Label13"));
    // One Space is enough to fill row 1, which shows that the pickup made before the notes were
    // opened has outlasted them.
    pressKey(Qt::Key_Space);
    QCOMPARE(target(&screen, 0)->text(), control<QLabel>(&screen, "Label9")->text());
}

// Each term's field, then the definition beside it, as one reads the screen;
// the pupil arrives on the first definition.
void MatchingTest::tabGoesRowByRow()
{
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    // Focus may arrive only after some events are handled, so this comparison is retried instead
    // of made once.
    QTRY_COMPARE(focused(), control(&screen, "Label6"));
    // One step back reaches Label13, the start of the row order. That name and ten Tabs give the
    // eleven entries below. No row has its right definition beside it: Label13 stands next to
    // Label6, but its answer is Label9.
    pressKey(Qt::Key_Backtab);
    QStringList reached{focused()->objectName()};
    for (int i = 0; i < 10; ++i) {
        pressKey(Qt::Key_Tab);
        reached << focused()->objectName();
    }
    QCOMPARE(reached,
             QStringList({"Label13", "Label6", "Label14", "Label10", "Label15", "Label8", "Label16", "Label9",
                          "Label17", "Label7", "Command2"}));
}

void MatchingTest::outlineFollowsThePointer()
{
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    auto *source = control<QLabel>(&screen, "Label8");
    auto *outline = control(&screen, "DragOutline");
    QVERIFY(outline);
    QVERIFY(!shown(outline));
    QWindow *window = screen.window()->windowHandle();
    const QRect home = source->geometry();
    // An off-centre grab point, so that an outline which jumped to put its corner or centre under
    // the pointer would be caught.
    const QPoint grab = home.topLeft() + QPoint(20, 10);

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, screen.mapTo(screen.window(), grab));
    QVERIFY(shown(outline));
    QCOMPARE(outline->geometry(), home);
    for (const QPoint to : {QPoint(700, 400), QPoint(300, 120)}) {
        QTest::mouseMove(window, screen.mapTo(screen.window(), to));
        // The outline keeps the grab offset: with the pointer at (700, 400) its corner is at (680,
        // 390). The label itself stays at home.
        QCOMPARE(outline->geometry(), QRect(to - QPoint(20, 10), home.size()));
        QCOMPARE(source->geometry(), home);
    }
    // The last point lies in the first row's target, so the release drops the text of Label8
    // there.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, screen.mapTo(screen.window(), QPoint(300, 120)));
    QVERIFY(!shown(outline));
    QCOMPARE(target(&screen, 0)->text(), source->text());
}

void MatchingTest::quickSecondPressStillDrags()
{
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    QWindow *window = screen.window()->windowHandle();
    const QPoint from = screen.mapTo(screen.window(), pointOf(&screen, "Label7"));
    const QPoint to = screen.mapTo(screen.window(), pointOf(&screen, "Label14"));

    // A press and release, then at once the press of a drag: the second press
    // reaches the label as a double click. QTest spaces its clicks apart; undo that.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, from);
    // Without this shift the second press would count as a new single click, and the double-click
    // path would go untested.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // The pointer goes a quarter of the way at a time. Multiplying before dividing makes the
    // fourth step land exactly on the end point.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(window, from + (to - from) * i / 4);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);

    QCOMPARE(target(&screen, 1)->text(), control<QLabel>(&screen, "Label7")->text());
}

void MatchingTest::dragCutShortByLeaving()
{
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    QWindow *window = screen.window()->windowHandle();
    // The button is pressed here and stays down while the screen is left, so the drag has no
    // release of its own.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier,
                      screen.mapTo(screen.window(), pointOf(&screen, "Label6")));
    QTest::keyClick(control<QPushButton>(&screen, "Command2"), Qt::Key_Space);
    QCOMPARE(run.front(), &screenOf<Form1>(run));
    // The menu is in front now, so this release, at the spot where Label13 was, must not finish
    // the drag.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                        screen.mapTo(screen.window(), pointOf(&screen, "Label13")));

    lessonmap::open(run, lessonmap::exercise(ScreenId::Matching));
    // On return no outline may be left over and no drop may have happened, and a fresh drag must
    // work as usual.
    QVERIFY(!shown(control(&screen, "DragOutline")));
    QCOMPARE(target(&screen, 0)->text(), QString());
    perform(&screen, "Label9>Label13");
    QCOMPARE(target(&screen, 0)->text(), control<QLabel>(&screen, "Label9")->text());
}

void MatchingTest::marksRightRows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("percent");

    // Builds drag steps from one source per row and skips empty names: {"", "", "", "Label8", ""}
    // gives the single step "Label8>Label16".
    const auto onto = [](const QStringList &sources) {
        QStringList steps;
        for (int row = 0; row < 5; ++row) {
            if (!sources[row].isEmpty())
                steps << sources[row] + '>' + kTargets[row];
        }
        return steps;
    };
    // clang-format off
    QTest::addRow("all_empty") << QStringList{} << "00000" << 0 << "0,00";
    QTest::addRow("all_wrong") << onto({"Label7", "Label6", "Label8", "Label10", "Label9"}) << "00000" << 0
                               << "0,00";
    QTest::addRow("one_right") << onto({"", "", "", "Label8", ""}) << "00010" << 1 << "20,00";
    // Rows 1 and 5 match kRight, while row 2 has Label6 where Label7 belongs, hence "10001".
    QTest::addRow("two_right") << onto({"Label9", "Label6", "", "", "Label10"}) << "10001" << 2 << "40,00";
    QTest::addRow("three_right") << onto({"Label9", "Label7", "Label6", "", ""}) << "11100" << 3 << "60,00";
    QTest::addRow("four_right") << onto({"", "Label7", "Label6", "Label8", "Label10"}) << "01111" << 4
                                << "80,00";
    QTest::addRow("all_right") << onto(kRight) << "11111" << 5 << "100,00";
    QTest::addRow("one_definition_twice") << onto({"Label6", "", "Label6", "", ""}) << "00100" << 1 << "20,00";
    // Label7 replaces the right Label9 in row 1, and what counts is the caption at the time of
    // marking. The same Label7 is right in row 2.
    QTest::addRow("right_covered_by_wrong") << QStringList{"Label9>Label13", "Label7>Label13", "Label7>Label14"}
                                            << "01000" << 1 << "20,00";
    // Label8 is wrong in row 1 but right in row 4, even though it got there as a copy from another
    // target.
    QTest::addRow("right_copied_between_targets") << QStringList{"Label8>Label13", "Label13>Label16"}
                                                  << "00010" << 1 << "20,00";
    // clang-format on
}

void MatchingTest::marksRightRows()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, blue);
    QFETCH(int, count);
    QFETCH(QString, percent);
    // The percentage is expected with a decimal comma, as in "20,00", so the locale is fixed
    // before the screen is created.
    LocaleScope ukrainian{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    performAll(&screen, steps);
    // Taken just before marking, to show that marking recolours the targets but leaves their texts
    // alone.
    const QStringList captions = targetCaptions(&screen);

    click(control<QPushButton>(&screen, "Command1"));

    QCOMPARE(blueRows(&screen), blue);
    QCOMPARE(targetCaptions(&screen), captions);
    QCOMPARE(control<QLabel>(&screen, "Label12")->text(), countCaption(count));
    QCOMPARE(control<QLabel>(&screen, "Label18")->text(), QStringLiteral("Відсоток   ") + percent + '%');
    const TaskResult &result = run.results().MatchingResult;
    QCOMPARE(int(result.Correct), count);
    // Each right row is worth 20 percent, so three of five give 60.
    QCOMPARE(result.Percent, float(count * 20));
    // Marking swaps the buttons: it can't be done again, and Command3 becomes available.
    QVERIFY(!control<QPushButton>(&screen, "Command1")->isEnabled());
    QVERIFY(control<QPushButton>(&screen, "Command3")->isEnabled());
}

void MatchingTest::storesTheStopwatchTime_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // clang-format off
    QTest::addRow("at_once") << 0 << 0 << 0;
    QTest::addRow("seconds_only") << 59 << 0 << 59;
    QTest::addRow("whole_minute") << 60 << 1 << 0;
    // 3725 ticks are stored as 62 minutes and 5 seconds: minutes run past 59 and are not turned
    // into hours.
    QTest::addRow("past_an_hour") << 62 * 60 + 5 << 62 << 5;
    // clang-format on
}

void MatchingTest::storesTheStopwatchTime()
{
    QFETCH(int, ticks);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    tick(&screen, "Timer1", ticks);

    click(control<QPushButton>(&screen, "Command1"));

    const TaskResult &result = run.results().MatchingResult;
    QCOMPARE(int(result.Minutes), minutes);
    QCOMPARE(int(result.Seconds), seconds);
    QVERIFY(!screen.stopwatch().isRunning());
    const QString shownSeconds = control<QLabel>(&screen, "Label21")->text();
    // Ticks after marking must change neither the seconds on the screen nor the stored time.
    tick(&screen, "Timer1", 3);
    QCOMPARE(control<QLabel>(&screen, "Label21")->text(), shownSeconds);
    QCOMPARE(int(result.Seconds), seconds);
}

void MatchingTest::marksOnlyOnce()
{
    LocaleScope ukrainian{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    // Label9 is right for row 1 and Label6 is wrong for row 2, so the first marking gives one
    // right answer and 20 percent.
    performAll(&screen, {"Label9>Label13", "Label6>Label14"});
    tick(&screen, "Timer1", 7);
    click(control<QPushButton>(&screen, "Command1"));
    const QString countShown = control<QLabel>(&screen, "Label12")->text();
    const QString percentShown = control<QLabel>(&screen, "Label18")->text();
    QCOMPARE(countShown, countCaption(1));

    // Drags still work after marking. Row 1 now gets a wrong definition and rows 2 and 3 get right
    // ones, so a second marking would give "01100" and a count of 2.
    performAll(&screen, {"Label8>Label13", "Label7>Label14", "Label6>Label15"});
    click(control<QPushButton>(&screen, "Command1"));
    click(control<QPushButton>(&screen, "Command2"));
    // These ticks come while the menu is in front, and must not be added to the 7 seconds already
    // stored.
    tick(&screen, "Timer1", 5);
    lessonmap::open(run, lessonmap::exercise(ScreenId::Matching));

    QCOMPARE(run.front(), &screen);
    QCOMPARE(target(&screen, 0)->text(), control<QLabel>(&screen, "Label8")->text());
    QCOMPARE(target(&screen, 1)->text(), control<QLabel>(&screen, "Label7")->text());
    QCOMPARE(target(&screen, 2)->text(), control<QLabel>(&screen, "Label6")->text());
    // The colours belong to the first marking: row 1 stays blue over a caption that is now wrong,
    // and rows 2 and 3 stay red over right ones.
    QCOMPARE(blueRows(&screen), QString("10000"));
    QCOMPARE(control<QLabel>(&screen, "Label12")->text(), countShown);
    QCOMPARE(control<QLabel>(&screen, "Label18")->text(), percentShown);
    const TaskResult &result = run.results().MatchingResult;
    QCOMPARE(int(result.Correct), 1);
    QCOMPARE(result.Percent, 20.0f);
    QCOMPARE(int(result.Seconds), 7);
    QCOMPARE(control<QLabel>(&screen, "Label21")->text(), QString("07"));
    QVERIFY(!control<QPushButton>(&screen, "Command1")->isEnabled());
}

void MatchingTest::openNotesBlockDrags()
{
    Run run;
    Form5 &screen = lessonmap::open<Form5>(run, lessonmap::Mode::Learning);
    // Fills row 5 while the notes are still closed, so that the later drag from Label17 has a text
    // it could wrongly copy.
    perform(&screen, "Label10>Label17");
    click(control<QPushButton>(&screen, "Command4"));
    QVERIFY(shown(control<QTextEdit>(&screen, "Text1")));

    // Tries the three kinds of gesture under open notes: from a definition, from a filled target,
    // and a press without moving.
    performAll(&screen, {"Label9>Label13", "Label17>Label16", "Label6"});
    QVERIFY(!shown(control(&screen, "DragOutline")));
    const QStringList covered = targetCaptions(&screen);
    QCOMPARE(covered, (QStringList{"", "", "", "", control<QLabel>(&screen, "Label10")->text()}));

    // Closing the notes makes dragging possible again at once, on the same screen.
    click(control<QPushButton>(&screen, "Command5"));
    perform(&screen, "Label9>Label13");
    QCOMPARE(target(&screen, 0)->text(), control<QLabel>(&screen, "Label9")->text());
}

// Supplies main() with the application object. The moc output is included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MatchingTest)
#include "tst_matching.moc"

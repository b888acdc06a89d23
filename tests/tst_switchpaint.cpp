#include "support/LessonMap.h"
#include "support/ScreenTest.h"
#include "support/WindowPixels.h"

#include "ui/ScreenStack.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

// A screen brought to the front leaves unfilled what the window already shows
// in its background colour. What the window then shows must be exactly what
// the screen draws afresh, whatever the screen behind did just before.
class SwitchPaintTest : public QObject
{
    Q_OBJECT
private slots:
    void windowShowsEachScreenAsDrawn_data();
    void windowShowsEachScreenAsDrawn();
    void controlsMovedOrHiddenJustBeforeLeavingLeaveNoTrace_data();
    void controlsMovedOrHiddenJustBeforeLeavingLeaveNoTrace();
    void grabBeforeTheWindowPaintsIsWhole();
    void resizedWindowIsFilledAgain();
};

using namespace lessonmap;

void SwitchPaintTest::windowShowsEachScreenAsDrawn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    // clang-format off
    QTest::newRow("learning") << int(Mode::Learning) << QSize(kDesignWidthPx, kDesignHeightPx);
    QTest::newRow("testing") << int(Mode::Testing) << QSize(kDesignWidthPx, kDesignHeightPx);
    // Large enough for glyphs drawn from their outlines, and labels drawn from pictures.
    QTest::newRow("learning, 3840x2160") << int(Mode::Learning) << QSize(3840, 2160);
    // clang-format on
}

// Out of the menu to every screen and back, twice, so that each screen is left
// and reached both when just made and when made before.
void SwitchPaintTest::windowShowsEachScreenAsDrawn()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    Run run;
    ScreenStack &window = run.screens().window();
    window.resize(size);
    QTRY_COMPARE(run.front()->size(), size);
    chooseMode(run, Mode(mode));
    compareWindowToDrawing(window, "the menu");
    for (int round = 0; round < 2; ++round) {
        for (const Exercise &e : kExercises) {
            click(control<QPushButton>(run.front(), e.menuButton));
            QCOMPARE(run.front()->objectName(), QString(e.screen));
            compareWindowToDrawing(window, e.screen);
            click(control<QPushButton>(run.front(), e.back));
            QCOMPARE(run.front()->objectName(), QString(Menu::screen));
            compareWindowToDrawing(window, "back at the menu");
        }
    }
}

void SwitchPaintTest::controlsMovedOrHiddenJustBeforeLeavingLeaveNoTrace_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addColumn<bool>("drawnFirst");
    // clang-format off
    QTest::newRow("moved as the screen is left") << false << false;
    QTest::newRow("hidden as the screen is left") << true << false;
    QTest::newRow("moved and drawn, then left") << false << true;
    // clang-format on
}

// A control that leaves its place in the same step that leaves its screen is
// never drawn away on that screen: the next screen must cover where it stood.
// One that is drawn at a new place has to be covered there.
void SwitchPaintTest::controlsMovedOrHiddenJustBeforeLeavingLeaveNoTrace()
{
    QFETCH(bool, hide);
    QFETCH(bool, drawnFirst);
    Run run;
    chooseMode(run, Mode::Learning);
    ScreenStack &window = run.screens().window();
    const Exercise &matching = kExercises.front();
    click(control<QPushButton>(run.front(), matching.menuButton));
    DesignScreen *screen = run.front();
    auto *definition = control<QLabel>(screen, "Label1");
    QVERIFY(definition->isVisible());
    compareWindowToDrawing(window, "the matching screen");

    auto move = [definition, hide] {
        if (hide)
            definition->hide();
        else
            definition->move(definition->pos() + QPoint(0, definition->height() * 3));
    };
    auto *back = control<QPushButton>(screen, matching.back);
    if (drawnFirst) {
        move();
        compareWindowToDrawing(window, "the matching screen, the definition moved");
    } else {
        // Released comes just before clicked, which leads back to the menu.
        connect(back, &QPushButton::released, definition, move);
    }
    click(back);
    QCOMPARE(run.front()->objectName(), QString(Menu::screen));
    compareWindowToDrawing(window, "the menu after the control left its place");
}

// A grab of a screen just brought to the front, before the window paints, is
// the whole screen; and the window then still shows it right.
void SwitchPaintTest::grabBeforeTheWindowPaintsIsWhole()
{
    Run run;
    chooseMode(run, Mode::Learning);
    ScreenStack &window = run.screens().window();
    compareWindowToDrawing(window, "the menu");
    const Exercise &crossword = kExercises.at(1);
    DesignScreen &target = screenNamed(run.screens(), crossword.screen);
    const QImage before = drawnAfresh(window);
    run.screens().show(target);
    const QImage grabbed = target.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed, drawnAfresh(window));
    QVERIFY(grabbed != before);
    compareWindowToDrawing(window, crossword.screen);
}

// A new size leaves the window's buffer as nothing to go by.
void SwitchPaintTest::resizedWindowIsFilledAgain()
{
    Run run;
    chooseMode(run, Mode::Learning);
    ScreenStack &window = run.screens().window();
    compareWindowToDrawing(window, "the menu");
    window.resize(kDesignWidthPx + 200, kDesignHeightPx + 100);
    compareWindowToDrawing(window, "the menu at the new size");
    click(control<QPushButton>(run.front(), kExercises.front().menuButton));
    compareWindowToDrawing(window, "the matching screen at the new size");
    click(control<QPushButton>(run.front(), kExercises.front().back));
    compareWindowToDrawing(window, "back at the menu at the new size");
}

QTEST_MAIN(SwitchPaintTest)
#include "tst_switchpaint.moc"

#include "support/LessonMap.h"
#include "support/ScreenTest.h"
#include "support/WindowPixels.h"

#include "ui/ScreenStack.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

// A screen brought to the front repaints the window. What the window then
// shows must be exactly what the screen draws afresh, whatever the screen
// behind did just before.
class SwitchPaintTest : public QObject
{
    Q_OBJECT
private slots:
    void windowShowsEachScreenAsDrawn_data();
    void windowShowsEachScreenAsDrawn();
    void screenBroughtToTheFrontFillsTheWholeWindow();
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

// A screen brought to the front fills all of the window itself, whatever the
// window held before: nothing of what the window showed is taken as already
// drawn, not even where the screen behind showed the same green.
void SwitchPaintTest::screenBroughtToTheFrontFillsTheWholeWindow()
{
    Run run;
    chooseMode(run, Mode::Learning);
    ScreenStack &window = run.screens().window();
    compareWindowToDrawing(window, "the menu");
    {
        QPainter painter(window.backingStore()->paintDevice());
        painter.fillRect(window.rect(), Qt::magenta);
    }
    click(control<QPushButton>(run.front(), kExercises.front().menuButton));
    QCOMPARE(run.front()->objectName(), QString(kExercises.front().screen));
    compareWindowToDrawing(window, "the matching screen over a window of another colour");
}

QTEST_MAIN(SwitchPaintTest)
#include "tst_switchpaint.moc"

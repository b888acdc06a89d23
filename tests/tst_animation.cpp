#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "results/Form6.h"
#include "ui/PersistentCanvas.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// The tick count includes the tick that hands on to the next timer, so stopping one short of it
// still finds this stage running.
struct Stage {
    const char *timer;
    int ticks;
    int interval;
};
// The four stages in their order: rings, erasing, slide, reveal.
constexpr Stage kStages[] = {{"Timer1", 20, 100}, {"Timer2", 20, 50}, {"Timer3", 260, 5}, {"Timer4", 1, 1000}};

using lessonmap::Menu;
const QStringList kTitleBlockAndMenu = {"Label1",    "Label2",   "Label4",       Menu::firstTask,
                                        Menu::about, Menu::exit, Menu::learning, Menu::testing};
const QStringList kDefinitionsAndCredit = {"Label8", "Label9", "Label6"};

// Looks only at the timers in kStages and keeps their order. A result with one name therefore
// shows that this timer runs and that the other three are stopped.
QStringList enabledTimers(QWidget *screen)
{
    QStringList on;
    for (const Stage &s : kStages)
        if (timerOf(screen, s.timer)->isEnabled())
            on << s.timer;
    return on;
}

// Leaves the screen at the start of stage number count: 2 plays Timer1 and Timer2 to their end, so
// Timer3 is next. A count of 0 does nothing; more than four would read past the table.
void playStages(QWidget *screen, int count)
{
    for (int i = 0; i < count; ++i)
        tick(screen, kStages[i].timer, kStages[i].ticks);
}

QStringList shownButtons(QWidget *screen)
{
    QStringList names;
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (shown(b))
            names << b->objectName();
    return names;
}

// An empty list gives true here and in noneShown. The two are not opposites: if only some of the
// names are visible, both return false.
bool allShown(QWidget *screen, const QStringList &names)
{
    return std::all_of(names.begin(), names.end(),
                       [screen](const QString &n) { return shown(control(screen, n)); });
}

bool noneShown(QWidget *screen, const QStringList &names)
{
    return std::none_of(names.begin(), names.end(),
                        [screen](const QString &n) { return shown(control(screen, n)); });
}

int leftUnits(DesignScreen &screen, const QString &label)
{
    return screen.designRect(control(&screen, label)).left / kTwipsPerPixel;
}

int topUnits(DesignScreen &screen, const QString &label)
{
    return screen.designRect(control(&screen, label)).top / kTwipsPerPixel;
}

// The pixel at a distance from the rings' centre, towards the top left corner,
// where every ring has room on a 1024×768 design.
QPoint towardsCorner(const DesignScreen &screen, double radius)
{
    // From the centre (500, 350) to the design's top left corner is about 610 units, so smaller
    // radii stay on the design. Radius 570 lands near (33, 23), radius 0 on the centre itself.
    const double length = std::hypot(500.0, 350.0);
    const QPointF unit(500.0 - radius * 500.0 / length, 350.0 - radius * 350.0 / length);
    return (screen.origin() + unit * screen.scale()).toPoint();
}

VbColour pixelAt(const QImage &image, QPoint p)
{
    return vb::fromQColor(image.pixelColor(p));
}

QString hex(VbColour c)
{
    return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0'));
}

// Where the image holds a pixel of another colour than the screen's green, if anywhere.
QString notGreen(const QImage &drawn)
{
    // The 32-bit format lets each scan line be read as an array of QRgb, whatever format came in;
    // QColor then drops the alpha byte.
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (vb::fromQColor(QColor(line[x])) != vb::Green)
                return QStringLiteral("%1 left at %2,%3").arg(hex(vb::fromQColor(QColor(line[x])))).arg(x).arg(y);
    }
    // An image without pixels also ends here. Callers therefore check the size or isNull too, so
    // that a missing canvas does not pass as a green one.
    return {};
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. QFETCH finds
// columns by name and type, so both places must change together.
class AnimationTest : public QObject
{
    Q_OBJECT
private slots:
    void loadStartsTheRings();
    void ringsAreOutlinesInThePalette_data();
    void ringsAreOutlinesInThePalette();
    void erasingLeavesTheScreenGreen_data();
    void erasingLeavesTheScreenGreen();
    void screenShowsItsImageWhileErasing_data();
    void screenShowsItsImageWhileErasing();
    void eachStageHandsOnToTheNext_data();
    void eachStageHandsOnToTheNext();
    void titleWordsSlideInAndBounce();
    void menuAppearsWhenTheSlideEnds();
    void returningDoesNotReplay();
};

void AnimationTest::loadStartsTheRings()
{
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    QStringList stages;
    for (const Timer *stage : menu.openingStages())
        stages << stage->objectName();
    QCOMPARE(stages, (QStringList{kStages[0].timer, kStages[1].timer, kStages[2].timer, kStages[3].timer}));
    QCOMPARE(enabledTimers(&menu), QStringList{"Timer1"});
    QCOMPARE(timerOf(&menu, "Timer1")->interval(), 100);
    QCOMPARE(shownButtons(&menu), QStringList{});
    QVERIFY(noneShown(&menu, kTitleBlockAndMenu + kDefinitionsAndCredit + QStringList{"Label3", "Label5"}));
    QVERIFY(canvasOf(menu).image().isNull());
}

void AnimationTest::ringsAreOutlinesInThePalette_data()
{
    QTest::addColumn<QSize>("drawnAt");
    QTest::addColumn<QSize>("shownAt");
    // clang-format off
    QTest::addRow("design_size") << QSize(1024, 768) << QSize(1024, 768);
    QTest::addRow("wide_screen") << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::addRow("narrow_window") << QSize(800, 800) << QSize(800, 800);
    // No tick follows the second resize, so the rings already drawn must themselves be carried
    // over to the new size.
    QTest::addRow("resized_after_drawing") << QSize(1024, 768) << QSize(1920, 1080);
    // clang-format on
}

void AnimationTest::ringsAreOutlinesInThePalette()
{
    QFETCH(QSize, drawnAt);
    QFETCH(QSize, shownAt);
    // Blue is in the high byte and red in the low one, so 0x00FF0000 is blue. Ring n takes entry n
    // % 8: ring 8 starts over with grey, ring 19 gets entry 3.
    const VbColour palette[] = {0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00,
                                0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF};
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    run.screens().window().resize(drawnAt);
    tick(&menu, "Timer1", 20);
    run.screens().window().resize(shownAt);

    const QImage seen = menu.grab().toImage();
    // The sample points are window pixels; they fit the grabbed image only if the screen fills the
    // window and both have the same pixel size.
    QCOMPARE(seen.size(), shownAt);
    for (int ring = 0; ring < 20; ++ring) {
        // Samples the middle of each stroke, ring 5 at radius 150 for example. A stroke reaching
        // 16 units outwards ends ring 4 at 136, clear of that point. A larger ring painted later
        // as a filled disc would cover the smaller ones and fail here.
        const QPoint p = towardsCorner(menu, 30.0 * ring);
        QVERIFY2(pixelAt(seen, p) == palette[ring % 8],
                 qPrintable(QStringLiteral("ring %1 at %2,%3 shows %4")
                                .arg(ring)
                                .arg(p.x())
                                .arg(p.y())
                                .arg(hex(pixelAt(seen, p)))));
    }
    // The outermost ring reaches 16 units beyond its radius of 570, at any scale.
    QCOMPARE(hex(pixelAt(seen, towardsCorner(menu, 584))), hex(palette[19 % 8]));
    QCOMPARE(hex(pixelAt(seen, towardsCorner(menu, 589))), hex(vb::Green));
}

void AnimationTest::erasingLeavesTheScreenGreen_data()
{
    QTest::addColumn<QSize>("ringsAt");
    QTest::addColumn<QSize>("erasedAt");
    // clang-format off
    QTest::addRow("design_size") << QSize(1024, 768) << QSize(1024, 768);
    QTest::addRow("wide_screen") << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::addRow("odd_size") << QSize(1277, 913) << QSize(1277, 913);
    QTest::addRow("resized_between") << QSize(1024, 768) << QSize(1366, 768);
    // clang-format on
}

void AnimationTest::erasingLeavesTheScreenGreen()
{
    QFETCH(QSize, ringsAt);
    QFETCH(QSize, erasedAt);
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    run.screens().window().resize(ringsAt);
    tick(&menu, "Timer1", 20);
    run.screens().window().resize(erasedAt);
    // The outermost ring goes last, so after 19 ticks it must still be there. Without this check,
    // a canvas that never held rings would pass the final comparison.
    tick(&menu, "Timer2", 19);
    const QImage halfway = canvasOf(menu).image();
    QVERIFY(pixelAt(halfway, towardsCorner(menu, 570)) != vb::Green);
    tick(&menu, "Timer2");

    // A canvas left at 1024 × 768 could be green throughout and still not cover a window 1366
    // wide, so the size is checked before the colours.
    QCOMPARE(canvasOf(menu).image().size(), erasedAt);
    QCOMPARE(notGreen(canvasOf(menu).image()), QString());
}

void AnimationTest::screenShowsItsImageWhileErasing_data()
{
    QTest::addColumn<int>("erased");
    // clang-format off
    QTest::addRow("none_erased") << 0;
    QTest::addRow("first_erased") << 1;
    QTest::addRow("half_erased") << 10;
    QTest::addRow("all_but_the_last") << 19;
    QTest::addRow("all_erased") << 20;
    // clang-format on
}

// What the screen shows of its persistent image, ring by ring, as the erasing
// circles go over it: nothing may be left out before every ring is gone.
void AnimationTest::screenShowsItsImageWhileErasing()
{
    QFETCH(int, erased);
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    tick(&menu, "Timer1", 20);
    tick(&menu, "Timer2", erased);

    const QImage seen = menu.grab().toImage();
    // Comparing the screen with its own image needs no expected colours, so the same loop serves
    // erased and remaining rings.
    const QImage drawn = canvasOf(menu).image();
    for (int ring = 0; ring < 20; ++ring) {
        const QPoint p = towardsCorner(menu, 30.0 * ring);
        QVERIFY2(pixelAt(seen, p) == pixelAt(drawn, p),
                 qPrintable(QStringLiteral("ring %1 shows %2, drawn %3")
                                .arg(ring)
                                .arg(hex(pixelAt(seen, p)))
                                .arg(hex(pixelAt(drawn, p)))));
    }
}

void AnimationTest::eachStageHandsOnToTheNext_data()
{
    QTest::addColumn<int>("stage");
    // clang-format off
    QTest::addRow("rings") << 0;
    QTest::addRow("erasing") << 1;
    QTest::addRow("slide") << 2;
    QTest::addRow("reveal") << 3;
    // clang-format on
}

void AnimationTest::eachStageHandsOnToTheNext()
{
    QFETCH(int, stage);
    const Stage &own = kStages[stage];
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    playStages(&menu, stage);

    // For the reveal this is a count of 0, so the checks see the stage just as the slide left it.
    tick(&menu, own.timer, own.ticks - 1);
    QCOMPARE(enabledTimers(&menu), QStringList{own.timer});
    QCOMPARE(timerOf(&menu, own.timer)->interval(), own.interval);
    tick(&menu, own.timer);
    if (stage + 1 < int(std::size(kStages))) {
        const Stage &next = kStages[stage + 1];
        QCOMPARE(enabledTimers(&menu), QStringList{next.timer});
        QCOMPARE(timerOf(&menu, next.timer)->interval(), next.interval);
    } else {
        QCOMPARE(enabledTimers(&menu), QStringList{});
    }
}

void AnimationTest::titleWordsSlideInAndBounce()
{
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    playStages(&menu, 2);
    QVERIFY(shown(control(&menu, "Label3")));
    QVERIFY(shown(control(&menu, "Label5")));
    QCOMPARE(leftUnits(menu, "Label3"), 1000);
    QCOMPARE(leftUnits(menu, "Label5"), -280);

    for (int k = 1; k <= 260; ++k) {
        tick(&menu, "Timer3");
        // Both words move 5 units a tick and turn after tick 200. Label3 goes from 1000 to 0 and
        // back to 5 × 60 = 300; Label5 from -280 to 720 and back to 420. At k = 200 both branches
        // of each formula agree, so the turn has no jump.
        const int word1 = k <= 200 ? 1000 - 5 * k : 5 * (k - 200);
        const int word2 = k <= 200 ? -280 + 5 * k : 720 - 5 * (k - 200);
        QVERIFY2(leftUnits(menu, "Label3") == word1 && leftUnits(menu, "Label5") == word2,
                 qPrintable(QStringLiteral("tick %1: %2 and %3")
                                .arg(k)
                                .arg(leftUnits(menu, "Label3"))
                                .arg(leftUnits(menu, "Label5"))));
        QCOMPARE(topUnits(menu, "Label3"), 256);
        QCOMPARE(topUnits(menu, "Label5"), 368);
    }
    tick(&menu, "Timer4");
    QCOMPARE(leftUnits(menu, "Label3"), 300);
    QCOMPARE(leftUnits(menu, "Label5"), 420);
}

void AnimationTest::menuAppearsWhenTheSlideEnds()
{
    Run run(Run::BeforeAnimation);
    Form1 &menu = screenOf<Form1>(run);
    for (int stage = 0; stage < 3; ++stage) {
        const int ticks = kStages[stage].ticks - (stage == 2 ? 1 : 0);
        for (int i = 0; i < ticks; ++i) {
            tick(&menu, kStages[stage].timer);
            QCOMPARE(shownButtons(&menu), QStringList{});
        }
    }
    QVERIFY(noneShown(&menu, kTitleBlockAndMenu));

    tick(&menu, "Timer3");
    QVERIFY(allShown(&menu, kTitleBlockAndMenu));
    QVERIFY(!control(&menu, Menu::firstTask)->isEnabled());
    QVERIFY(allShown(&menu, {"Label3", "Label5"}));
    QVERIFY(noneShown(&menu, kDefinitionsAndCredit));

    tick(&menu, "Timer4");
    QVERIFY(noneShown(&menu, {"Label3", "Label5"}));
    QVERIFY(allShown(&menu, kDefinitionsAndCredit));
    QVERIFY(allShown(&menu, kTitleBlockAndMenu));
}

void AnimationTest::returningDoesNotReplay()
{
    // Built without BeforeAnimation, because this test needs a menu whose buttons can already be
    // clicked.
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    lessonmap::chooseMode(run, lessonmap::Mode::Testing);
    click(control<QPushButton>(&menu, lessonmap::Menu::results));
    QCOMPARE(run.front()->objectName(), QString(lessonmap::Results::screen));
    click(control<QPushButton>(&screenOf<Form6>(run), lessonmap::Results::back));
    // Compares addresses: the same Form1 object must come back, as a newly loaded one would start
    // its rings again.
    QCOMPARE(run.front(), &menu);

    QCOMPARE(enabledTimers(&menu), QStringList{});
    QVERIFY(noneShown(&menu, {"Label3", "Label5"}));
    QVERIFY(allShown(&menu, kDefinitionsAndCredit + kTitleBlockAndMenu));
    // The canvas must outlast the visit to the other screen, still in its erased state.
    QVERIFY(!canvasOf(menu).image().isNull());
    QCOMPARE(notGreen(canvasOf(menu).image()), QString());
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"

// Drives the program, started exactly as main() starts it, through every way
// out of the menu and back and every marking button, in a real window. Each
// button is pressed, held a moment as a hand holds it, and let go; the driver
// prints how long the pressed button took to reach the display, and how long
// the frame that answers the click (what letting go changes) took from the release:
//   down <TAB> what was pressed <TAB> milliseconds
//   press <TAB> what was pressed <TAB> milliseconds
// and, at the end, with every screen made and shown, the peak memory.
//
// The opening animation plays on its real timers, as a pupil waits it out
// (the program readies its screens' fonts while it plays), and the driver
// reports how long each of its stages took:
//   stage <TAB> number <TAB> milliseconds
// Every other timer runs for real too. Presses are real mouse events handed to the window the way
// the window system hands them over, and the clock stops when the frame that
// answers them has reached the display (see FrameProbe).
//
// Usage: lesson-driver [--testing] [--rounds N]

#include "app/Form1.h"
#include "app/Program.h"
#include "app/Screens.h"
#include "app/Warmup.h"
#include "bench/FrameProbe.h"
#include "ui/DesignScreen.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// A press and the control on the screen it leads to whose painting shows its
// answer; none means the whole screen, for the ways from screen to screen.
struct Way {
    const char *from;
    const char *button;
    const char *to;
    const char *answer = nullptr;
};

// Out of the menu to every screen, and back.
constexpr Way kMenuWays[] = {
    {"Form1", "Command1", "Form5"}, {"Form5", "Command2", "Form1"}, {"Form1", "Command6", "Form5"},
    {"Form5", "Command2", "Form1"}, {"Form1", "Command4", "Form3"}, {"Form3", "Command3", "Form1"},
    {"Form1", "Command5", "Form2"}, {"Form2", "Command2", "Form1"}, {"Form1", "Command7", "Form4"},
    {"Form4", "Command1", "Form1"}, {"Form1", "Command8", "Form6"}, {"Form6", "Command2", "Form1"},
};

// The lesson in its order: each marking button, whose answer shows in the way
// on that it enables (the grade on the results screen), then that way on.
constexpr Way kLessonWays[] = {
    {"Form1", "Command1", "Form5"}, {"Form5", "Command1", "Form5", "Command3"},
    {"Form5", "Command3", "Form3"}, {"Form3", "Command2", "Form3", "Command1"},
    {"Form3", "Command1", "Form2"}, {"Form2", "Command3", "Form2", "Command1"},
    {"Form2", "Command1", "Form4"}, {"Form4", "Command2", "Form4", "Command3"},
    {"Form4", "Command3", "Form6"}, {"Form6", "Command4", "Form6", "Label33"},
    {"Form6", "Command2", "Form1"},
};

// The mode buttons answer with the mode's name under them.
constexpr Way kLearning{"Form1", "Command11", "Form1", "Label7"};
constexpr Way kTesting{"Form1", "Command12", "Form1", "Label7"};

[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// Lets the event loop run for a while, real timers included.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class Driver
{
public:
    Driver(ScreenStack &window, FrameProbe &probe) : window_(window), probe_(probe) {}

    void waitForFullScreen()
    {
        QElapsedTimer waited;
        waited.start();
        while (window_.size() != window_.screen()->size()) {
            if (waited.elapsed() > 5000)
                fail(QStringLiteral("the window never filled the screen"));
            runFor(10);
        }
        probe_.expect();
        window_.update();
        if (!probe_.wait())
            fail(QStringLiteral("the full-screen window never painted"));
    }

    // From now on, notes when each of the opening animation's timers ticks,
    // and when the program has readied its screens' fonts.
    void watchOpening(Screens &screens)
    {
        if (auto *warmup = screens.findChild<Warmup *>())
            QObject::connect(warmup, &Warmup::finished, warmup, [this] { warmedAt_ = monotonicNs(); });
        const Form1::Stages &stages = static_cast<Form1 &>(screens.screen(ScreenId::Start)).openingStages();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            Timer *timer = stages[i];
            QObject::connect(timer, &QTimer::timeout, timer, [this, i] {
                const std::int64_t now = monotonicNs();
                if (!firstTick_[i])
                    firstTick_[i] = now;
                lastTick_[i] = now;
            });
        }
        stageTimers_ = stages;
    }

    // Waits for the animation's last tick and reports the length of each stage:
    // the first from its first tick to its last (19 intervals), every other one
    // from the last tick of the stage before to its own last tick.
    void waitForOpening()
    {
        QElapsedTimer waited;
        waited.start();
        auto playing = [this] {
            return std::any_of(stageTimers_.begin(), stageTimers_.end(),
                               [](const Timer *t) { return t->isEnabled(); });
        };
        while (playing()) {
            if (waited.elapsed() > 30'000)
                fail(QStringLiteral("the opening animation does not end"));
            runFor(50);
        }
        for (std::size_t i = 0; i < lastTick_.size(); ++i) {
            const std::int64_t from = i == 0 ? firstTick_[0] : lastTick_[i - 1];
            std::printf("stage\t%zu\t%.3f\n", i + 1, double(lastTick_[i] - from) / 1e6);
        }
        // From the first tick; none when the fonts were not ready by the animation's end.
        if (warmedAt_)
            std::printf("warmed\tfonts ready\t%.3f\n", double(warmedAt_ - firstTick_[0]) / 1e6);
        runFor(200);
    }

    void press(const Way &way)
    {
        QPushButton *button = screen(way.from).findChild<QPushButton *>(QLatin1String(way.button));
        if (window_.front() != &screen(way.from) || !button || !button->isVisible() || !button->isEnabled())
            fail(
                QStringLiteral("%1 %2 cannot be pressed").arg(QLatin1String(way.from), QLatin1String(way.button)));
        const QStringList before = screenNames();

        // Whatever the last press left to do (a stopwatch tick, a late update) is
        // done before the clock starts.
        runFor(30);
        // A hand presses, sees the button go down, holds it a moment and lets
        // go: the press is answered by the pressed button, the release (the
        // click) by what it changes, on the screen it leads to (which the
        // release may be about to make). Each is timed to its own frame.
        const QPoint at = button->mapTo(&window_, button->rect().center());
        probe_.expect([button](const QWidget *painted) { return painted == button; });
        const std::int64_t pressedAt = monotonicNs();
        QTest::mousePress(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (!probe_.wait())
            fail(QStringLiteral("%1 %2 never looked pressed")
                     .arg(QLatin1String(way.from), QLatin1String(way.button)));
        const double downMs = double(probe_.presentedAt() - pressedAt) / 1e6;
        runFor(kHoldMs);
        probe_.expect([&way](const QWidget *painted) { return shows(way, painted); });
        const std::int64_t releasedAt = monotonicNs();
        QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (!probe_.wait())
            fail(QStringLiteral("no frame after %1 %2").arg(QLatin1String(way.from), QLatin1String(way.button)));
        const double ms = double(probe_.presentedAt() - releasedAt) / 1e6;

        if (!window_.front() || window_.front()->objectName() != QLatin1String(way.to))
            fail(QStringLiteral("%1 %2 did not lead to %3")
                     .arg(QLatin1String(way.from), QLatin1String(way.button), QLatin1String(way.to)));
        QString what = QStringLiteral("%1 \"%2\"").arg(QLatin1String(way.from), button->text().trimmed());
        if (qstrcmp(way.from, way.to) != 0)
            what += QStringLiteral(" → %1").arg(QLatin1String(way.to));
        QStringList made = screenNames();
        for (const QString &name : before)
            made.removeOne(name);
        if (!made.isEmpty())
            what += QStringLiteral(", makes %1").arg(made.join(QStringLiteral(", ")));
        std::printf("down\t%s\t%.3f\n", qPrintable(what), downMs);
        std::printf("press\t%s\t%.3f\n", qPrintable(what), ms);
    }

    void pressUnmeasured(const char *from, const char *buttonName)
    {
        auto *button = screen(from).findChild<QPushButton *>(QLatin1String(buttonName));
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&window_, button->rect().center()));
    }

private:
    // Whether painting this widget shows the answer to the way's press.
    static bool shows(const Way &way, const QWidget *painted)
    {
        for (const QWidget *w = painted; w; w = w->parentWidget()) {
            if (!way.answer && qobject_cast<const DesignScreen *>(w))
                return w->objectName() == QLatin1String(way.to);
            if (way.answer && w->objectName() == QLatin1String(way.answer))
                return w->parentWidget() && w->parentWidget()->objectName() == QLatin1String(way.to);
        }
        return false;
    }

    DesignScreen &screen(const char *name)
    {
        auto *found = window_.findChild<DesignScreen *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!found)
            fail(QStringLiteral("no screen %1").arg(QLatin1String(name)));
        return *found;
    }

    QStringList screenNames() const
    {
        QStringList names;
        for (const DesignScreen *s : window_.findChildren<DesignScreen *>(Qt::FindDirectChildrenOnly))
            names.append(s->objectName());
        return names;
    }

    // How long a hand holds a button down, about the shortest click a person makes.
    static constexpr int kHoldMs = 60;

    ScreenStack &window_;
    FrameProbe &probe_;
    Form1::Stages stageTimers_{};
    std::array<std::int64_t, OpeningAnimation::kStageCount> firstTick_{};
    std::array<std::int64_t, OpeningAnimation::kStageCount> lastTick_{};
    std::int64_t warmedAt_ = 0;
};

void drive(Screens &screens, FrameProbe &probe, bool learning, int rounds)
{
    Driver driver(screens.window(), probe);
    driver.watchOpening(screens);
    driver.waitForFullScreen();
    driver.waitForOpening();
    if (learning) {
        driver.press(kLearning);
        for (int round = 0; round < rounds; ++round) {
            for (const Way &way : kMenuWays)
                driver.press(way);
        }
    } else {
        driver.press(kTesting);
        // Each exercise screen is made when it is first opened.
        for (const Way &way : kMenuWays)
            driver.press(way);
    }
    for (const Way &way : kLessonWays)
        driver.press(way);
    std::printf("memory_peak_kib\t%lld\n", static_cast<long long>(peakMemoryKib()));
    std::fflush(stdout);
    driver.pressUnmeasured("Form1", "Command2");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool learning = !args.contains(QStringLiteral("--testing"));
    const qsizetype roundsAt = args.indexOf(QStringLiteral("--rounds"));
    const int rounds = roundsAt > 0 ? args.value(roundsAt + 1).toInt() : 3;

    FrameProbe probe;
    const std::unique_ptr<Screens> screens = startProgram(app);
    int failed = 0;
    QTimer::singleShot(0, &app, [&] {
        try {
            drive(*screens, probe, learning, rounds);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "lesson-driver: %s\n", e.what());
            failed = 1;
            QCoreApplication::exit(1);
        }
    });
    const int code = app.exec();
    return failed ? 1 : code;
}

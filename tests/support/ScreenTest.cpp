#include "support/ScreenTest.h"

#include "support/LessonMap.h"

#include "app/Form1.h"
#include "exercises/matching/Form5.h"
#include "frame/ExerciseScreen.h"
#include "ui/ClassicLook.h"
#include "ui/MadeAhead.h"
#include "ui/PersistentCanvas.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QApplication>

Run::Run(Start start, Ticks ticks)
{
    Timer::setTicksByHand(ticks == ByHand);
    ui::applyClassicLook();
    MadeAhead::clear();
    screens_ = std::make_unique<Screens>();
    screens_->window().resize(kDesignWidthPx, kDesignHeightPx);
    screens_->show(ScreenId::Start);
    screens_->window().show();
    if (start == AtMenu)
        playOpening();
}

Run::~Run() = default;

void Run::playOpening()
{
    constexpr int kEnoughTicks = 1000;
    for (Timer *stage : screenOf<Form1>(*this).openingStages()) {
        for (int i = 0; stage->isEnabled() && i < kEnoughTicks; ++i)
            stage->tick();
        if (stage->isEnabled())
            qWarning("the opening animation does not end at %s", qPrintable(stage->objectName()));
    }
}

DesignScreen *Run::front() const
{
    return screens_->window().front();
}

void click(QWidget *w)
{
    // A failed check leaves this function only; the calling test goes on.
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QList<DesignScreen *> everyScreenAt(Run &run, QSize window)
{
    DesignScreen &menu = run.screens().screen(ScreenId::Start);
    run.screens().window().resize(window);
    if (!QTest::qWaitFor([&] { return menu.size() == window; }))
        qWarning("the window never took the size %dx%d", window.width(), window.height());
    lessonmap::chooseMode(run, lessonmap::Mode::Learning);
    QList<DesignScreen *> screens;
    for (const ScreenId id : kEveryScreen) {
        DesignScreen &screen = run.screens().screen(id);
        screen.resize(window);
        screens.append(&screen);
    }
    return screens;
}

void clickAt(QWidget *screen, QPoint pos)
{
    QWidget *target = screen->childAt(pos);
    // Bare ground has no child at the point, so the screen itself gets the click.
    if (!target)
        target = screen;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(screen, pos));
}

const PersistentCanvas &canvasOf(Form1 &menu)
{
    if (auto *canvas = menu.findChild<PersistentCanvas *>(QString(), Qt::FindDirectChildrenOnly))
        return *canvas;
    QTest::qFail("the start screen has no drawing surface", __FILE__, __LINE__);
    return *new PersistentCanvas(menu);
}

Timer *timerOf(QWidget *screen, const QString &name)
{
    if (auto *timer = screen->findChild<Timer *>(name, Qt::FindDirectChildrenOnly))
        return timer;
    QTest::qFail(qPrintable(QStringLiteral("no timer %1 on %2").arg(name, screen->objectName())), __FILE__,
                 __LINE__);
    return new Timer("", 1000, screen); // disabled, so it never ticks
}

void tick(QWidget *screen, const QString &timerName, int n)
{
    Timer *timer = timerOf(screen, timerName);
    for (int i = 0; i < n; ++i)
        timer->tick();
}

bool shown(const QWidget *w)
{
    // Asks about explicit hiding at each level up to the screen, since isVisible() would be false
    // for everything on a screen behind. Null, or a widget outside any screen, counts as not
    // shown.
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const DesignScreen *>(w))
            return true;
        if (w->isHidden())
            return false;
    }
    return false;
}

DesignScreen &screenNamed(Screens &s, const QString &name)
{
    if (const std::optional<ScreenId> id = Screens::identityOf(name))
        return s.screen(*id);
    QTest::qFail(qPrintable(QStringLiteral("no screen %1").arg(name)), __FILE__, __LINE__);
    return s.screen(ScreenId::Start);
}

ExerciseScreen &exerciseNamed(Screens &s, const QString &name)
{
    if (auto *exercise = qobject_cast<ExerciseScreen *>(&screenNamed(s, name)))
        return *exercise;
    QTest::qFail(qPrintable(QStringLiteral("%1 is no exercise screen").arg(name)), __FILE__, __LINE__);
    return screenOf<Form5>(s);
}

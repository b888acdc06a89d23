#pragma once

#include "support/Locales.h"

#include "app/Screens.h"
#include "ui/DesignScreen.h"

#include <QTest>
#include <QWidget>

#include <memory>
#include <type_traits>

class Form1;

// A run of the program for one test: its own screens and results store, in a
// 1024×768 window, with timers that tick only when the test says so (or, for
// the few tests that watch the real clock, with timers that run). The start
// screen's opening animation is ticked through unless the test wants to watch it.
class Run
{
public:
    enum Start { AtMenu, BeforeAnimation };
    enum Ticks { ByHand, RealTime };
    explicit Run(Start start = AtMenu, Ticks ticks = ByHand);
    ~Run();

    Screens &screens() { return *screens_; }
    Module1 &results() { return screens_->results(); }

    // The front screen of the window.
    DesignScreen *front() const;

private:
    void playOpening();

    std::unique_ptr<Screens> screens_;
};

Q_DECLARE_METATYPE(ScreenId)

// A screen's identity by its type: each screen's class is named after its design name.
template <class Form> ScreenId screenIdOf()
{
    const QString name = QString::fromLatin1(Form::staticMetaObject.className());
    for (const ScreenId id : kEveryScreen) {
        if (Screens::designNameOf(id) == name)
            return id;
    }
    QTest::qFail(qPrintable(QStringLiteral("no screen is named %1").arg(name)), __FILE__, __LINE__);
    return ScreenId::Start;
}

// A screen by its type; creates it, as any reference does.
template <class Form> Form &screenOf(Screens &screens)
{
    return static_cast<Form &>(screens.screen(screenIdOf<Form>()));
}
template <class Form> Form &screenOf(Run &run)
{
    return screenOf<Form>(run.screens());
}

// A screen by its design name ("Form1".."Form6"), looked up in the program's own
// registry; creates it, as any reference does. An unknown name fails the test.
DesignScreen &screenNamed(Screens &screens, const QString &name);
// One of the four exercise screens by its design name.
class ExerciseScreen;
ExerciseScreen &exerciseNamed(Screens &screens, const QString &name);

// A control of a screen by its design name. A missing one fails the test with
// its name; the test then goes on with a hidden stand-in rather than crash, so
// the failure names the control instead of ending the whole test program.
template <class W = QWidget> W *control(QWidget *screen, const QString &name)
{
    if (W *w = screen->findChild<W *>(name))
        return w;
    QTest::qFail(qPrintable(QStringLiteral("no control %1 on %2").arg(name, screen->objectName())), __FILE__,
                 __LINE__);
    if constexpr (std::is_default_constructible_v<W>) {
        auto *standIn = new W;
        standIn->setParent(screen);
        if constexpr (std::is_base_of_v<QWidget, W>)
            standIn->hide();
        return standIn;
    } else {
        return nullptr;
    }
}

// The start screen's drawing surface, where the opening animation draws its rings.
class PersistentCanvas;
const PersistentCanvas &canvasOf(Form1 &menu);

// A timer of a screen by its design name. A missing one fails the test, which
// goes on with a stand-in that never ticks.
class Timer;
Timer *timerOf(QWidget *screen, const QString &name);

// A left click in the middle of a control, as the mouse would give it.
void click(QWidget *w);
// A left click at a point of the screen: it reaches whatever lies on top there.
void clickAt(QWidget *screen, QPoint pos);
// Ticks a screen's timer n times.
void tick(QWidget *screen, const QString &timerName, int n = 1);

// Every screen of a run in a window of this size, all made by "Навчання",
// the start screen first.
QList<DesignScreen *> everyScreenAt(Run &run, QSize window);

// Whether a control would be seen on its screen (ignoring which screen is in front).
bool shown(const QWidget *w);

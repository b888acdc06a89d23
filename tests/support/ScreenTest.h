#pragma once

#include "app/Screens.h"
#include "ui/DesignScreen.h"

#include <QLocale>
#include <QTest>
#include <QWidget>

#include <memory>

// A run of the program for one test: its own screens and results store, in a
// 1024×768 window, with timers that tick only when the test says so. The start
// screen's opening animation is ticked through unless the test wants to watch it.
class Run
{
public:
    enum Start { AtMenu, BeforeAnimation };
    explicit Run(Start start = AtMenu);
    ~Run();

    Screens &screens() { return *screens_; }
    Module1 &results() { return screens_->results(); }

    // The front screen of the window.
    DesignScreen *front() const;

private:
    void playOpening();

    std::unique_ptr<Screens> screens_;
};

// A screen by its design name ("Form1".."Form6"); creates it, as any reference does.
DesignScreen &screenNamed(Screens &screens, const QString &name);
// One of the four exercise screens by its design name.
class ExerciseScreen;
ExerciseScreen &exerciseNamed(Screens &screens, const QString &name);

// A control of a screen by its design name; fails the test when it is missing.
template <class W = QWidget> W *control(QWidget *screen, const QString &name)
{
    W *w = screen->findChild<W *>(name);
    if (!w)
        qWarning("no control %s on %s", qPrintable(name), qPrintable(screen->objectName()));
    return w;
}

// A left click in the middle of a control, as the mouse would give it.
void click(QWidget *w);
// A left click at a point of the screen: it reaches whatever lies on top there.
void clickAt(QWidget *screen, QPoint pos);
// Ticks a screen's timer n times.
void tick(QWidget *screen, const QString &timerName, int n = 1);

// Whether a control would be seen on its screen (ignoring which screen is in front).
bool shown(const QWidget *w);

// Runs the enclosed lines with a decimal comma or a decimal point.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

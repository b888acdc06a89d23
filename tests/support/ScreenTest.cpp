#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"
#include "ui/ClassicLook.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QApplication>

Run::Run(Start start, Ticks ticks)
{
    Timer::setTicksByHand(ticks == ByHand);
    applyClassicLook();
    screens_ = std::make_unique<Screens>();
    screens_->window().resize(kDesignWidthPx, kDesignHeightPx);
    screens_->show(screens_->form1());
    screens_->window().show();
    if (start == AtMenu)
        playOpening();
}

Run::~Run() = default;

void Run::playOpening()
{
    constexpr int kEnoughTicks = 1000;
    for (const char *name : {"Timer1", "Timer2", "Timer3", "Timer4"}) {
        auto *timer = screens_->form1().findChild<Timer *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        for (int i = 0; timer && timer->isEnabled() && i < kEnoughTicks; ++i)
            timer->tick();
        if (!timer || timer->isEnabled())
            qWarning("the opening animation does not end at %s", name);
    }
}

DesignScreen *Run::front() const
{
    return screens_->window().front();
}

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void clickAt(QWidget *screen, QPoint pos)
{
    QWidget *target = screen->childAt(pos);
    if (!target)
        target = screen;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(screen, pos));
}

void tick(QWidget *screen, const QString &timerName, int n)
{
    auto *timer = screen->findChild<Timer *>(timerName, Qt::FindDirectChildrenOnly);
    QVERIFY2(timer, qPrintable(timerName));
    for (int i = 0; i < n; ++i)
        timer->tick();
}

bool shown(const QWidget *w)
{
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
    if (name == QLatin1String("Form1"))
        return s.form1();
    if (name == QLatin1String("Form6"))
        return s.form6();
    return exerciseNamed(s, name);
}

ExerciseScreen &exerciseNamed(Screens &s, const QString &name)
{
    if (name == QLatin1String("Form2"))
        return s.form2();
    if (name == QLatin1String("Form3"))
        return s.form3();
    if (name == QLatin1String("Form4"))
        return s.form4();
    if (name != QLatin1String("Form5"))
        QTest::qFail(qPrintable(QStringLiteral("no exercise screen %1").arg(name)), __FILE__, __LINE__);
    return s.form5();
}

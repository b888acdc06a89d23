/*
 * Counts the time spent on a screen and shows it as red minutes and seconds with a blinking colon.
 * Each timeout of Timer1 runs tick(), which advances the counter and then copies it into the
 * labels, so the display changes only on a tick.
 */
#include "frame/Stopwatch.h"

#include "app/NumberFormat.h"
#include "ui/DesignScreen.h"
#include "ui/Timer.h"

#include <QLabel>

Stopwatch::Stopwatch(DesignScreen *screen, const StopwatchLayout &layout) : QObject(screen)
{
    counter_.hour = layout.hour;
    timer_ = new Timer("Timer1", 1000, screen);
    // The digits start out blank; the first tick fills them in.
    minutesLabel_ = screen->addLabel(layout.minutes.name, layout.minutes.rect, layout.digitsFont, {},
                                     layout.minutes.align);
    colonLabel_ = screen->addLabel(layout.colon.name, layout.colon.rect, layout.colonFont, QStringLiteral(":"),
                                   layout.colon.align);
    secondsLabel_ = screen->addLabel(layout.seconds.name, layout.seconds.rect, layout.digitsFont, {},
                                     layout.seconds.align);
    for (QLabel *label : {minutesLabel_, colonLabel_, secondsLabel_}) {
        label->setWordWrap(false);
        vb::setTextColour(label, vb::Red);
    }
    connect(timer_, &QTimer::timeout, this, &Stopwatch::tick);
}

void Stopwatch::start()
{
    timer_->setEnabled(true);
}
void Stopwatch::stop()
{
    timer_->setEnabled(false);
}
bool Stopwatch::isRunning() const
{
    return timer_->isEnabled();
}

void Stopwatch::zero()
{
    // Only the counter is cleared: the labels keep the old time until the next tick, which shows
    // 00:01.
    counter_.seconds = 0;
    counter_.minutes = 0;
}

void Stopwatch::tick()
{
    counter_.tick();
    secondsLabel_->setText(numfmt::twoDigits(counter_.seconds));
    minutesLabel_->setText(numfmt::twoDigits(counter_.minutes));
    colonLabel_->setVisible(counter_.colonVisible);
}

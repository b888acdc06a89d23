/*
 * Starts and stops real ticks from the enabled flag and the shared by-hand switch; tick() obeys
 * the flag alone.
 */
#include "ui/Timer.h"

Timer::Timer(const char *name, int intervalMs, QObject *parent) : QTimer(parent)
{
    setObjectName(QString::fromLatin1(name));
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    // Enabling again while running restarts the interval.
    if (on && !ticksByHand_)
        start();
    else
        stop();
}

void Timer::setIntervalMs(int ms)
{
    setInterval(ms);
    if (enabled_ && !ticksByHand_)
        start();
}

void Timer::tick()
{
    if (enabled_)
        QMetaObject::invokeMethod(this, "timeout", Qt::DirectConnection);
}

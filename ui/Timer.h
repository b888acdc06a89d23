#pragma once

#include <QTimer>

// A timer as the design has it: an interval and an Enabled flag. Ticks are
// precise (a coarse timer drifts by several percent). Tests switch real ticks
// off and deliver them one by one with tick().
class Timer : public QTimer
{
    Q_OBJECT
public:
    Timer(const char *name, int intervalMs, QObject *parent);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setIntervalMs(int ms);

    // Runs one tick now, as if the interval had passed; nothing while disabled.
    void tick();

    static void setTicksByHand(bool byHand) { ticksByHand_ = byHand; }

private:
    bool enabled_ = false;
    static inline bool ticksByHand_ = false;
};

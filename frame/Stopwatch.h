#pragma once

#include "frame/StopwatchCounter.h"
#include "ui/DesignScreen.h"

#include <QObject>

class QLabel;
class Timer;

// Where a screen shows its stopwatch: minutes, the blinking colon, seconds.
struct StopwatchLayout {
    struct Label {
        const char *name;
        TwipRect rect;
        Qt::Alignment align = kCentred;
    };
    Label minutes;
    Label colon;
    Label seconds;
    DesignFont digitsFont;
    DesignFont colonFont;
    StopwatchCounter::Hour hour;
};

// How long the pupil has been on an exercise screen, counted by its Timer1
// from the screen's creation until "Готово" stops it.
class Stopwatch : public QObject
{
    Q_OBJECT
public:
    Stopwatch(DesignScreen *screen, const StopwatchLayout &layout);

    void start();
    void stop();
    bool isRunning() const;
    void zero();

    std::uint8_t minutes() const { return counter_.minutes; }
    std::uint8_t seconds() const { return counter_.seconds; }
    Timer *timer() const { return timer_; }

private:
    void tick();

    StopwatchCounter counter_;
    Timer *timer_;
    QLabel *minutesLabel_;
    QLabel *colonLabel_;
    QLabel *secondsLabel_;
};

#pragma once

#include "app/ScreenId.h"
#include "ui/GlyphWarmup.h"
#include "ui/TextBoxStock.h"
#include "ui/TextPicture.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

class Screens;
class Timer;

// While the opening animation plays, readies the fonts and glyphs that the
// screens not made yet will draw, so that their first showing finds them
// loaded. The animation idles for most of its first two stages (a tick every
// 100 ms, then every 50 ms): after each tick of a stage with room one slice of
// a few milliseconds runs, far less than the time to the next tick. Nothing is
// done while a stage runs whose ticks come closer than kRoomMs (the slide's,
// every 5 ms); what is left then is finished after the last tick, between
// other events.
//
// What to ready is read off the screens themselves (Screens::designOf()),
// one screen per slice, in the order "Навчання" makes them, whose copies also
// lay out ahead the lines their texts will take; the screens are still made
// only when first referred to. The start screen, already there, is read as it
// stands, for the controls its menu will show. Once every screen is read, one
// slice makes the text boxes they will take (TextBoxStock), the next draw
// their texts, and the last make the pictures of their large texts
// (TextPicture::makeAhead), the start screen's first.
class Warmup : public QObject
{
    Q_OBJECT
public:
    // Follows the start screen's animation timers; `screens` owns the warm-up.
    explicit Warmup(Screens &screens);

    bool done() const { return toRead_.empty() && boxesMade_ && glyphs_.done() && pictures_.empty(); }
    // The fonts readied so far, each once.
    const std::vector<QFont> &fonts() const { return glyphs_.fonts(); }

    static constexpr double kSliceMs = 6.0;
    // The least time between a stage's ticks that leaves room for a slice.
    static constexpr double kRoomMs = 2 * kSliceMs;

signals:
    // Everything is ready: the last slice has run.
    void finished();

private:
    void afterTick();
    // One slice of the work, now.
    void runSlice();
    bool animationOver() const;
    static bool hasRoom(const Timer &stage);
    // Queues what the screen will draw, in its fonts at the window's scale.
    void read(ScreenId id);
    // Makes queued pictures until `budgetMs` have passed (at least one).
    void makePictures(double budgetMs);

    Screens &screens_;
    std::vector<ScreenId> toRead_;
    GlyphWarmup glyphs_;
    // Each picture with what tells that it is still to come: its screen not
    // made yet, or its control still hidden or disabled.
    struct Picture {
        TextPicture::Order order;
        std::function<bool()> toCome;
    };
    std::deque<Picture> pictures_;
    TextBoxStock boxes_;
    std::vector<std::pair<ScreenId, int>> boxesWanted_; // text boxes of each screen read
    bool boxesMade_ = false;
    std::vector<QPointer<Timer>> stages_; // the animation's timers, in stage order
    bool sliceQueued_ = false;
    bool finished_ = false;
};

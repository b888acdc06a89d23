#pragma once

#include "ui/VbColour.h"

#include <QPoint>

#include <cstdint>

// The counters of the start screen's opening animation and what each tick of
// its timers, one a stage, does with them. Positions and radii are in units of 15 twips.
class OpeningAnimation
{
public:
    // The stages in the order they run, each on a timer of its own.
    enum Stage { Growing, Erasing, Sliding, Revealing, kStageCount };

    static constexpr QPoint kCentre{500, 350};
    static constexpr int kLineWidth = 32; // pixels of the 1024×768 design
    static constexpr int kWord1Start = 1000;
    static constexpr int kWord2Start = -280;

    struct Circle {
        int radius;
        VbColour colour;
    };
    struct Drawing {
        Circle circle;
        bool stageOver; // the stage's timer stops and the next one starts
    };
    struct Slide {
        int word1Left;
        int word2Left;
        bool stageOver;
    };

    // The colours 8..15 of the standard 16-colour palette.
    static VbColour paletteColour(std::uint8_t index);

    void load();
    Drawing growRing();
    Drawing eraseRing();
    Slide slide(int word1Left, int word2Left);

private:
    static constexpr std::int16_t kRadiusStep = 30;
    static constexpr std::int16_t kLastRadius = 600;
    static constexpr std::int16_t kSlideLength = 260;

    std::uint8_t ringColourIndex_ = 0;
    std::int16_t ringRadius_ = 0;
    std::int16_t eraseRadius_ = 0;
    std::int16_t slideStep_ = 0;
    std::int16_t slideTicks_ = 0;
};

/*
 * Each call advances its stage by one tick and sets stageOver when a counter equals its limit; the
 * counters would run on past it, so the caller has to stop the timer then.
 */
#include "app/OpeningAnimation.h"

#include <array>

VbColour OpeningAnimation::paletteColour(std::uint8_t index)
{
    static constexpr std::array<VbColour, 8> kUpperHalf = {
        0x00808080, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFFFF,
    };
    // at() throws outside 8..15, and the index starts at 0, so load() must come before the first
    // growRing().
    return kUpperHalf.at(std::size_t(index - 8));
}

void OpeningAnimation::load()
{
    ringColourIndex_ = 8;
}

OpeningAnimation::Drawing OpeningAnimation::growRing()
{
    const Circle ring{ringRadius_, paletteColour(ringColourIndex_)};
    ringRadius_ = std::int16_t(ringRadius_ + kRadiusStep);
    ++ringColourIndex_;
    if (ringColourIndex_ > 15)
        ringColourIndex_ = 8;
    // The old radius is drawn and the new one tested: 20 ticks draw 0 to 570, and 600 is never
    // drawn.
    return {ring, ringRadius_ == kLastRadius};
}

OpeningAnimation::Drawing OpeningAnimation::eraseRing()
{
    const Circle ring{eraseRadius_, vb::Green};
    eraseRadius_ = std::int16_t(eraseRadius_ + kRadiusStep);
    const bool over = eraseRadius_ == kLastRadius;
    if (over) {
        slideStep_ = 5;
        slideTicks_ = 0;
    }
    return {ring, over};
}

OpeningAnimation::Slide OpeningAnimation::slide(int word1Left, int word2Left)
{
    word1Left -= slideStep_;
    word2Left += slideStep_;
    // From 1000 in steps of 5 the first word reaches exactly 0 on tick 200; the remaining 60 ticks
    // move both words back, to 300 and 420.
    if (word1Left == 0)
        slideStep_ = std::int16_t(-slideStep_);
    ++slideTicks_;
    return {word1Left, word2Left, slideTicks_ == kSlideLength};
}

#pragma once

// Design geometry is written in twips, as the screens were laid out:
// 15 twips make one pixel of the 1024×768 design.
constexpr int kTwipsPerPixel = 15;
constexpr int kDesignWidthPx = 1024;
constexpr int kDesignHeightPx = 768;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool intersects(const TwipRect &o) const
    {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
    constexpr bool operator==(const TwipRect &) const = default;
};

struct TwipSize {
    int width = 0;
    int height = 0;
};

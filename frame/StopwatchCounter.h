#pragma once

#include <cstdint>

// The counting of an exercise's stopwatch, one call per timer tick.
struct StopwatchCounter {
    enum class Hour { Wraps, KeepsCounting };

    Hour hour = Hour::Wraps;
    std::uint8_t seconds = 0;
    std::uint8_t minutes = 0;
    bool colonVisible = true;

    static constexpr std::uint8_t kMaxMinutes = 255;

    void tick()
    {
        ++seconds;
        if (seconds == 60) {
            seconds = 0;
            // Minutes are 8-bit: a screen that keeps counting holds at 255
            // rather than wrap to a smaller time.
            if (minutes < kMaxMinutes)
                ++minutes;
        }
        if (hour == Hour::Wraps && minutes == 60)
            minutes = 0;
        colonVisible = !colonVisible;
    }
};

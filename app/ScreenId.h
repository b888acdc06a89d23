#pragma once

#include <array>

// The six screens of a run, by what each is for. A screen asks for another by
// its identity; the registry (Screens) knows how each is made and named.
enum class ScreenId {
    Start,     // Form1
    Matching,  // Form5
    Crossword, // Form3
    Test,      // Form2
    Problems,  // Form4
    Results,   // Form6
};

// Every screen, in the order of ScreenId; the registry's table follows it.
inline constexpr std::array kEveryScreen = {ScreenId::Start, ScreenId::Matching, ScreenId::Crossword,
                                            ScreenId::Test,  ScreenId::Problems, ScreenId::Results};

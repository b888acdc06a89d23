#pragma once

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

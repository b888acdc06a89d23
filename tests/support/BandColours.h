#pragma once

#include "ui/VbColour.h"

// The colours of the grade's band as the design writes them, &H00BBGGRR&,
// spelled here apart from the program's own so that a wrong one there shows.
inline constexpr VbColour kBlack = 0x00000000;
inline constexpr VbColour kBrown = 0x00004080;
inline constexpr VbColour kRed = 0x000000FF;
inline constexpr VbColour kGreen = 0x0000FF00;

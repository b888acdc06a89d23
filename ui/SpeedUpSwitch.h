#pragma once

namespace ui {

// The speed-ups a run can do without, so that the benchmark can measure what
// each one buys: LESSON_NO_<NAME>=1 in the environment switches it off
// (LESSON_NO_TEXTBOXSTOCK, LESSON_NO_BEVELS, LESSON_NO_TEXTPICTURE,
// LESSON_NO_WARMUP). Each variable is read once, at its first question.
enum class SpeedUp { TextBoxStock, Bevels, TextPicture, Warmup };

bool switchedOff(SpeedUp speedUp);

} // namespace ui

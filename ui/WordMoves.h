#pragma once

class QWidget;

namespace ui {

// Ctrl+Left and Ctrl+Right (with Shift, selecting) move the caret of a one-line
// or a multi-line text box by the words a screen reader is given
// (ui::textSegment): an apostrophe inside a word, as in "комп'ютерна", belongs
// to it, where Qt's own moves stop on both sides of it.
void moveByWholeWords(QWidget *box);

} // namespace ui

#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace ui {

// A stretch of a text, from start up to but not including end; -1, -1 when there is none.
struct TextSegment {
    int start = -1;
    int end = -1;
    bool operator==(const TextSegment &) const = default;
};

enum class Side { Before, At, After };

// The character, word, sentence, line or whole text at, before or after offset, as
// a screen reader asks for it. Offsets run from 0 to the text's length, which is
// the caret's place after the last character: a character there is empty, while a
// word, sentence or line there is the last one. A word is what one Ctrl+Right
// passes over in the program's boxes (ui::moveByWholeWords): a run of letters,
// an apostrophe between letters included, or a run of signs, with the spaces
// after it (as AT-SPI's WORD_START has it, which Orca asks for); a sentence
// takes the spaces after its full stop. Each answer takes one pass over the text.
TextSegment textSegment(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side);

// Where the segments of a kind meet in a text, 0 first and the length last.
QList<int> segmentCuts(const QString &text, QAccessible::TextBoundaryType type);

// The same over segments given by where they meet (0 first, the length last),
// such as the lines a text box has wrapped its text into; a character at the
// end is empty when emptyAtEnd.
TextSegment segmentAmong(const QList<int> &cuts, int offset, Side side, bool emptyAtEnd = false);

} // namespace ui

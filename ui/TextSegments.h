#pragma once

#include <QAccessible>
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
// word, sentence or line there is the last one. A word starts at its first letter
// and takes the gap after it, as a sentence takes the spaces after its full stop
// (what AT-SPI calls WORD_START and SENTENCE_START, what Orca asks for); a gap
// before the first word is a segment of its own. Each answer takes one pass.
TextSegment textSegment(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side);

} // namespace ui

/*
 * Answers a screen reader's questions about a QTextEdit from the box's plain text and its text
 * cursor. Offsets into that plain text serve as document positions too, so they pass between the
 * two unchanged. The text and most segment boundaries are cached against the document's revision,
 * while line boundaries are read from the layout on each request. Caret and selection changes are
 * made on a copy of the text cursor and take effect only when it is handed back with
 * setTextCursor().
 */
#include "ui/MemoAccessible.h"

#include "ui/TextSegments.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Where the lines begin as the box has wrapped them, and the end of the text.
QList<int> lineStarts(const QTextDocument *document, int length)
{
    // The list only grows: comparing with the last entry drops the first line's repeated 0, and
    // the upper bound leaves the end to the last step. "hello world" wrapped after the space has
    // lines at 0 and 6 and gives 0, 6, 11; empty text gives just 0.
    QList<int> at{0};
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int lines = layout ? layout->lineCount() : 0;
        for (int i = 0; i < lines; ++i) {
            const int start = block.position() + layout->lineAt(i).textStart();
            if (start > at.back() && start < length)
                at.push_back(start);
        }
        // A block whose layout has no lines still counts as one line, from its own position.
        if (lines == 0 && block.position() > at.back() && block.position() < length)
            at.push_back(block.position());
    }
    if (length > at.back())
        at.push_back(length);
    return at;
}

} // namespace

MemoAccessible::MemoAccessible(QTextEdit *memo) : TextAccessible(memo, QAccessible::EditableText)
{}

QTextEdit *MemoAccessible::memo() const
{
    return static_cast<QTextEdit *>(object());
}

QString MemoAccessible::readable() const
{
    // The first call fills the cache, as revision_ starts at -1. The boundaries must go together
    // with the text they were computed from.
    if (memo()->document()->revision() != revision_) {
        revision_ = memo()->document()->revision();
        plain_ = memo()->toPlainText();
        cuts_.clear();
    }
    return plain_;
}

const QList<int> &MemoAccessible::cutsOf(QAccessible::TextBoundaryType type) const
{
    // Must come before the lookup, because readable() empties cuts_ when the document has changed.
    // The reference returned points into cuts_, so it holds only until the next insertion or
    // clearing.
    const QString all = readable();
    auto found = cuts_.find(int(type));
    if (found == cuts_.end())
        found = cuts_.insert(int(type), ui::segmentCuts(all, type));
    return *found;
}

QString MemoAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return readable();
    return QAccessibleWidget::text(t);
}

void MemoAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!memo()->isReadOnly())
        memo()->setPlainText(text);
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (memo()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

std::pair<int, int> MemoAccessible::selected() const
{
    const QTextCursor cursor = memo()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void MemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = memo()->textCursor();
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    QTextCursor cursor = memo()->textCursor();
    // The start becomes the anchor and the end the caret. QTextCursor refuses a position outside
    // the document and stays where it was, hence the clamping: with 10 characters, -3 to 50
    // selects 0 to 10.
    cursor.setPosition(std::clamp(startOffset, 0, length));
    cursor.setPosition(std::clamp(endOffset, 0, length), QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int MemoAccessible::cursorPosition() const
{
    return memo()->textCursor().position();
}

void MemoAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    memo()->setTextCursor(cursor);
}

ui::TextSegment MemoAccessible::segmentOf(const QString &all, int offset, QAccessible::TextBoundaryType type,
                                          ui::Side side) const
{
    if (type == QAccessible::NoBoundary)
        return ui::textSegment(all, offset, type, side);
    // Lines follow the box's width, so they are found afresh each time.
    if (type == QAccessible::LineBoundary)
        return ui::segmentAmong(lineStarts(memo()->document(), int(all.size())), offset, side);
    return ui::segmentAmong(cutsOf(type), offset, side, type == QAccessible::CharBoundary);
}

QRect MemoAccessible::characterRect(int offset) const
{
    offset = resolved(offset);
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(offset);
    // The caret's rectangle says nothing of the character's width, so that is measured in the
    // box's font. It is in viewport coordinates, and the cursor is a copy, so the user's caret
    // stays put.
    const QRect caret = memo()->cursorRect(cursor);
    const QFontMetrics metrics(memo()->font());
    const QRect local(caret.left(), caret.top(), metrics.horizontalAdvance(readable().mid(offset, 1)),
                      caret.height());
    return {memo()->viewport()->mapToGlobal(local.topLeft()), local.size()};
}

int MemoAccessible::offsetAtPoint(const QPoint &point) const
{
    return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const QTextCursor kept = memo()->textCursor();
    QTextCursor cursor = kept;
    cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
    // The start is shown last, so it is what stays in view when the range is taller than the box.
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
}

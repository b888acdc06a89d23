#include "ui/MemoAccessible.h"

#include "ui/TextSegments.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

ui::Side sideOf(int which)
{
    return which < 0 ? ui::Side::Before : which > 0 ? ui::Side::After : ui::Side::At;
}

// Where the lines begin as the box has wrapped them, and the end of the text.
QList<int> lineStarts(const QTextDocument *document, int length)
{
    QList<int> at{0};
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int lines = layout ? layout->lineCount() : 0;
        for (int i = 0; i < lines; ++i) {
            const int start = block.position() + layout->lineAt(i).textStart();
            if (start > at.back() && start < length)
                at.push_back(start);
        }
        if (lines == 0 && block.position() > at.back() && block.position() < length)
            at.push_back(block.position());
    }
    if (length > at.back())
        at.push_back(length);
    return at;
}

} // namespace

MemoAccessible::MemoAccessible(QTextEdit *memo) : QAccessibleWidget(memo, QAccessible::EditableText)
{}

QTextEdit *MemoAccessible::memo() const
{
    return static_cast<QTextEdit *>(object());
}

QString MemoAccessible::plain() const
{
    if (memo()->document()->revision() != revision_) {
        revision_ = memo()->document()->revision();
        plain_ = memo()->toPlainText();
        cuts_.clear();
    }
    return plain_;
}

const QList<int> &MemoAccessible::cutsOf(QAccessible::TextBoundaryType type) const
{
    const QString all = plain();
    auto found = cuts_.find(int(type));
    if (found == cuts_.end())
        found = cuts_.insert(int(type), ui::segmentCuts(all, type));
    return *found;
}

int MemoAccessible::resolved(int offset) const
{
    if (offset == -2)
        return memo()->textCursor().position();
    if (offset == -1)
        return characterCount();
    return offset;
}

QString MemoAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return plain();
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

void *MemoAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void MemoAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int MemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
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

QString MemoAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return plain().mid(startOffset, endOffset - startOffset);
}

QString MemoAccessible::segment(int offset, QAccessible::TextBoundaryType type, int which, int *startOffset,
                                int *endOffset) const
{
    const QString all = plain();
    offset = resolved(offset);
    // Lines follow the box's width, so they are found afresh each time.
    const ui::TextSegment s = type == QAccessible::NoBoundary ? ui::textSegment(all, offset, type, sideOf(which))
        : type == QAccessible::LineBoundary
        ? ui::segmentAmong(lineStarts(memo()->document(), int(all.size())), offset, sideOf(which))
        : ui::segmentAmong(cutsOf(type), offset, sideOf(which), type == QAccessible::CharBoundary);
    *startOffset = s.start;
    *endOffset = s.end;
    return s.start < 0 ? QString() : all.mid(s.start, s.end - s.start);
}

QString MemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    return segment(offset, boundaryType, -1, startOffset, endOffset);
}

QString MemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    return segment(offset, boundaryType, 1, startOffset, endOffset);
}

QString MemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    return segment(offset, boundaryType, 0, startOffset, endOffset);
}

int MemoAccessible::characterCount() const
{
    return int(plain().size());
}

QRect MemoAccessible::characterRect(int offset) const
{
    offset = resolved(offset);
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor = memo()->textCursor();
    cursor.setPosition(offset);
    const QRect caret = memo()->cursorRect(cursor);
    const QFontMetrics metrics(memo()->font());
    const QRect local(caret.left(), caret.top(), metrics.horizontalAdvance(plain().mid(offset, 1)),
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
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
}

QString MemoAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text in one font: one run from the first character to the end.
    const int length = characterCount();
    offset = resolved(offset);
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    const QFontInfo font(memo()->font());
    QString attrs = QStringLiteral("font-family:%1;font-size:%2pt;").arg(font.family()).arg(font.pointSize());
    if (font.bold())
        attrs += QStringLiteral("font-weight:bold;");
    return attrs;
}

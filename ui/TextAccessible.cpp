/*
 * Answers a screen reader's text queries for a widget whose subclass supplies the text, the
 * selection and the caret. The before, at and after queries meet in segment, which resolves the
 * offset, lets segmentOf find the boundaries and cuts the piece out of readable(). Offsets count
 * within readable(), so a box that holds its text back reports no characters either. No text is
 * kept between calls.
 */
#include "ui/TextAccessible.h"

#include <QFontInfo>
#include <QWidget>

TextAccessible::TextAccessible(QWidget *box, QAccessible::Role role) : QAccessibleWidget(box, role)
{}

void *TextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The caller receives a bare void pointer and cannot adjust it, so the cast to the right base
    // has to happen here.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TextAccessible::resolved(int offset) const
{
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

void TextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Both results are already 0, which is what an empty selection or an index other than 0
    // reports.
    const auto [start, end] = selected();
    if (selectionIndex != 0 || start == end)
        return;
    *startOffset = start;
    *endOffset = end;
}

int TextAccessible::selectionCount() const
{
    const auto [start, end] = selected();
    return start != end ? 1 : 0;
}

void TextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

QString TextAccessible::text(int startOffset, int endOffset) const
{
    // A negative length would make mid return everything to the end: text(5, 4) would become
    // mid(5, -1).
    if (startOffset > endOffset)
        return {};
    return readable().mid(startOffset, endOffset - startOffset);
}

ui::TextSegment TextAccessible::segmentOf(const QString &all, int offset, QAccessible::TextBoundaryType type,
                                          ui::Side side) const
{
    return ui::textSegment(all, offset, type, side);
}

QString TextAccessible::segment(int offset, QAccessible::TextBoundaryType type, ui::Side side, int *startOffset,
                                int *endOffset) const
{
    const QString all = readable();
    const ui::TextSegment s = segmentOf(all, resolved(offset), type, side);
    *startOffset = s.start;
    *endOffset = s.end;
    // With no such segment both offsets come out as -1. In "one two" the word at 5 spans 4 to 7,
    // and the word before it 0 to 4, its space included.
    return s.start < 0 ? QString() : all.mid(s.start, s.end - s.start);
}

QString TextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    return segment(offset, boundaryType, ui::Side::Before, startOffset, endOffset);
}

QString TextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    return segment(offset, boundaryType, ui::Side::After, startOffset, endOffset);
}

QString TextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    return segment(offset, boundaryType, ui::Side::At, startOffset, endOffset);
}

int TextAccessible::characterCount() const
{
    return int(readable().size());
}

QString TextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text in one font and colour: one run from the first character to the end.
    const int length = characterCount();
    offset = resolved(offset);
    // An offset equal to the length passes, so the caret after the last character still gets the
    // run.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    // QFontInfo gives the font in use, with a point size even where the font was set in pixels.
    const QFontInfo font(widget()->font());
    QString attrs = QStringLiteral("font-family:%1;font-size:%2pt;").arg(font.family()).arg(font.pointSize());
    if (font.bold())
        attrs += QStringLiteral("font-weight:bold;");
    return attrs;
}

#pragma once

#include "ui/TextSegments.h"

#include <QAccessibleWidget>

#include <utility>

// What the one-line and the multi-line text boxes answer a screen reader alike:
// every text query at once through ui::textSegment, and one attribute run over
// the whole text. Each box says what a reader may hear of it, where its
// selection stands, and how its segments fall where they differ.
class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    TextAccessible(QWidget *box, QAccessible::Role role);

    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    using QAccessibleWidget::text;

protected:
    // What a reader may hear of the box.
    virtual QString readable() const = 0;
    // Where the selection starts and ends; both equal when nothing is selected.
    virtual std::pair<int, int> selected() const = 0;
    // The segment of a kind at, before or after offset in the readable text.
    virtual ui::TextSegment segmentOf(const QString &all, int offset, QAccessible::TextBoundaryType type,
                                      ui::Side side) const;
    // Offsets -1 and -2 stand for the end of the text and the caret.
    int resolved(int offset) const;

private:
    QString segment(int offset, QAccessible::TextBoundaryType type, ui::Side side, int *startOffset,
                    int *endOffset) const;
};

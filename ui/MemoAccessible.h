#pragma once

#include "ui/TextAccessible.h"

#include <QHash>
#include <QList>

class QTextEdit;

// What a screen reader reads of a multi-line text box, such as the notes and
// the about text. Qt's own interface answers a word with the word alone, and
// Orca, which moves by words that run up to the next one, then says nothing
// after Ctrl+Right; before the first line it answers the first line again. This
// one answers as the one-line boxes do (ui::textSegment), lines as they are
// wrapped on the screen, and one attribute run over the whole plain text.
class MemoAccessible : public TextAccessible
{
public:
    explicit MemoAccessible(QTextEdit *memo);

    using TextAccessible::text;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    QString readable() const override;
    std::pair<int, int> selected() const override;
    ui::TextSegment segmentOf(const QString &all, int offset, QAccessible::TextBoundaryType type,
                              ui::Side side) const override;

private:
    QTextEdit *memo() const;
    // A long text is asked about offset after offset: its text and its
    // segments are kept until the document changes.
    const QList<int> &cutsOf(QAccessible::TextBoundaryType type) const;

    mutable int revision_ = -1;
    mutable QString plain_;
    mutable QHash<int, QList<int>> cuts_;
};

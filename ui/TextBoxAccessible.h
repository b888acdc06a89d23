#pragma once

#include "ui/TextAccessible.h"

class QLineEdit;

// What a screen reader reads of a one-line text box. Qt's own interface for the
// line edit never returns when asked for the word at the end of a filled box
// (Orca asks that after every Ctrl+Left or Ctrl+Right), and its attribute runs
// are empty, so Orca drops the last character. This one answers every text
// query at once through ui::textSegment and reports one run over the whole text
// (TextAccessible).
class TextBoxAccessible : public TextAccessible, public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QLineEdit *box);

    using TextAccessible::text;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    // Nothing of a password.
    QString readable() const override;
    std::pair<int, int> selected() const override;

private:
    QLineEdit *box() const;
};

namespace ui {

// Makes every line edit of the program answer screen readers through
// TextBoxAccessible, and every multi-line box through MemoAccessible. Call
// before the first box exists; later calls do nothing.
void installTextBoxAccessible();

// On Tab a line edit selects its text inside its focus-in handling, and Qt
// announces the focus only after that: a screen reader then hears the caret and
// the selection of a control it has not been told about, takes that control
// for the focus without a word, and the announcement that follows for a repeat.
// Announcing the focus earlier too does not help, as Orca drops the first of two
// equal announcements. So the box selects its text only once the focus has been
// announced, and before anything typed or clicked reaches it; and leaving, it
// lets its selection go only once the next control's focus has been announced.
void announceFocusFirst(QLineEdit *box);

} // namespace ui

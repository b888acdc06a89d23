#include "ui/TextBoxAccessible.h"

#include "ui/MemoAccessible.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>

TextBoxAccessible::TextBoxAccessible(QLineEdit *box) : TextAccessible(box, QAccessible::EditableText)
{}

QLineEdit *TextBoxAccessible::box() const
{
    return static_cast<QLineEdit *>(object());
}

QString TextBoxAccessible::readable() const
{
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    QString str;
    // A masked value is spoken as one asterisk per character, so its length is told but not its
    // content; with NoEcho not even the length is.
    if (t == QAccessible::Value) {
        if (box()->echoMode() == QLineEdit::Normal)
            str = box()->text();
        else if (box()->echoMode() != QLineEdit::NoEcho)
            str = QString(box()->text().size(), QLatin1Char('*'));
    }
    if (str.isEmpty())
        str = QAccessibleWidget::text(t);
    // The placeholder serves as description only when the base class has none to give.
    if (str.isEmpty() && t == QAccessible::Description)
        str = box()->placeholderText();
    return str;
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // A new value for a read-only box is dropped silently.
    if (!box()->isReadOnly())
        box()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box()->isReadOnly();
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return TextAccessible::interface_cast(t);
}

std::pair<int, int> TextBoxAccessible::selected() const
{
    // Without a selection selectionStart() is -1, so an equal pair is returned instead, which the
    // base class takes as nothing selected.
    if (!box()->hasSelectedText())
        return {0, 0};
    return {box()->selectionStart(), box()->selectionEnd()};
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length: offsets 2 and 5 become setSelection(2, 3).
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString all = readable();
    offset = resolved(offset);
    // The end offset has no character and so no rectangle; neither has any offset in a masked box,
    // whose readable text is empty.
    if (offset < 0 || offset >= all.size())
        return {};
    // Where the box draws its text: inside its frame and margins, placed by its
    // alignment; a text wider than the box is taken as scrolled to its start.
    QStyleOptionFrame frame;
    frame.initFrom(box());
    // initFrom fills in only what all widgets share, so the frame width is set by hand before the
    // style works out the contents rectangle from it.
    frame.lineWidth = box()->hasFrame() ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box())
                                        : 0;
    const QRect inner = box()
                            ->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &frame, box())
                            .marginsRemoved(box()->textMargins());
    const QFontMetrics metrics(box()->font());
    const int width = metrics.horizontalAdvance(all);
    int left = inner.left();
    // Alignment matters only while there is room to spare: text 80 wide centred in an inner width
    // of 200 starts 60 to the right of inner.left().
    if (width < inner.width()) {
        if (box()->alignment() & Qt::AlignRight)
            left = inner.right() - width;
        else if (box()->alignment() & Qt::AlignHCenter)
            left = inner.left() + (inner.width() - width) / 2;
    }
    const int top = inner.top() + (inner.height() - metrics.height()) / 2;
    // The character starts where the text before it ends, so its left edge is the advance of the
    // first offset characters.
    const QRect local(left + metrics.horizontalAdvance(all.left(offset)), top,
                      metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    return {box()->mapToGlobal(local.topLeft()), local.size()};
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    // The point comes in screen coordinates, while the box counts from its own corner.
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // A line edit scrolls to keep its caret in view. Going to the end first and the start last
    // shows both where they fit, and the start where they don't; the caret stays at startIndex.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // The end is exclusive and remove takes a count, so 2 and 5 delete three characters.
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // The new text may differ in length from the old: in "abcdef", replacing 1 to 3 with "X" gives
    // "aXdef".
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

namespace ui {

namespace {

QAccessibleInterface *textBoxFactory(const QString &, QObject *object)
{
    // qobject_cast accepts subclasses too; for other objects the null result leaves the choice of
    // interface to Qt.
    if (auto *box = qobject_cast<QLineEdit *>(object))
        return new TextBoxAccessible(box);
    if (auto *memo = qobject_cast<QTextEdit *>(object))
        return new MemoAccessible(memo);
    return nullptr;
}

// Takes a line edit's focus on Tab as on any other reason, which selects nothing,
// and selects the text a moment later, once Qt has announced the focus: before
// the box's next key or click, or when the events already queued are done.
class SelectAfterFocus : public QObject
{
public:
    // The box is the parent, so the filter is destroyed with it.
    explicit SelectAfterFocus(QLineEdit *box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // The reasons on which a line edit selects its text while taking the focus.
            if (resending_
                || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
                    && reason != Qt::ShortcutFocusReason))
                return false;
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            resending_ = true;
            QCoreApplication::sendEvent(box_, &plain);
            resending_ = false;
            pending_ = true;
            QMetaObject::invokeMethod(this, &SelectAfterFocus::selectPending, Qt::QueuedConnection);
            return true;
        }
        case QEvent::FocusOut: {
            pending_ = false;
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (resending_ || !box_->hasSelectedText() || reason == Qt::ActiveWindowFocusReason
                || reason == Qt::PopupFocusReason)
                break;
            // Deselected as it loses the focus, before the next control's focus is
            // announced, the box would be heard as "deselected" while a reader still
            // takes it for the focus: it keeps its selection through the focus
            // change, as for a popup, and lets it go right after.
            QFocusEvent keeping(QEvent::FocusOut, Qt::PopupFocusReason);
            resending_ = true;
            QCoreApplication::sendEvent(box_, &keeping);
            resending_ = false;
            QMetaObject::invokeMethod(this, &SelectAfterFocus::deselectUnfocused, Qt::QueuedConnection);
            return true;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
            selectPending();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void selectPending()
    {
        if (!pending_)
            return;
        // Cleared first, so whichever of the queued call and the next input comes second does
        // nothing. A selection made in the meantime is kept.
        pending_ = false;
        if (box_->hasFocus() && !box_->hasSelectedText())
            box_->selectAll();
    }

    void deselectUnfocused()
    {
        if (!box_->hasFocus())
            box_->deselect();
    }

    QLineEdit *box_;
    bool resending_ = false;
    bool pending_ = false;
};

} // namespace

void installTextBoxAccessible()
{
    // A static local is initialised once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceFocusFirst(QLineEdit *box)
{
    box->installEventFilter(new SelectAfterFocus(box));
}

} // namespace ui

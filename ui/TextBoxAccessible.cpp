#include "ui/TextBoxAccessible.h"

#include "ui/MemoAccessible.h"
#include "ui/TextSegments.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>

namespace {

ui::Side sideOf(int which)
{
    return which < 0 ? ui::Side::Before : which > 0 ? ui::Side::After : ui::Side::At;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
{}

QLineEdit *TextBoxAccessible::box() const
{
    return static_cast<QLineEdit *>(object());
}

QString TextBoxAccessible::readable() const
{
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
}

int TextBoxAccessible::resolved(int offset) const
{
    if (offset == -2)
        return box()->cursorPosition();
    if (offset == -1)
        return int(readable().size());
    return offset;
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    QString str;
    if (t == QAccessible::Value) {
        if (box()->echoMode() == QLineEdit::Normal)
            str = box()->text();
        else if (box()->echoMode() != QLineEdit::NoEcho)
            str = QString(box()->text().size(), QLatin1Char('*'));
    }
    if (str.isEmpty())
        str = QAccessibleWidget::text(t);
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
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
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

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return readable().mid(startOffset, endOffset - startOffset);
}

QString TextBoxAccessible::segment(int offset, QAccessible::TextBoundaryType type, int which, int *startOffset,
                                   int *endOffset) const
{
    const QString all = readable();
    const ui::TextSegment s = ui::textSegment(all, resolved(offset), type, sideOf(which));
    *startOffset = s.start;
    *endOffset = s.end;
    return s.start < 0 ? QString() : all.mid(s.start, s.end - s.start);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return segment(offset, boundaryType, -1, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return segment(offset, boundaryType, 1, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    return segment(offset, boundaryType, 0, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(readable().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString all = readable();
    offset = resolved(offset);
    if (offset < 0 || offset >= all.size())
        return {};
    // Where the box draws its text: inside its frame and margins, placed by its
    // alignment; a text wider than the box is taken as scrolled to its start.
    QStyleOptionFrame frame;
    frame.initFrom(box());
    frame.lineWidth = box()->hasFrame() ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box())
                                        : 0;
    const QRect inner = box()
                            ->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &frame, box())
                            .marginsRemoved(box()->textMargins());
    const QFontMetrics metrics(box()->font());
    const int width = metrics.horizontalAdvance(all);
    int left = inner.left();
    if (width < inner.width()) {
        if (box()->alignment() & Qt::AlignRight)
            left = inner.right() - width;
        else if (box()->alignment() & Qt::AlignHCenter)
            left = inner.left() + (inner.width() - width) / 2;
    }
    const int top = inner.top() + (inner.height() - metrics.height()) / 2;
    const QRect local(left + metrics.horizontalAdvance(all.left(offset)), top,
                      metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    return {box()->mapToGlobal(local.topLeft()), local.size()};
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for the whole box: one run from the first character to the end.
    const int length = characterCount();
    offset = resolved(offset);
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    const QFontInfo font(box()->font());
    QString attrs = QStringLiteral("font-family:%1;font-size:%2pt;").arg(font.family()).arg(font.pointSize());
    if (font.bold())
        attrs += QStringLiteral("font-weight:bold;");
    return attrs;
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    box()->setText(box()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

namespace ui {

namespace {

QAccessibleInterface *textBoxFactory(const QString &, QObject *object)
{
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
        case QEvent::FocusOut:
            pending_ = false;
            break;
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
        pending_ = false;
        if (box_->hasFocus() && !box_->hasSelectedText())
            box_->selectAll();
    }

    QLineEdit *box_;
    bool resending_ = false;
    bool pending_ = false;
};

} // namespace

void installTextBoxAccessible()
{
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

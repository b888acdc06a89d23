#include "ui/LabelDrag.h"

#include "ui/Announcer.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Set on every source: the LabelDrag that carries it, for its accessible interface.
constexpr char kCarrierProperty[] = "lessonLabelDrag";

class DragOutline : public QWidget
{
public:
    explicit DragOutline(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("DragOutline"));
        // The drop is found under the pointer, which the outline always covers.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(Qt::black, 2, Qt::DotLine);
        painter.setPen(pen);
        // The 2-pixel pen straddles its path, so the inset keeps it inside: in a widget 10 wide
        // the side lines cover pixels 0–1 and 8–9.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// A source reads to a screen reader as a button that Space or Enter presses,
// named by its accessible name or else by its caption.
class DragSourceAccessible : public QAccessibleWidget
{
public:
    DragSourceAccessible(QWidget *source, LabelDrag *drag)
        : QAccessibleWidget(source, QAccessible::Button), drag_(drag)
    {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(widget()))
                s = label->text();
        }
        // Orca speaks no checked state on a button: the name says it is carried.
        if (t == QAccessible::Name && drag_ && drag_->carried() == widget())
            s += QStringLiteral(", несеш");
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // Takes the same path as a key press, so a screen reader can both pick up and drop. Once the
    // LabelDrag is gone, the base class handles the action.
    void doAction(const QString &name) override
    {
        if (name == pressAction() && drag_)
            drag_->press(widget());
        else
            QAccessibleWidget::doAction(name);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // carried() is null during a mouse drag, so only a keyboard carry reads as checked.
        s.checked = drag_ && drag_->carried() == widget();
        return s;
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Пробіл")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QPointer<LabelDrag> drag_;
};

QAccessibleInterface *dragSourceFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    auto *drag = qobject_cast<LabelDrag *>(widget->property(kCarrierProperty).value<QObject *>());
    return drag ? new DragSourceAccessible(widget, drag) : nullptr;
}

// A source that is not a label counts as having a caption.
bool hasCaption(const QWidget *source)
{
    const auto *label = qobject_cast<const QLabel *>(source);
    return !label || !label->text().isEmpty();
}

// Auto-repeat is refused so that a held key does not press again and again; the keypad modifier is
// let through for the keypad's Enter.
bool isCarryKey(const QKeyEvent *key)
{
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && !key->isAutoRepeat()
        && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

} // namespace

LabelDrag::LabelDrag(QWidget *screen)
    : QObject(screen), screen_(screen), outline_(new DragOutline(screen)),
      news_(new Announcer(screen, QStringLiteral("DragNews")))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(dragSourceFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    screen_->installEventFilter(this);
}

void LabelDrag::addSource(QWidget *source)
{
    source->installEventFilter(this);
    // Tab reaches the sources; a mouse press on one starts a drag, not a focus change.
    source->setFocusPolicy(Qt::TabFocus);
    source->setProperty(kCarrierProperty, QVariant::fromValue<QObject *>(this));
    // An interface made before the source became one (by a caption change) would hide the button.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(source))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// A mouse drop finds a target by position, but a key press is seen only on sources, so a target
// meant for keyboard drops must be added as a source too.
void LabelDrag::addTarget(QWidget *target)
{
    targets_.append(target);
}

bool LabelDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == screen_) {
        if (event->type() == QEvent::Hide) {
            // Hiding the screen ends a carry of either kind without a putBack; only Escape in a
            // keyboard carry reports one.
            cancel();
        } else if (event->type() == QEvent::KeyPress && carrier_ == Carrier::Keyboard
                   && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            QWidget *carried = dragged_;
            cancel();
            if (carried)
                emit putBack(carried);
            return true;
        }
        return false;
    }
    // Apart from the screen, the filter is installed only on widgets given to addSource(), which
    // makes the cast valid.
    auto *source = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyEvent(source, event);
    case QEvent::Move:
    case QEvent::Resize:
        // In a keyboard carry the outline stays on its source and must follow its layout; in a
        // mouse drag it follows the pointer instead.
        if (source == dragged_ && carrier_ == Carrier::Keyboard)
            coverCarried();
        return false;
    default:
        return mouseEvent(source, event);
    }
}

bool LabelDrag::mouseEvent(QWidget *source, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A quick second press on a label arrives as a double click; it starts a drag all the same.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // This also replaces a keyboard carry still under way, without a putBack for it.
        begin(source, mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (source != dragged_ || carrier_ != Carrier::Mouse)
            return false;
        follow(source->mapTo(screen_, static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (source != dragged_ || carrier_ != Carrier::Mouse || mouse->button() != Qt::LeftButton)
            return false;
        end(source->mapTo(screen_, mouse->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

bool LabelDrag::keyEvent(QWidget *source, QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    if (carrier_ == Carrier::Mouse || !isCarryKey(key))
        return false;
    press(source);
    return true;
}

// While something is carried by keyboard, a press on a target drops it there; a press on any other
// captioned source picks that one up instead. Presses are ignored during a mouse drag. A target
// pressed while it is itself carried is reported as both target and source.
void LabelDrag::press(QWidget *source)
{
    if (carrier_ == Carrier::Mouse)
        return;
    if (carrier_ == Carrier::Keyboard && targets_.contains(source)) {
        // Copied first because cancel() clears dragged_. The carry is over before the signal goes
        // out, so a slot may start a new one.
        QWidget *carried = dragged_;
        cancel();
        if (carried)
            emit dropped(source, carried);
        return;
    }
    // An empty target has nothing to carry.
    if (hasCaption(source))
        pickUp(source);
}

QWidget *LabelDrag::carried() const
{
    return carrier_ == Carrier::Keyboard ? dragged_.data() : nullptr;
}

void LabelDrag::announce(const QString &message)
{
    news_->say(message);
}

// carried() is read before and after the change, and each widget whose checked state differs is
// reported. Going from A to B by keyboard sends two events, picking up A again none, and taking A
// over by mouse one.
void LabelDrag::setCarried(QWidget *source, Carrier carrier)
{
    QWidget *before = carried();
    dragged_ = source;
    carrier_ = carrier;
    QWidget *now = carried();
    for (QWidget *changed : {before, now}) {
        if (changed && before != now) {
            QAccessible::State checked;
            // In this event the flag says which state changed, not its new value; readers ask
            // state() for that.
            checked.checked = true;
            QAccessibleStateChangeEvent event(changed, checked);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void LabelDrag::begin(QWidget *source, QPoint pressPos)
{
    setCarried(source, Carrier::Mouse);
    grabOffset_ = pressPos;
    coverCarried();
}

void LabelDrag::pickUp(QWidget *source)
{
    setCarried(source, Carrier::Keyboard);
    coverCarried();
    emit pickedUp(source);
}

// Needs dragged_ to be set, so setCarried() comes first. mapTo() lets the source sit at any depth
// inside the screen.
void LabelDrag::coverCarried()
{
    outline_->setGeometry(QRect(dragged_->mapTo(screen_, QPoint(0, 0)), dragged_->size()));
    outline_->raise();
    outline_->show();
}

void LabelDrag::follow(QPoint pos)
{
    // With the press at (5, 8) in a source at (100, 50), the pointer at (105, 58) puts the outline
    // at (100, 50), so it does not jump when the drag starts.
    outline_->move(pos - grabOffset_);
}

void LabelDrag::end(QPoint pos)
{
    QWidget *source = dragged_;
    cancel();
    QWidget *window = screen_->window();
    // childAt() gives the innermost widget, so the target itself must be at that point, not a
    // child lying on it. A release anywhere else ends the drag with no signal.
    QWidget *under = window->childAt(screen_->mapTo(window, pos));
    if (under && targets_.contains(under))
        emit dropped(under, source);
}

// Emits no signal itself: callers that report a result save dragged_ beforehand and emit
// afterwards. Harmless when nothing is carried.
void LabelDrag::cancel()
{
    setCarried(nullptr, Carrier::None);
    outline_->hide();
}

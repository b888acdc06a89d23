#include "ui/DesignScreen.h"

#include "ui/DesignButton.h"
#include "ui/DesignLabel.h"
#include "ui/FittedFont.h"
#include "ui/FocusMark.h"
#include "ui/ShownText.h"
#include "ui/TextAhead.h"
#include "ui/TextBoxAccessible.h"
#include "ui/TextBoxStock.h"
#include "ui/WordMoves.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {
// A plain widget reads as a filler, which screen readers take for layout and never
// name; a screen is a named panel, announced whenever the focus moves onto it.
QAccessibleInterface *screenFactory(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then those of its base classes, so screens derived
    // from DesignScreen match here too. Null leaves the object to the other factories.
    if (className == QLatin1String("DesignScreen") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}
} // namespace

DesignScreen::DesignScreen(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(screenFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    vb::setBackColour(this, vb::Green);
    // The screen fills its own background (paintEvent), all of it.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kDesignWidthPx, kDesignHeightPx);
    new FocusMark(this);
}

void DesignScreen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QBrush background = palette().brush(backgroundRole());
    for (const QRect &r : event->region())
        painter.fillRect(r, background);
    if (hiddenFontsWait_) {
        hiddenFontsWait_ = false;
        // Queued, so as to come after the frame reaches the display.
        QMetaObject::invokeMethod(this, &DesignScreen::fitWaitingFonts, Qt::QueuedConnection);
    }
}

QLabel *DesignScreen::addLabel(const char *name, TwipRect r, const DesignFont &f, const QString &text,
                               Qt::Alignment align)
{
    auto *label = new DesignLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(align);
    label->setText(text);
    vb::setTextColour(label, vb::WindowText);
    place(label, r, f);
    return label;
}

QPushButton *DesignScreen::addButton(const char *name, TwipRect r, const DesignFont &f, const QString &caption)
{
    auto *button = new DesignButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    vb::setBackColour(button, vb::Green);
    // Greyed captions as the system draws them, readable on the green face.
    QPalette pal = button->palette();
    // The palette is read after the green face has been set, so writing it back keeps both
    // colours.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, vb::toQColor(vb::GrayText));
    button->setPalette(pal);
    place(button, r, f);
    return button;
}

QLineEdit *DesignScreen::addTextBox(const char *name, TwipRect r, const DesignFont &f)
{
    ui::installTextBoxAccessible();
    QLineEdit *box = TextBoxStock::take(this);
    box->setObjectName(QString::fromLatin1(name));
    ui::announceFocusFirst(box);
    ui::moveByWholeWords(box);
    box->setTextMargins(0, 0, 0, 0);
    box->setContextMenuPolicy(Qt::DefaultContextMenu);
    place(box, r, f);
    return box;
}

QTextEdit *DesignScreen::addMemo(const char *name, TwipRect r, const DesignFont &f, ScrollBar scrollBar)
{
    ui::installTextBoxAccessible();
    auto *memo = new QTextEdit(this);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    // A caret that the arrow keys move, so that a screen reader reads the text line by line.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setAcceptRichText(false);
    memo->setTabChangesFocus(true);
    ui::moveByWholeWords(memo);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(memo, r, f);
    return memo;
}

QListWidget *DesignScreen::addList(const char *name, TwipRect r, const DesignFont &f)
{
    auto *list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    place(list, r, f);
    return list;
}

QFrame *DesignScreen::addShape(const char *name, TwipRect r)
{
    auto *shape = new QFrame(this);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setLineWidth(1);
    // Clicks pass through to whatever lies under the frame; otherwise a shape drawn round controls
    // could take their clicks.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    vb::setTextColour(shape, vb::WindowText);
    // Placed without a font, so apply leaves its font alone and drawnTexts passes over it.
    place(shape, r);
    return shape;
}

void DesignScreen::place(QWidget *w, TwipRect r)
{
    placements_.push_back({w, r, {}, false});
    apply(placements_.back());
}

void DesignScreen::place(QWidget *w, TwipRect r, const DesignFont &f)
{
    placements_.push_back({w, r, f, true});
    apply(placements_.back());
}

DesignScreen::Placement *DesignScreen::find(const QWidget *w)
{
    auto it = std::find_if(placements_.begin(), placements_.end(),
                           [w](const Placement &p) { return p.widget == w; });
    return it == placements_.end() ? nullptr : &*it;
}

const DesignScreen::Placement *DesignScreen::find(const QWidget *w) const
{
    return const_cast<DesignScreen *>(this)->find(w);
}

TwipRect DesignScreen::designRect(const QWidget *w) const
{
    const Placement *p = find(w);
    return p ? p->rect : TwipRect{};
}

// Changes the record as well as the widget, so the new rectangle survives the next rescale. A
// widget that was never placed is left as it is.
void DesignScreen::setDesignRect(QWidget *w, TwipRect r)
{
    if (Placement *p = find(w)) {
        p->rect = r;
        p->widget->setGeometry(toPixels(r));
    }
}

// Rounds the edges and takes the size from them, so controls that touch in the design touch on the
// screen. With k = 0.1 and origin 0, two controls 14 twips wide at 0 and 14 get the edges 0, 1 and
// 3: widths 1 and 2, with no gap. Rounding each width instead would end the second at 2.
QRect DesignScreen::toPixels(const TwipRect &r) const
{
    const double k = scale_ / kTwipsPerPixel;
    const int left = int(std::lround(origin_.x() + r.left * k));
    const int top = int(std::lround(origin_.y() + r.top * k));
    const int right = int(std::lround(origin_.x() + (r.left + r.width) * k));
    const int bottom = int(std::lround(origin_.y() + (r.top + r.height) * k));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

namespace {
// Where a control's text wraps in a control of `size` at `scale`, as it draws
// the text (KeptText), and the flags it draws with; no size for a text that
// does not wrap. A question wraps each of its lines before its answer cells.
QSizeF wrapArea(const QWidget *w, QSize size, double scale, double screenScale, int &flags)
{
    if (const auto *ahead = dynamic_cast<const TextAhead *>(w)) {
        if (const std::optional<double> width = ahead->wrapWidth()) {
            flags = Qt::AlignLeft | Qt::TextWordWrap;
            return QSizeF(*width * scale / screenScale, 1e6);
        }
    }
    if (const auto *label = qobject_cast<const DesignLabel *>(w); label && label->wordWrap()) {
        flags = int(label->alignment()) | Qt::TextWordWrap;
        return size;
    }
    if (qobject_cast<const DesignButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.rect = QRect(QPoint(0, 0), size);
        flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).size();
    }
    return {};
}

// A design rectangle's size in pixels at 1024×768.
QSize designSize(const TwipRect &r)
{
    const auto px = [](int twips) { return int(std::lround(twips / double(kTwipsPerPixel))); };
    return QSize(px(r.left + r.width) - px(r.left), px(r.top + r.height) - px(r.top));
}
} // namespace

QFont DesignScreen::fontOf(const Placement &p) const
{
    int flags = 0;
    const QSizeF area = wrapArea(p.widget, toPixels(p.rect).size(), scale_, scale_, flags);
    if (scale_ == 1.0 || !area.isValid())
        return p.font.at(scale_);
    const QSizeF designArea = wrapArea(p.widget, designSize(p.rect), 1.0, scale_, flags);
    return font::fitted(p.font, scale_, ui::shownText(p.widget), flags, designArea, area);
}

void DesignScreen::apply(const Placement &p)
{
    if (!p.widget)
        return;
    // A text box or memo lays its text out again on every change of font, and
    // so loads the font at that size. Until the screen has its real size (it
    // gets it when first shown) that would be a size never drawn: the font
    // waits till then.
    const bool laysOutAtOnce = qobject_cast<QLineEdit *>(p.widget) || qobject_cast<QTextEdit *>(p.widget);
    if (p.hasFont && (sized_ || !laysOutAtOnce)) {
        if (hiddenFontsWait_ && p.widget->isHidden()) {
            if (!waitingFonts_.contains(p.widget)) {
                waitingFonts_.append(p.widget);
                p.widget->installEventFilter(this);
            }
        } else {
            p.widget->setFont(fontOf(p));
        }
    }
    p.widget->setGeometry(toPixels(p.rect));
}

void DesignScreen::fitHiddenFontsAfterFirstPaint()
{
    hiddenFontsWait_ = true;
}

bool DesignScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent && watched->isWidgetType())
        fitWaitingFont(static_cast<QWidget *>(watched));
    return QWidget::eventFilter(watched, event);
}

void DesignScreen::fitWaitingFont(QWidget *w)
{
    if (!waitingFonts_.removeOne(w))
        return;
    w->removeEventFilter(this);
    if (const Placement *p = find(w))
        w->setFont(fontOf(*p));
}

void DesignScreen::fitWaitingFonts()
{
    while (!waitingFonts_.isEmpty()) {
        if (QWidget *w = waitingFonts_.constFirst())
            fitWaitingFont(w);
        else
            waitingFonts_.removeFirst();
    }
}

void DesignScreen::fitFontsToTexts()
{
    if (scale_ == 1.0)
        return;
    for (const Placement &p : placements_)
        apply(p);
}

// The smaller ratio wins, so the whole design fits: a size 4 times the design's width and 3 times
// its height gives 3, and rescale splits the spare width into equal margins left and right.
double DesignScreen::scaleFor(QSize size)
{
    return std::min(size.width() / double(kDesignWidthPx), size.height() / double(kDesignHeightPx));
}

void DesignScreen::resizeEvent(QResizeEvent *event)
{
    // A screen that took its size ahead gets the same size again when first shown.
    if (!sized_ || event->size() != sizedTo_)
        rescale(event->size());
}

// A widget not yet shown gets its resize event only on showing, so the scaling is done here at
// once. If the event did arrive during resize, sizedTo_ already matches and the work is not done
// twice.
void DesignScreen::takeSize(QSize size)
{
    resize(size);
    if (!sized_ || size != sizedTo_)
        rescale(size);
}

void DesignScreen::rescale(QSize size)
{
    scale_ = scaleFor(size);
    origin_ = QPointF((size.width() - kDesignWidthPx * scale_) / 2.0,
                      (size.height() - kDesignHeightPx * scale_) / 2.0);
    // Set before the loop because apply reads it: from here on text boxes and memos get their
    // fonts too.
    sized_ = true;
    sizedTo_ = size;
    for (const Placement &p : placements_)
        apply(p);
    // Sent after the last control is in place, so receivers read the new geometry.
    emit rescaled();
}

void DesignScreen::sayOnArrival(QLabel *label)
{
    saidOnArrival_.append(label);
}

void DesignScreen::tieLabels()
{
    for (QLabel *label : findChildren<QLabel *>()) {
        if (!label->buddy() && !saidOnArrival_.contains(label))
            label->setBuddy(this);
    }
}

void DesignScreen::takeArrivalFocus()
{
    // A target under a panel gives way to the panel itself. Nothing happens while the target is
    // disabled or the screen is not yet visible.
    QWidget *target = arrivalFocus();
    if (target && coveredFocus_.contains(target))
        target = cover_;
    if (target && target->isEnabled() && target->isVisible())
        target->setFocus(Qt::OtherFocusReason);
}

// Takes the controls under the cover out of the Tab order, and gives them back when called with
// covering false. The overlap is judged on design rectangles, so the scale plays no part. Uncover
// with the same cover, rectangle and exemptions, or some controls keep NoFocus.
void DesignScreen::setCovering(QWidget *cover, bool covering, const QList<QWidget *> &exempt)
{
    cover_ = covering ? cover : nullptr;
    const TwipRect area = designRect(cover);
    for (const Placement &p : placements_) {
        QWidget *w = p.widget;
        if (!w || w == cover || exempt.contains(w) || !p.rect.intersects(area))
            continue;
        if (covering) {
            // Covering twice must not save NoFocus as the policy to restore.
            if (!coveredFocus_.contains(w)) {
                coveredFocus_.insert(w, w->focusPolicy());
                w->setFocusPolicy(Qt::NoFocus);
            }
            // A changed policy does not take the focus from a control that already has it, so it
            // is moved to the cover.
            if (w->hasFocus())
                cover->setFocus(Qt::OtherFocusReason);
        } else if (coveredFocus_.contains(w)) {
            // take returns the saved policy and forgets it, so the control no longer counts as
            // covered.
            w->setFocusPolicy(coveredFocus_.take(w));
        }
    }
}

#include "ui/DesignButton.h"

#include "ui/PaintTarget.h"
#include "ui/SpeedUpSwitch.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

void DesignButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = captionArea(option);
    const int flags = kCaptionFlags;
    // The caption's lines are kept between paints; drawItemText would shape it anew each time.
    if (isEnabled() && KeptText::handles(caption, painter.font(), flags)) {
        const QBrush &pen = option.palette.brush(QPalette::ButtonText);
        if (fromPicture(option, painter.font())
            && ui::paintsIntoWindow(backingStore(), redirected(nullptr), sharedPainter())) {
            picture_.draw(painter, area, caption_, flags, caption, pen.color(), devicePixelRatioF());
            return;
        }
        picture_.clear();
        painter.setPen(QPen(pen, painter.pen().widthF()));
        caption_.draw(painter, area, flags, caption);
    } else {
        painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
    }
}

QRect DesignButton::captionArea(const QStyleOptionButton &option) const
{
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool DesignButton::fromPicture(const QStyleOptionButton &option, const QFont &font)
{
    return !ui::switchedOff(ui::SpeedUp::TextPicture)
        && option.palette.brush(QPalette::ButtonText).style() == Qt::SolidPattern && TextPicture::pays(font);
}

std::optional<TextPicture::Order> DesignButton::pictureAhead() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // As the button draws its caption once it is enabled, if it is not yet.
    if (!KeptText::handles(option.text, font(), kCaptionFlags) || !fromPicture(option, font()))
        return std::nullopt;
    return TextPicture::Order{option.text,
                              font(),
                              captionArea(option).size(),
                              kCaptionFlags,
                              palette().color(QPalette::Active, QPalette::ButtonText),
                              devicePixelRatioF()};
}

void DesignButton::layOutTextAhead() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isEnabled())
        KeptText::layOutAhead(font(), captionArea(option).size(), kCaptionFlags, option.text);
}

// Qt repaints a button the moment a click lets it up and sends that picture
// to the screen on its own, before the click is answered; at large sizes that
// costs a millisecond before the answer begins. Held back, the released button
// is drawn in the same frame as whatever the click changes. Updates come back
// as soon as the button tells of its release, before it tells of the click, so
// that a message box the click opens finds the button drawn as it is.
template <class Release> void DesignButton::letUp(Release release)
{
    setUpdatesEnabled(false);
    const QMetaObject::Connection back = connect(this, &QAbstractButton::released, this,
                                                 [this] { setUpdatesEnabled(true); });
    release();
    disconnect(back);
    setUpdatesEnabled(true);
}

void DesignButton::mouseReleaseEvent(QMouseEvent *event)
{
    letUp([&] { QPushButton::mouseReleaseEvent(event); });
}

void DesignButton::keyReleaseEvent(QKeyEvent *event)
{
    letUp([&] { QPushButton::keyReleaseEvent(event); });
}

void DesignButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

#include "ui/DesignLabel.h"

#include "ui/PaintTarget.h"
#include "ui/SpeedUpSwitch.h"

#include <QPainter>
#include <QStyle>

bool DesignLabel::drawsPlainly() const
{
    if (textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0)
        return false;
    // With a buddy, an ampersand marks a mnemonic, which QLabel draws its own way.
    if (!isEnabled() || (buddy() && text().contains(QLatin1Char('&'))))
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    return !style()->inherits("QStyleSheetStyle");
}

int DesignLabel::textFlags() const
{
    return int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight
        | (wordWrap() ? Qt::TextWordWrap : 0);
}

void DesignLabel::layOutTextAhead() const
{
    if (drawsPlainly())
        KeptText::layOutAhead(font(), contentsRect().size(), textFlags(), text());
}

bool DesignLabel::fromPicture() const
{
    return !ui::switchedOff(ui::SpeedUp::TextPicture)
        && palette().brush(foregroundRole()).style() == Qt::SolidPattern && TextPicture::pays(font());
}

std::optional<TextPicture::Order> DesignLabel::pictureAhead() const
{
    if (!drawsPlainly() || !KeptText::handles(text(), font(), textFlags()) || !fromPicture())
        return std::nullopt;
    return TextPicture::Order{text(),
                              font(),
                              contentsRect().size(),
                              textFlags(),
                              palette().color(foregroundRole()),
                              devicePixelRatioF()};
}

void DesignLabel::paintEvent(QPaintEvent *event)
{
    const int flags = textFlags();
    if (!drawsPlainly() || !KeptText::handles(text(), font(), flags)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QBrush pen = palette().brush(foregroundRole());
    if (fromPicture() && ui::paintsIntoWindow(backingStore(), redirected(nullptr), sharedPainter())) {
        picture_.draw(painter, contentsRect(), lines_, flags, text(), pen.color(), devicePixelRatioF());
        return;
    }
    // Drawn as lines this time, so the picture is dropped rather than kept unused.
    picture_.clear();
    painter.setPen(QPen(pen, painter.pen().widthF()));
    lines_.draw(painter, contentsRect(), flags, text());
}

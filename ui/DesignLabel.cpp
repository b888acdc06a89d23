#include "ui/DesignLabel.h"

#include <QPainter>
#include <QStyle>

bool DesignLabel::drawsPlainly() const
{
    if (textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0)
        return false;
    if (!isEnabled() || buddy())
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    return !style()->inherits("QStyleSheetStyle");
}

void DesignLabel::paintEvent(QPaintEvent *event)
{
    // The flags QLabel hands to drawText for plain left-to-right text.
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight
        | (wordWrap() ? Qt::TextWordWrap : 0);
    if (!drawsPlainly() || !KeptText::handles(text(), font(), flags)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    lines_.draw(painter, contentsRect(), flags, text());
}

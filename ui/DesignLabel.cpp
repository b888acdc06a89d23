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

void DesignLabel::paintEvent(QPaintEvent *event)
{
    const int flags = textFlags();
    if (!drawsPlainly() || !KeptText::handles(text(), font(), flags)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    lines_.draw(painter, contentsRect(), flags, text());
}

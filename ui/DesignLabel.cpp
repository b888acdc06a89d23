#include "ui/DesignLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

#include <algorithm>
#include <cmath>

DesignLabel::DesignLabel(QWidget *parent) : QLabel(parent)
{}

DesignLabel::~DesignLabel() = default;

bool DesignLabel::drawsPlainly() const
{
    if (textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0)
        return false;
    if (!isEnabled() || buddy() || text().isRightToLeft())
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    if (alignment() & (Qt::AlignRight | Qt::AlignJustify | Qt::AlignBottom))
        return false;
    const QFont &f = font();
    if (f.underline() || f.strikeOut() || f.overline())
        return false;
    if (style()->inherits("QStyleSheetStyle"))
        return false;
    const QString &t = text();
    return std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c == u'\t' || c == QChar(0x9c); });
}

// The lines as QPainter::drawText breaks them: each line as wide as the area
// when wrapping, lines a font leading apart, and no line begun below the area.
void DesignLabel::layOut(const QFont &font, const QRect &area, int flags)
{
    lines_.text = text();
    lines_.font = font;
    lines_.area = area;
    lines_.flags = flags;

    QString shown = lines_.text;
    for (QChar &c : shown) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    lines_.layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    lines_.layout->setTextOption(option);
    lines_.layout->setCacheEnabled(true);

    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    if (flags & Qt::TextWrapAnywhere) {
        option.setWrapMode(QTextOption::WrapAnywhere);
        lines_.layout->setTextOption(option);
    }
    const qreal lineWidth = wrap ? std::max<qreal>(0, area.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font).leading();
    qreal width = 0;
    qreal height = -leading;
    lines_.layout->beginLayout();
    for (;;) {
        QTextLine line = lines_.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= area.height())
            break;
    }
    lines_.layout->endLayout();
    lines_.width = width;
    lines_.height = height;
}

void DesignLabel::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty() || !drawsPlainly()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight
        | (wordWrap() ? Qt::TextWordWrap : 0);
    const QFont &font = painter.font();
    if (!lines_.layout || lines_.text != text() || lines_.font != font || lines_.area != area
        || lines_.flags != flags)
        layOut(font, area, flags);

    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    // Offsets on whole pixels, as drawText rounds them for the bounds of the text.
    const qreal top = (flags & Qt::AlignVCenter) ? -qRound(-(area.height() - lines_.height) / 2) : 0.0;
    const qreal left = (flags & Qt::AlignHCenter) ? qRound((area.width() - lines_.width) / 2) : 0.0;
    const QRectF bounds(area.x() + left, area.y() + top, lines_.width, lines_.height);
    const bool clip = !QRectF(area).contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < lines_.layout->lineCount(); ++i) {
        const QTextLine line = lines_.layout->lineAt(i);
        const qreal x = (flags & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0.0;
        line.draw(&painter, QPointF(area.x() + x, area.y() + top));
    }
    if (clip)
        painter.restore();
}

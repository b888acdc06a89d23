#include "ui/KeptText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

bool KeptText::handles(const QString &text, const QFont &font, int flags)
{
    if (text.isEmpty() || text.isRightToLeft())
        return false;
    if (flags
        & (Qt::AlignRight | Qt::AlignJustify | Qt::AlignBottom | Qt::TextWrapAnywhere | Qt::TextJustificationForced
           | Qt::TextExpandTabs | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextForceRightToLeft))
        return false;
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    // Mnemonics, tabs and length variants are left to drawText.
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c == u'&' || c == u'\t' || c == QChar(0x9c); });
}

// Each line as wide as the area when wrapping, lines a font leading apart on
// whole pixels, and no line begun below the area.
void KeptText::layOut(const QFont &font, const QRect &area, int flags, const QString &text)
{
    text_ = text;
    font_ = font;
    area_ = area;
    flags_ = flags;

    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    layout_ = std::make_unique<QTextLayout>(shown, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);

    const qreal lineWidth = (flags & Qt::TextWordWrap) ? std::max<qreal>(0, area.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font).leading();
    qreal width = 0;
    qreal height = -leading;
    layout_->beginLayout();
    for (;;) {
        QTextLine line = layout_->createLine();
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
    layout_->endLayout();
    width_ = width;
    height_ = height;
}

void KeptText::draw(QPainter &painter, const QRect &area, int flags, const QString &text)
{
    const QFont &font = painter.font();
    if (!layout_ || text_ != text || font_ != font || area_ != area || flags_ != flags)
        layOut(font, area, flags, text);

    // Centred lines start where drawText starts them; the text's bounds, which decide
    // whether it is clipped to the area, on a whole pixel across, as drawText has them.
    const qreal top = (flags & Qt::AlignVCenter) ? (area.height() - height_) / 2 : 0.0;
    const qreal left = (flags & Qt::AlignHCenter) ? qRound((area.width() - width_) / 2) : 0.0;
    const QRectF bounds(area.x() + left, area.y() + top, width_, height_);
    const bool clip = !QRectF(area).contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const qreal x = (flags & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0.0;
        line.draw(&painter, QPointF(area.x() + x, area.y() + top));
    }
    if (clip)
        painter.restore();
}

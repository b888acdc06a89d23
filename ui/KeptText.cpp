#include "ui/KeptText.h"

#include "ui/MadeAhead.h"

#include <QFontMetricsF>
#include <QHash>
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

namespace {
struct AheadKey {
    QString text;
    QFont font;
    QSize area;
    int flags;
    bool operator==(const AheadKey &other) const
    {
        return flags == other.flags && area == other.area && text == other.text && font == other.font;
    }
};
size_t qHash(const AheadKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.area.width(), key.area.height(), key.flags);
}
// The lines laid out ahead, for the controls that will draw them. Only the
// warm-up adds to them, once for each text of each screen, so they stay few.
QHash<AheadKey, std::shared_ptr<const KeptText::Lines>> &laidOutAhead()
{
    return MadeAhead::table<AheadKey, std::shared_ptr<const KeptText::Lines>>();
}
} // namespace

// Each line as wide as the area when wrapping, lines a font leading apart on
// whole pixels, and no line begun below the area.
std::shared_ptr<const KeptText::Lines> KeptText::layOut(const QFont &font, const QSizeF &area, int flags,
                                                        const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    auto lines = std::make_shared<Lines>();
    QTextLayout &layout = lines->layout;
    layout.setText(shown);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const qreal lineWidth = (flags & Qt::TextWordWrap) ? std::max<qreal>(0, area.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font).leading();
    qreal width = 0;
    qreal height = -leading;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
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
    layout.endLayout();
    lines->width = width;
    lines->height = height;
    return lines;
}

KeptText::Breaks KeptText::breaks(const QFont &font, const QSizeF &area, int flags, const QString &text)
{
    const std::shared_ptr<const Lines> lines = layOut(font, area, flags, text);
    Breaks breaks;
    for (int i = 0; i < lines->layout.lineCount(); ++i) {
        const QTextLine line = lines->layout.lineAt(i);
        breaks.starts.push_back(line.textStart());
        breaks.bottoms.push_back(line.y() + line.ascent() + line.descent());
    }
    breaks.width = lines->width;
    return breaks;
}

void KeptText::layOutAhead(const QFont &font, const QSize &area, int flags, const QString &text)
{
    if (!handles(text, font, flags))
        return;
    AheadKey key{text, font, area, flags};
    auto &ahead = laidOutAhead();
    if (!ahead.contains(key))
        ahead.insert(key, layOut(font, area, flags, text));
}

void KeptText::draw(QPainter &painter, const QRect &area, int flags, const QString &text)
{
    const QFont &font = painter.font();
    if (!lines_ || text_ != text || font_ != font || area_ != area.size() || flags_ != flags) {
        text_ = text;
        font_ = font;
        area_ = area.size();
        flags_ = flags;
        lines_ = laidOutAhead().value(AheadKey{text, font, area_, flags});
        if (!lines_)
            lines_ = layOut(font, area_, flags, text);
    }
    const QTextLayout &layout = lines_->layout;

    // Centred lines start where drawText starts them; the text's bounds, which decide
    // whether it is clipped to the area, on a whole pixel across, as drawText has them.
    const qreal top = (flags & Qt::AlignVCenter) ? (area.height() - lines_->height) / 2 : 0.0;
    const qreal left = (flags & Qt::AlignHCenter) ? qRound((area.width() - lines_->width) / 2) : 0.0;
    const QRectF bounds(area.x() + left, area.y() + top, lines_->width, lines_->height);
    const bool clip = !QRectF(area).contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal x = (flags & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0.0;
        line.draw(&painter, QPointF(area.x() + x, area.y() + top));
    }
    if (clip)
        painter.restore();
}

#include "ui/TextPicture.h"

#include <QFontInfo>
#include <QPainter>

namespace {
// The largest glyph, in pixels, that Qt draws from its glyph cache.
constexpr int kLargestCachedGlyph = 64;

} // namespace

bool TextPicture::pays(const QFont &font)
{
    // The design's fonts come in pixels; only another font needs matching.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return pixels > kLargestCachedGlyph;
}

void TextPicture::draw(QPainter &painter, const QRect &area, KeptText &lines, int flags, const QString &text,
                       const QColor &pen, const QColor &ground, qreal ratio)
{
    const QFont &font = painter.font();
    if (image_.isNull() || text_ != text || font_ != font || size_ != area.size() || flags_ != flags || pen_ != pen
        || ground_ != ground || ratio_ != ratio) {
        text_ = text;
        font_ = font;
        size_ = area.size();
        flags_ = flags;
        pen_ = pen;
        ground_ = ground;
        ratio_ = ratio;
        image_ = QImage((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(ground);
        QPainter onto(&image_);
        onto.setFont(font);
        onto.setPen(pen);
        // Moved by whole pixels only, the glyphs fall as they would in place.
        lines.draw(onto, QRect(QPoint(0, 0), area.size()), flags, text);
    }
    painter.drawImage(area.topLeft(), image_);
}

#include "ui/TextPicture.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// The largest glyph, in pixels, that Qt draws from its glyph cache.
constexpr int kLargestCachedGlyph = 64;

// The smallest rectangle holding every pixel the painting touched, in a picture
// that started clear; empty when nothing was drawn.
QRect inkBounds(const QImage &image)
{
    const int width = image.width();
    const std::vector<uchar> clear(size_t(image.bytesPerLine()), 0);
    const auto blank = [&](int y) { return std::memcmp(image.constScanLine(y), clear.data(), clear.size()) == 0; };
    int top = 0;
    while (top < image.height() && blank(top))
        ++top;
    if (top == image.height())
        return {};
    int bottom = image.height() - 1;
    while (blank(bottom))
        --bottom;
    // Each row narrows the search: only pixels outside the bounds so far are looked at.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < left; ++x) {
            if (row[x] != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (row[x] != 0) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(std::max(left, right), bottom));
}

} // namespace

bool TextPicture::pays(const QFont &font)
{
    // The design's fonts come in pixels; only another font needs matching.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return pixels > kLargestCachedGlyph;
}

void TextPicture::make(const QFont &font, const QSize &area, KeptText &lines, int flags, const QString &text)
{
    QImage whole((QSizeF(area) * ratio_).toSize(), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio_);
    whole.fill(Qt::transparent);
    {
        QPainter onto(&whole);
        onto.setFont(font);
        onto.setPen(pen_);
        // Moved by whole pixels only, the glyphs fall as they would in place.
        lines.draw(onto, QRect(QPoint(0, 0), area), flags, text);
    }
    // Cropped only where the crop's corner is a whole pixel of the area, too.
    if (ratio_ != 1.0) {
        ink_ = whole;
        at_ = QPoint(0, 0);
        return;
    }
    const QRect bounds = inkBounds(whole);
    ink_ = bounds.isEmpty() ? QImage() : whole.copy(bounds);
    at_ = bounds.topLeft();
}

void TextPicture::draw(QPainter &painter, const QRect &area, KeptText &lines, int flags, const QString &text,
                       const QColor &pen, qreal ratio)
{
    const QFont &font = painter.font();
    if (text_ != text || font_ != font || size_ != area.size() || flags_ != flags || pen_ != pen || ratio_ != ratio
        || !made_) {
        text_ = text;
        font_ = font;
        size_ = area.size();
        flags_ = flags;
        pen_ = pen;
        ratio_ = ratio;
        make(font, area.size(), lines, flags, text);
        made_ = true;
    }
    if (!ink_.isNull())
        painter.drawImage(area.topLeft() + at_, ink_);
}

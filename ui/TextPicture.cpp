#include "ui/TextPicture.h"

#include "ui/MadeAhead.h"

#include <QFontInfo>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

static size_t qHash(const TextPicture::Order &order, size_t seed = 0)
{
    return qHashMulti(seed, order.text, order.font, order.area.width(), order.area.height(), order.flags,
                      order.pen.rgba(), order.ratio);
}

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

// The pictures made ahead. Only the warm-up adds to them, once for each text
// of each screen not made yet. A control that draws one shares it and leaves it
// there: two controls may draw the same text (a stopwatch's two "00"), and one
// may come back to it (a stopwatch set back to "00" at each opening).
struct Ahead {
    TextPicture::Ink ink;
    bool taken = false;
};
QHash<TextPicture::Order, Ahead> &madeAhead()
{
    return MadeAhead::table<TextPicture::Order, Ahead>();
}

} // namespace

bool TextPicture::pays(const QFont &font)
{
    // The design's fonts come in pixels; only another font needs matching.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return pixels > kLargestCachedGlyph;
}

TextPicture::Ink TextPicture::make(const Order &order, KeptText &lines)
{
    QImage whole((QSizeF(order.area) * order.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(order.ratio);
    whole.fill(Qt::transparent);
    {
        QPainter onto(&whole);
        onto.setFont(order.font);
        onto.setPen(order.pen);
        // Moved by whole pixels only, the glyphs fall as they would in place.
        lines.draw(onto, QRect(QPoint(0, 0), order.area), order.flags, order.text);
    }
    // Cropped only where the crop's corner is a whole pixel of the area, too.
    if (order.ratio != 1.0)
        return {whole, QPoint(0, 0)};
    const QRect bounds = inkBounds(whole);
    if (bounds.isEmpty())
        return {};
    return {whole.copy(bounds), bounds.topLeft()};
}

void TextPicture::makeAhead(const Order &order)
{
    auto &ahead = madeAhead();
    if (ahead.contains(order))
        return;
    KeptText lines;
    ahead.insert(order, {make(order, lines)});
}

int TextPicture::waiting()
{
    const auto &ahead = madeAhead();
    return int(std::count_if(ahead.cbegin(), ahead.cend(), [](const Ahead &a) { return !a.taken; }));
}

void TextPicture::clear()
{
    made_ = false;
    ink_ = {};
}

void TextPicture::draw(QPainter &painter, const QRect &area, KeptText &lines, int flags, const QString &text,
                       const QColor &pen, qreal ratio)
{
    Order order{text, painter.font(), area.size(), flags, pen, ratio};
    if (!made_ || order_ != order) {
        order_ = std::move(order);
        auto &ahead = madeAhead();
        if (const auto it = ahead.find(order_); it != ahead.end()) {
            ink_ = it->ink;
            it->taken = true;
        } else {
            ink_ = make(order_, lines);
        }
        made_ = true;
    }
    if (!ink_.image.isNull())
        painter.drawImage(area.topLeft() + ink_.at, ink_.image);
}

#include "ui/PersistentCanvas.h"

#include "ui/DesignScreen.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

PersistentCanvas::PersistentCanvas(DesignScreen &screen) : QObject(&screen), screen_(screen)
{
    connect(&screen, &DesignScreen::rescaled, this, [this] {
        if (!drawn_.empty())
            rebuild();
    });
}

void PersistentCanvas::drawCircle(QPoint centre, int radius, VbColour colour, int lineWidth)
{
    drawn_.push_back({centre, radius, colour, lineWidth});
    blank_ = everyRingDrawnOver();
    const qreal dpr = screen_.devicePixelRatioF();
    if (image_.isNull() || image_.deviceIndependentSize() != QSizeF(screen_.size())
        || image_.devicePixelRatio() != dpr) {
        rebuild();
        return;
    }
    screen_.update(render(drawn_.back()));
}

void PersistentCanvas::rebuild()
{
    const qreal dpr = screen_.devicePixelRatioF();
    const QSize size = screen_.size();
    image_ = QImage(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)), QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    image_.fill(screen_.palette().color(screen_.backgroundRole()));
    for (const Circle &c : drawn_)
        render(c);
    screen_.update();
}

// A circle in the background colour takes away exactly the pixels that the
// same circle drawn earlier set, whatever lies between: when each ring has such
// a later twin, no pixel shows anything but the background.
bool PersistentCanvas::everyRingDrawnOver() const
{
    const QColor background = screen_.palette().color(screen_.backgroundRole());
    auto isBackground = [&background](const Circle &c) { return vb::toQColor(c.colour) == background; };
    for (auto ring = drawn_.begin(); ring != drawn_.end(); ++ring) {
        if (isBackground(*ring))
            continue;
        const bool drawnOver = std::any_of(ring + 1, drawn_.end(), [&](const Circle &later) {
            return isBackground(later) && later.centre == ring->centre && later.radius == ring->radius
                && later.lineWidth == ring->lineWidth;
        });
        if (!drawnOver)
            return false;
    }
    return true;
}

// A ring is filled between two circles, without antialiasing, so that drawing
// the same circle in the background colour takes away every pixel it set.
QRect PersistentCanvas::render(const Circle &c)
{
    const double k = screen_.scale();
    const QPointF centre = screen_.origin() + QPointF(c.centre) * k;
    const double half = c.lineWidth * k / 2.0;
    const double outer = c.radius * k + half;
    const double inner = c.radius * k - half;

    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(centre, outer, outer);
    if (inner > 0)
        ring.addEllipse(centre, inner, inner);

    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(ring, vb::toQColor(c.colour));
    return ring.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void PersistentCanvas::paint(QPainter &painter, const QRect &area) const
{
    if (image_.isNull() || blank_)
        return;
    const qreal dpr = image_.devicePixelRatio();
    const QRectF source(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr);
    painter.drawImage(QRectF(area), image_, source);
}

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
            screen_.update();
    });
}

void PersistentCanvas::drawCircle(QPoint centre, int radius, VbColour colour, int lineWidth)
{
    drawn_.push_back({centre, radius, colour, lineWidth});
    blank_ = everyRingDrawnOver();
    screen_.update(bounds(ring(drawn_.back())));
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
QPainterPath PersistentCanvas::ring(const Circle &c) const
{
    const double k = screen_.scale();
    const QPointF centre = screen_.origin() + QPointF(c.centre) * k;
    const double half = c.lineWidth * k / 2.0;
    const double outer = c.radius * k + half;
    const double inner = c.radius * k - half;

    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(centre, outer, outer);
    if (inner > 0)
        path.addEllipse(centre, inner, inner);
    return path;
}

QRect PersistentCanvas::bounds(const QPainterPath &ring)
{
    return ring.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void PersistentCanvas::paint(QPainter &painter, const QRect &area) const
{
    if (!blank_)
        drawAll(painter, area);
}

void PersistentCanvas::drawAll(QPainter &painter, const QRect &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Circle &c : drawn_) {
        const QPainterPath path = ring(c);
        if (bounds(path).intersects(area))
            painter.fillPath(path, vb::toQColor(c.colour));
    }
    painter.restore();
}

QImage PersistentCanvas::image() const
{
    if (drawn_.empty())
        return {};
    const qreal dpr = screen_.devicePixelRatioF();
    const QSize size = screen_.size();
    QImage image(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(screen_.palette().color(screen_.backgroundRole()));
    // Every circle, even when the screen knows them all drawn over and skips them.
    QPainter painter(&image);
    drawAll(painter, QRect(QPoint(0, 0), size));
    return image;
}

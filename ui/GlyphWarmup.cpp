#include "ui/GlyphWarmup.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
// Glyphs are cached whether or not they land inside the canvas, so a small one does.
constexpr int kCanvasSide = 64;
// FreeType's engines keep a glyph drawn at a fraction of a pixel across apart
// from the same glyph at another, in quarters of a pixel: where a screen's own
// line breaks and centring put each glyph is known only when it is drawn, so
// every text is drawn at each quarter.
constexpr int kSubpixelSteps = 4;
} // namespace

// The canvas has the pixel format of a window's backing store, so the glyphs
// land in the cache of the format the widgets' painting uses.
GlyphWarmup::GlyphWarmup() : canvas_(kCanvasSide, kCanvasSide, QImage::Format_RGB32)
{}

void GlyphWarmup::add(const QFont &font, const QString &text)
{
    queue_.push_back({font, text});
}

void GlyphWarmup::runSlice(double budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!queue_.empty()) {
        const Item item = std::move(queue_.front());
        queue_.pop_front();
        draw(item.font, item.text);
        if (double(clock.nsecsElapsed()) / 1e6 >= budgetMs)
            break;
    }
}

void GlyphWarmup::draw(const QFont &font, const QString &text)
{
    if (std::find(kept_.begin(), kept_.end(), font) == kept_.end())
        kept_.push_back(font);
    QPainter painter(&canvas_);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    const QStringList lines = plain.split(QLatin1Char('\n'));
    for (int step = 0; step < kSubpixelSteps; ++step) {
        for (const QString &line : lines)
            painter.drawText(QPointF(qreal(step) / kSubpixelSteps, metrics.ascent()), line);
    }
}

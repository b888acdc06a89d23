#include "support/WindowPixels.h"

#include "ui/DesignScreen.h"
#include "ui/ScreenStack.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

QImage drawn(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage windowPixels(ScreenStack &window)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfresh(ScreenStack &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Apart apart(const QImage &a, const QImage &b)
{
    Apart d;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] == q[x])
                continue;
            ++d.pixels;
            d.most = std::max({d.most, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                               std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return d;
}

void compareWindowToDrawing(ScreenStack &window, const char *step)
{
    const QImage seen = windowPixels(window);
    const QImage drawn = drawnAfresh(window);
    QCOMPARE(seen.size(), drawn.size());
    if (window.width() <= kDesignWidthPx) {
        QVERIFY2(seen == drawn, step);
        return;
    }
    // Glyphs over 64 pixels are drawn from their outlines, whose edges Qt draws
    // a shade apart from one drawing to another in a process: a fresh drawing
    // of the start screen at 3840x2160 was measured up to 33 levels and 0.4 %
    // of its pixels apart from an earlier one, the window unchanged. A control
    // left behind or missing is thousands of pixels wholly apart.
    const Apart d = apart(seen, drawn);
    QVERIFY2(d.pixels <= seen.width() * seen.height() / 100 && d.most <= 48,
             qPrintable(QStringLiteral("%1: %2 pixels apart, by up to %3")
                            .arg(QLatin1String(step))
                            .arg(d.pixels)
                            .arg(d.most)));
}

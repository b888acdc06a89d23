#pragma once

#include "ui/VbColour.h"

#include <QImage>
#include <QObject>
#include <QPoint>

#include <vector>

class DesignScreen;
class QPainter;
class QPainterPath;
class QRect;

// A screen's persistent image: what is drawn on it stays until drawn over,
// whatever covers the screen meanwhile. Coordinates are in units of 15 twips
// and line widths in pixels of the 1024×768 design; both follow the screen's
// scaling, and the drawing is redone at the new scale when the screen resizes.
//
// The canvas keeps what was drawn, not its pixels: every paint draws it again
// over the screen's background, in its order, within the area being painted.
// A full-screen image would cost as much memory as the window's own buffer.
class PersistentCanvas : public QObject
{
    Q_OBJECT
public:
    explicit PersistentCanvas(DesignScreen &screen);

    // A solid circle outline; a radius smaller than half the line is a dot.
    void drawCircle(QPoint centre, int radius, VbColour colour, int lineWidth);

    // For the screen's paintEvent, beneath its controls.
    void paint(QPainter &painter, const QRect &area) const;

    // What the canvas shows at the screen's present size, its background
    // included; null until something is drawn.
    QImage image() const;

private:
    struct Circle {
        QPoint centre;
        int radius;
        VbColour colour;
        int lineWidth;
    };
    QPainterPath ring(const Circle &c) const;
    static QRect bounds(const QPainterPath &ring);
    void drawAll(QPainter &painter, const QRect &area) const;
    bool everyRingDrawnOver() const;

    DesignScreen &screen_;
    std::vector<Circle> drawn_;
    // Every ring has been drawn over by the same circle in the background
    // colour: the canvas is plain background, which the screen fills in anyway.
    bool blank_ = true;
};

#pragma once

#include "ui/VbColour.h"

#include <QImage>
#include <QObject>
#include <QPoint>

#include <vector>

class DesignScreen;
class QPainter;
class QRect;

// A screen's persistent image: what is drawn on it stays until drawn over,
// whatever covers the screen meanwhile. Coordinates are in units of 15 twips
// and line widths in pixels of the 1024×768 design; both follow the screen's
// scaling, and the drawing is redone at the new scale when the screen resizes.
class PersistentCanvas : public QObject
{
    Q_OBJECT
public:
    explicit PersistentCanvas(DesignScreen &screen);

    // A solid circle outline; a radius smaller than half the line is a dot.
    void drawCircle(QPoint centre, int radius, VbColour colour, int lineWidth);

    // For the screen's paintEvent, beneath its controls.
    void paint(QPainter &painter, const QRect &area) const;

    // Empty until something is drawn.
    const QImage &image() const { return image_; }

private:
    struct Circle {
        QPoint centre;
        int radius;
        VbColour colour;
        int lineWidth;
    };
    void rebuild();
    QRect render(const Circle &c);
    bool everyRingDrawnOver() const;

    DesignScreen &screen_;
    std::vector<Circle> drawn_;
    QImage image_;
    // Every ring has been drawn over by the same circle in the background
    // colour: the image is plain background, which the screen fills in anyway,
    // and drawing it again would cost a full-screen copy on every paint.
    bool blank_ = true;
};

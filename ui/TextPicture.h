#pragma once

#include "ui/KeptText.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;
class QRect;

// A text's glyphs drawn once and laid over whatever lies beneath after.
//
// Qt draws glyphs of more than 64 pixels from their outlines on every paint,
// not from its glyph cache: on a 3840x2160 screen a title or a definition then
// takes tens of milliseconds each time its screen comes back. Such glyphs are
// filled as shapes, never with subpixel colour, so their coverage drawn once
// onto a clear picture and laid over the ground gives what drawing them there
// gives, at the cost of blending the text's own bounds. Only for painting into
// the window itself (ui::paintsIntoWindow); a grab or a render draws the text
// as usual.
class TextPicture
{
public:
    // Whether text in this font is drawn from outlines, so that a picture pays.
    static bool pays(const QFont &font);

    // A text as a control draws it: in `font` and `pen`, laid out in an area of
    // `area` with drawText's `flags`, on a device of this pixel ratio.
    struct Order {
        QString text;
        QFont font;
        QSize area;
        int flags = 0;
        QColor pen;
        qreal ratio = 1.0;
        bool operator==(const Order &) const = default;
    };

    // Draws `text` in `pen` as `lines` lays it out in `area`, from the picture,
    // made anew whenever the text or anything it is drawn with changed.
    void draw(QPainter &painter, const QRect &area, KeptText &lines, int flags, const QString &text,
              const QColor &pen, qreal ratio);
    // Drops the picture, when the text is drawn another way.
    void clear();

    // Makes the picture of a text ahead of the first paint of the control that
    // will draw it, for a control not made yet: every TextPicture that draws
    // just that text shares the picture instead of drawing the glyphs itself.
    static void makeAhead(const Order &order);
    // How many pictures made ahead no control has drawn yet.
    static int waiting();

    struct Ink {
        QImage image; // the glyphs' coverage in the pen, where they left any
        QPoint at;    // where that lies in the area
    };

private:
    static Ink make(const Order &order, KeptText &lines);

    Order order_;
    Ink ink_;
    bool made_ = false;
};

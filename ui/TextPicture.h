#pragma once

#include "ui/KeptText.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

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

    // Draws `text` in `pen` as `lines` lays it out in `area`, from the picture,
    // made anew whenever the text or anything it is drawn with changed.
    void draw(QPainter &painter, const QRect &area, KeptText &lines, int flags, const QString &text,
              const QColor &pen, qreal ratio);
    // Drops the picture, when the text is drawn another way.
    void clear()
    {
        made_ = false;
        ink_ = QImage();
    }

private:
    void make(const QFont &font, const QSize &area, KeptText &lines, int flags, const QString &text);

    QString text_;
    QFont font_;
    QSize size_;
    int flags_ = 0;
    QColor pen_;
    qreal ratio_ = 1.0;
    // The glyphs' coverage in the pen, cropped to where they left any, and
    // where that lies in the area.
    QImage ink_;
    QPoint at_;
    bool made_ = false;
};

#pragma once

#include "ui/KeptText.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// A text drawn once onto one colour and copied after.
//
// Qt draws glyphs of more than 64 pixels from their outlines on every paint,
// not from its glyph cache: on a 3840x2160 screen a title or a definition then
// takes tens of milliseconds each time its screen comes back. Where a text lies
// on one colour, its picture on that colour gives the same pixels at the cost
// of a copy. Only for painting into the window itself (ui::paintsIntoWindow);
// a grab or a render draws the text as usual.
class TextPicture
{
public:
    // Whether text in this font is drawn from outlines, so that a picture pays.
    static bool pays(const QFont &font);

    // Draws `text` as `lines` lays it out in `area`, on `ground`, from the
    // picture, made anew whenever the text or anything it is drawn with changed.
    void draw(QPainter &painter, const QRect &area, KeptText &lines, int flags, const QString &text,
              const QColor &pen, const QColor &ground, qreal ratio);
    // Drops the picture, when the text is drawn another way.
    void clear() { image_ = QImage(); }

private:
    QString text_;
    QFont font_;
    QSize size_;
    int flags_ = 0;
    QColor pen_;
    QColor ground_;
    qreal ratio_ = 1.0;
    QImage image_;
};

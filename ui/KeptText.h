#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

// Plain text laid out once and drawn again from the same lines until its text,
// font, area or flags change. The lines are broken and placed exactly as
// QPainter::drawText(rect, flags, text) places them, for left-to-right text
// aligned left or centred, from the top or centred, wrapped or not.
class KeptText
{
public:
    // Whether draw() draws `text` in `font` with these flags as drawText would;
    // otherwise the caller draws it itself.
    static bool handles(const QString &text, const QFont &font, int flags);
    // Draws in the painter's font and pen.
    void draw(QPainter &painter, const QRect &area, int flags, const QString &text);

private:
    void layOut(const QFont &font, const QRect &area, int flags, const QString &text);

    QString text_;
    QFont font_;
    QRect area_;
    int flags_ = 0;
    std::unique_ptr<QTextLayout> layout_;
    qreal width_ = 0;
    qreal height_ = 0;
};

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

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

    // Lays a text out ahead of its first drawing, for a control not made yet:
    // whichever KeptText then draws the same text in the same font, area size
    // and flags takes those lines instead of shaping the text itself.
    static void layOutAhead(const QFont &font, const QSize &area, int flags, const QString &text);

    // Where each line of `text` begins as draw() breaks it in an area of `area`,
    // where it ends below the area's top, and how wide the widest line is.
    struct Breaks {
        std::vector<int> starts;
        std::vector<qreal> bottoms;
        qreal width = 0;
    };
    static Breaks breaks(const QFont &font, const QSizeF &area, int flags, const QString &text);

    struct Lines {
        QTextLayout layout;
        qreal width = 0;
        qreal height = 0;
    };

private:
    static std::shared_ptr<const Lines> layOut(const QFont &font, const QSizeF &area, int flags,
                                               const QString &text);

    QString text_;
    QFont font_;
    QSize area_;
    int flags_ = 0;
    std::shared_ptr<const Lines> lines_;
};

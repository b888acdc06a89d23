#pragma once

#include "ui/KeptText.h"
#include "ui/TextAhead.h"

#include <QImage>
#include <QLabel>

#include <memory>

// A plain-text label that lays its text out once and draws the same lines on
// every paint until its text, font, size or alignment change. A plain QLabel
// shapes its whole text again on each paint, which at large scales is a good
// part of a screen's repaint. The label looks the same either way; anything
// out of the ordinary (rich text, frames, mnemonics, a disabled label, tabs)
// is left to QLabel's own painting.
class DesignLabel : public QLabel, public TextAhead
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void layOutTextAhead() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsPlainly() const;
    // Draws the text from a picture of it on `ground`, made once; see paintEvent.
    void drawPictured(QPainter &painter, int flags, const QColor &ground);
    // The flags QLabel hands to drawText for plain left-to-right text.
    int textFlags() const;

    KeptText lines_;
    // The text drawn on one colour, with what it was drawn from.
    struct Picture {
        QString text;
        QFont font;
        QSize size;
        int flags = 0;
        QColor pen;
        QColor ground;
        qreal ratio = 1.0;
        QImage image;
    };
    std::unique_ptr<Picture> picture_;
};

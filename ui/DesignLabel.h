#pragma once

#include "ui/KeptText.h"
#include "ui/TextAhead.h"
#include "ui/TextPicture.h"

#include <QLabel>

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
    std::optional<TextPicture::Order> pictureAhead() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsPlainly() const;
    // The flags QLabel hands to drawText for plain left-to-right text.
    int textFlags() const;
    // Whether the text, drawn into the window, comes from a picture (TextPicture).
    bool fromPicture() const;

    KeptText lines_;
    TextPicture picture_;
};

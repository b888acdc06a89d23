#pragma once

#include "ui/KeptText.h"
#include "ui/TextAhead.h"
#include "ui/TextPicture.h"

#include <QPushButton>

class QStyleOptionButton;

// A push button whose caption wraps at word boundaries inside the button, as the
// design's captions expect ("Закрити конспект" on a narrow button takes two lines).
// Enter presses the focused button as Space does, so that a pupil at the keyboard
// need not learn which of the two keys each control takes.
class DesignButton : public QPushButton, public TextAhead
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void layOutTextAhead() const override;
    std::optional<TextPicture::Order> pictureAhead() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Lets the button up through `release`, its released look drawn with the
    // next frame rather than at once (see the definition).
    template <class Release> void letUp(Release release);
    // Where the caption goes, and its flags.
    QRect captionArea(const QStyleOptionButton &option) const;
    // Whether the caption, drawn into the window, comes from a picture (TextPicture).
    static bool fromPicture(const QStyleOptionButton &option, const QFont &font);
    static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    KeptText caption_;
    TextPicture picture_;
};

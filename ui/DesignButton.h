#pragma once

#include "ui/KeptText.h"

#include <QPushButton>

// A push button whose caption wraps at word boundaries inside the button, as the
// design's captions expect ("Закрити конспект" on a narrow button takes two lines).
// Enter presses the focused button as Space does, so that a pupil at the keyboard
// need not learn which of the two keys each control takes.
class DesignButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    KeptText caption_;
};

#pragma once

#include <QPushButton>

// A push button whose caption wraps at word boundaries inside the button, as the
// design's captions expect ("Закрити конспект" on a narrow button takes two lines).
class DesignButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

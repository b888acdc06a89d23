#include "frame/LessonScreen.h"

#include <QAbstractButton>

void LessonScreen::leadTo(QAbstractButton *button, ScreenId screen)
{
    connect(button, &QAbstractButton::clicked, this, [this, screen] { emit showRequested(screen); });
}

#pragma once

#include <QPoint>

class QWidget;

// The mouse as the pupil moves it, through the window: a left press at `from`,
// moves in steps, a release at `to` (points of `screen`). Without moving, it is a
// press and release on the spot.
void dragMouse(QWidget *screen, QPoint from, QPoint to, bool moving = true);

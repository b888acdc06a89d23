#pragma once

#include <QImage>

class QWidget;
class ScreenStack;

// A control as it draws itself, on a dark green ground.
QImage drawn(QWidget &widget);

// What the window's own buffer holds, after every pending paint.
QImage windowPixels(ScreenStack &window);
// The window drawn from scratch.
QImage drawnAfresh(ScreenStack &window);

// How far two pictures of one size lie apart: the pixels that differ, and the
// largest difference in any colour channel.
struct Apart {
    qsizetype pixels = 0;
    int most = 0;
};
Apart apart(const QImage &a, const QImage &b);

// Fails the test unless the window shows what it would draw afresh: exactly at
// the design's size, and within what Qt's drawing of glyphs from their outlines
// varies by at larger sizes. `step` says where in the test it failed.
void compareWindowToDrawing(ScreenStack &window, const char *step);

/*
 * Sends the press, moves and release to the native window instead of a widget, so Qt itself finds
 * the widget that receives them.
 */
#include "support/MouseDrag.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void dragMouse(QWidget *screen, QPoint from, QPoint to, bool moving)
{
    QWidget *top = screen->window();
    QWindow *window = top->windowHandle();
    const QPoint a = screen->mapTo(top, from);
    const QPoint b = screen->mapTo(top, to);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, a);
    if (moving) {
        constexpr int steps = 8;
        // The eighth move lands exactly on b, before the release.
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, a + (b - a) * i / steps);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, b);
}

#pragma once

#include <QFont>
#include <QLabel>

// The yardstick of the benchmark: a bare full-screen Qt window with one line of
// Ukrainian text in a serif face, the least a Qt program that shows the lesson
// can do.
inline void makeBareWindow(QLabel &window)
{
    window.setText(QStringLiteral("Урок з економіки: міжнародна торгівля"));
    window.setFont(QFont(QStringLiteral("Liberation Serif"), 24));
    window.setAlignment(Qt::AlignCenter);
    window.showFullScreen();
}

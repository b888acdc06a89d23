// The yardstick for the program's start: a bare full-screen Qt window with one
// line of Ukrainian text in a serif face. It reports when its first frame
// reached the display and how much memory it took, then ends.

#include "bench/FrameProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    reportFirstFrame(probe);

    QLabel window(QStringLiteral("Урок з економіки: міжнародна торгівля"));
    window.setFont(QFont(QStringLiteral("Liberation Serif"), 24));
    window.setAlignment(Qt::AlignCenter);
    window.showFullScreen();
    return app.exec();
}

// The yardstick for the program's start: the bare window (BareWindow.h). It
// reports when its first frame reached the display and how much memory it
// took, then ends.

#include "bench/BareWindow.h"
#include "bench/FrameProbe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    reportFirstFrame(probe);

    QLabel window;
    makeBareWindow(window);
    return app.exec();
}

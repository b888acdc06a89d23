// The program itself, started exactly as main() starts it, reporting when its
// first frame reached the display and how much memory it took by then.

#include "app/Program.h"
#include "bench/FrameProbe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    reportFirstFrame(probe);

    return runProgram(app);
}

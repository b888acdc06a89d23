// The program itself, started exactly as main() starts it, reporting when its
// first frame reached the display and how much memory it took by then.

#include "app/Program.h"
#include "app/Screens.h"
#include "bench/FrameProbe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    reportFirstFrame(probe);

    const std::unique_ptr<Screens> screens = startProgram(app);
    return app.exec();
}

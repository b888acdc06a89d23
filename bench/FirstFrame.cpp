// The program itself, started exactly as main() starts it, reporting when its
// first frame reached the display and how much memory it took by then.

#include "app/Program.h"
#include "app/Screens.h"
#include "bench/FrameProbe.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    probe.expect();
    QObject::connect(&probe, &FrameProbe::presented, &app, [](std::int64_t atNs) {
        std::printf("first_frame_ns %lld\nmemory_peak_kib %lld\n", static_cast<long long>(atNs),
                    static_cast<long long>(peakMemoryKib()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });

    const std::unique_ptr<Screens> screens = startProgram(app);
    return app.exec();
}

// The yardstick for the program's start: a bare full-screen Qt window with one
// line of Ukrainian text in a serif face. It reports when its first frame
// reached the display and how much memory it took, then ends.

#include "bench/FrameProbe.h"

#include <QApplication>
#include <QLabel>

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

    QLabel window(QStringLiteral("Урок з економіки: міжнародна торгівля"));
    window.setFont(QFont(QStringLiteral("Liberation Serif"), 24));
    window.setAlignment(Qt::AlignCenter);
    window.showFullScreen();
    return app.exec();
}

// The floor for a press: the bare window (BareWindow.h), pressed, held and let
// go with the mouse as the driver clicks the program's buttons, answering each
// release by painting the whole window anew, with its text and background
// swapped. What it takes from the release to that frame on the display is what
// a full-screen repaint costs on this machine and display at all, with no
// widgets to lay out:
//   press <TAB> what <TAB> milliseconds
//
// Usage: bare-floor [--presses N]

#include "bench/BareWindow.h"
#include "bench/FrameProbe.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
class PressedWindow : public QLabel
{
protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        flipped_ = !flipped_;
        QPalette pal = palette();
        pal.setColor(QPalette::Window, flipped_ ? Qt::white : Qt::green);
        setPalette(pal);
        setAutoFillBackground(true);
        setText(flipped_ ? QStringLiteral("Міжнародна торгівля") : QStringLiteral("Урок з економіки"));
        update();
    }

private:
    bool flipped_ = false;
};

// As long as the driver holds a button down.
constexpr int kHoldMs = 60;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int pressAll(PressedWindow &window, FrameProbe &probe, int presses)
{
    for (int waited = 0; window.size() != window.screen()->size(); waited += 10) {
        if (waited > 5000)
            return 1;
        runFor(10);
    }
    runFor(200);
    for (int i = 0; i < presses; ++i) {
        runFor(30); // as the driver waits before each press
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, window.rect().center());
        runFor(kHoldMs);
        probe.expect();
        const std::int64_t releasedAt = monotonicNs();
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, window.rect().center());
        if (!probe.wait())
            return 1;
        std::printf("press\tbare window, full-screen repaint\t%.3f\n",
                    double(probe.presentedAt() - releasedAt) / 1e6);
    }
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--presses"));
    const int presses = at > 0 ? args.value(at + 1).toInt() : 30;

    FrameProbe probe;
    PressedWindow window;
    makeBareWindow(window);
    int code = 0;
    QTimer::singleShot(0, &app, [&] {
        code = pressAll(window, probe, presses);
        QCoreApplication::exit(code);
    });
    app.exec();
    return code;
}

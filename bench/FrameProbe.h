#pragma once

#include <QObject>
#include <QWidget>

#include <cstdint>
#include <functional>

// Nanoseconds on the system's monotonic clock, which every process of the
// machine shares: a parent can subtract its own reading from its child's.
std::int64_t monotonicNs();

// Peak resident memory of this process so far, in KiB (VmHWM).
std::int64_t peakMemoryKib();

// Watches the paint passes of the application and tells when one has reached
// the display.
//
// Qt paints a window in one go: it sends the paint events to every dirty
// widget, then flushes the backing store to the window system, all inside one
// event handler. The first paint event of a pass posts a marker event; the
// marker is delivered once that handler has returned, that is after the flush.
// On X11 the probe then waits for one round trip to the server, so that the
// server has copied the frame into the window before the time is taken: the
// time is that of pixels in the window, not of pixels in a buffer.
class FrameProbe : public QObject
{
    Q_OBJECT
public:
    explicit FrameProbe(QObject *parent = nullptr);
    ~FrameProbe() override;

    // Tells whether painting this widget is what the awaited pass is for.
    using Awaited = std::function<bool(const QWidget *painted)>;
    // From now on, waits for the first pass that paints a widget `awaited`
    // accepts (any widget when empty).
    void expect(Awaited awaited = {});
    // Runs the event loop until that pass has reached the display; false after
    // `timeoutMs` without it.
    bool wait(int timeoutMs = 5000);
    // When the awaited pass reached the display, on the monotonic clock.
    std::int64_t presentedAt() const { return presentedAt_; }

signals:
    void presented(std::int64_t atNs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    Awaited awaited_;
    bool armed_ = false;
    bool markerPosted_ = false;
    bool passHasExpected_ = false;
    std::int64_t presentedAt_ = 0;
};

// For a start-up measurement: reports, on standard output, when the first frame
// of the process reached the display and the peak memory by then, and ends the
// event loop.
void reportFirstFrame(FrameProbe &probe);

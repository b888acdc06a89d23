/*
 * Times when an awaited paint pass reaches the display. expect() arms the probe, the
 * application-wide filter notes whether an accepted widget is painted, and a posted marker event
 * closes the pass and takes the time. Everything hangs on the event loop, so wait() runs one until
 * the time is set or the timeout ends it.
 */
#include "bench/FrameProbe.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
const QEvent::Type kPassOver = QEvent::Type(QEvent::registerEventType());

// Every request sent before this one has been carried out when its reply comes back.
void roundTripToDisplay()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    // Waiting for the reply also flushes the requests still buffered; the reply is malloc'ed by
    // xcb and is the caller's to free.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
} // namespace

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::int64_t peakMemoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmHWM:   51234 kB" loses its six-character key, is trimmed and split, and gives 51234;
        // -1 means no figure was found.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

FrameProbe::FrameProbe(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

FrameProbe::~FrameProbe()
{
    qApp->removeEventFilter(this);
}

void FrameProbe::expect(Awaited awaited)
{
    awaited_ = std::move(awaited);
    armed_ = true;
    presentedAt_ = 0;
}

bool FrameProbe::wait(int timeoutMs)
{
    // The frame may have come while another event loop ran, between expect() and this call.
    if (presentedAt_)
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &FrameProbe::presented, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    loop.exec();
    return presentedAt_ != 0;
}

bool FrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (armed_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        passHasExpected_ = passHasExpected_ || !awaited_ || awaited_(static_cast<QWidget *>(watched));
        // One marker serves the whole pass, however many widgets it paints.
        if (!markerPosted_) {
            markerPosted_ = true;
            QCoreApplication::postEvent(this, new QEvent(kPassOver), Qt::HighEventPriority);
        }
    }
    // The base class returns false, so the widget still gets its paint event.
    return QObject::eventFilter(watched, event);
}

bool FrameProbe::event(QEvent *event)
{
    if (event->type() != kPassOver)
        return QObject::event(event);
    markerPosted_ = false;
    if (armed_ && passHasExpected_) {
        roundTripToDisplay();
        presentedAt_ = monotonicNs();
        // Disarmed before the signal, so later passes leave the time alone until the next
        // expect().
        armed_ = false;
        passHasExpected_ = false;
        emit presented(presentedAt_);
    }
    // A pass without the awaited widget leaves the probe armed for the next one.
    passHasExpected_ = false;
    return true;
}

void reportFirstFrame(FrameProbe &probe)
{
    probe.expect();
    // The application is the connection's context, so it must exist before this call.
    QObject::connect(&probe, &FrameProbe::presented, QCoreApplication::instance(), [](std::int64_t atNs) {
        std::printf("first_frame_ns %lld\nmemory_peak_kib %lld\n", static_cast<long long>(atNs),
                    static_cast<long long>(peakMemoryKib()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

// Runs the benchmark's programs on the current display and prints its table:
// the program's first frame against a bare Qt window's, the time from each
// press to the frame that answers it, and the peak memory, each figure beside
// its goal. It asserts no figure: a goal missed is shown, not failed, since
// shared machines are noisy. It fails only when a measurement could not be made.
//
// Usage: bench-table --size WxH [--runs N] [--rounds K]

#include "bench/BenchStats.h"
#include "bench/FrameProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr double kStartRatioGoal = 1.25;
constexpr double kFrameGoalMs = 16.0;
constexpr double kMemoryRatioGoal = 1.5;
constexpr int kProcessTimeoutMs = 120'000;

struct Output {
    std::int64_t startedAtNs = 0;
    QList<QByteArray> lines;

    QByteArray value(const QByteArray &key) const
    {
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(line.contains('\t') ? '\t' : ' ');
            if (fields.value(0) == key)
                return fields.value(1);
        }
        throw std::runtime_error("no " + key.toStdString() + " in the output");
    }
};

Output run(const QString &program, const QStringList &arguments = {})
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Output out;
    out.startedAtNs = monotonicNs();
    process.start(path, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + path.toStdString());
    QElapsedTimer waited;
    waited.start();
    // waitForFinished() gives false once the end was handled while waiting: ask the state.
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(100);
        if (waited.elapsed() > kProcessTimeoutMs) {
            process.kill();
            process.waitForFinished();
            throw std::runtime_error(program.toStdString() + " did not end");
        }
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed");
    out.lines = process.readAllStandardOutput().split('\n');
    return out;
}

double firstFrameMs(const Output &out)
{
    return double(out.value("first_frame_ns").toLongLong() - out.startedAtNs) / 1e6;
}

double memoryMib(const Output &out)
{
    return out.value("memory_peak_kib").toDouble() / 1024.0;
}

QString cell(const QString &text, int width)
{
    return text.leftJustified(width);
}

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
}

int measure(const QString &size, int runs, int rounds)
{
    print(QStringLiteral("== %1 ==").arg(size));

    // One pair first, not counted: it fills the caches of the disk and of fontconfig.
    run(QStringLiteral("bare-window"));
    run(QStringLiteral("lesson-first-frame"));
    std::vector<double> bareStart, lessonStart, bareMemory, lessonFirstMemory;
    for (int i = 0; i < runs; ++i) {
        const Output bare = run(QStringLiteral("bare-window"));
        bareStart.push_back(firstFrameMs(bare));
        bareMemory.push_back(memoryMib(bare));
        const Output lesson = run(QStringLiteral("lesson-first-frame"));
        lessonStart.push_back(firstFrameMs(lesson));
        lessonFirstMemory.push_back(memoryMib(lesson));
    }
    const double bareMedian = bench::median(bareStart);
    const double lessonMedian = bench::median(lessonStart);
    const double startRatio = lessonMedian / bareMedian;
    print(QStringLiteral("Start-up to the first frame (median of %1 runs each, alternating)").arg(runs));
    print(QStringLiteral("  %1 %2 ms").arg(cell(QStringLiteral("bare Qt window"), 58)).arg(bareMedian, 7, 'f', 1));
    print(QStringLiteral("  %1 %2 ms").arg(cell(QStringLiteral("the program"), 58)).arg(lessonMedian, 7, 'f', 1));
    print(QStringLiteral("  %1 %2 ×    goal ≤ %3 ×   %4")
              .arg(cell(QStringLiteral("ratio"), 58))
              .arg(startRatio, 7, 'f', 2)
              .arg(kStartRatioGoal, 0, 'f', 2)
              .arg(QLatin1String(bench::verdict(startRatio, kStartRatioGoal))));

    // Presses, in the order they were first made; the same press in every run
    // (and every round of a run) adds to one row.
    QStringList order;
    QMap<QString, std::vector<double>> presses;
    std::vector<double> driverMemory;
    const QStringList modes = {QStringLiteral("--learning"), QStringLiteral("--testing")};
    for (int i = 0; i < runs; ++i) {
        for (const QString &mode : modes) {
            const Output out = run(QStringLiteral("lesson-driver"),
                                   {mode, QStringLiteral("--rounds"), QString::number(rounds)});
            for (const QByteArray &line : out.lines) {
                const QList<QByteArray> fields = line.split('\t');
                if (fields.value(0) != "press" || fields.size() != 3)
                    continue;
                const QString what = QString::fromUtf8(fields[1]);
                if (!presses.contains(what))
                    order.append(what);
                presses[what].push_back(fields[2].toDouble());
            }
            driverMemory.push_back(memoryMib(out));
        }
    }
    print(QString());
    print(QStringLiteral("Press to the next frame             %1 median      max    presses   goal")
              .arg(QString(), 22));
    for (const QString &what : std::as_const(order)) {
        const std::vector<double> &ms = presses[what];
        const double mid = bench::median(ms);
        print(QStringLiteral("  %1 %2 ms %3 ms %4    ≤ %5 ms  %6")
                  .arg(cell(what, 58))
                  .arg(mid, 6, 'f', 1)
                  .arg(bench::maximum(ms), 6, 'f', 1)
                  .arg(ms.size(), 5)
                  .arg(kFrameGoalMs, 0, 'f', 0)
                  .arg(QLatin1String(bench::verdict(mid, kFrameGoalMs))));
    }

    const double bareMib = bench::median(bareMemory);
    const double lessonMib = bench::median(driverMemory);
    const double memoryRatio = lessonMib / bareMib;
    print(QString());
    print(QStringLiteral("Peak memory (median)"));
    print(QStringLiteral("  %1 %2 MiB").arg(cell(QStringLiteral("bare Qt window"), 58)).arg(bareMib, 6, 'f', 1));
    print(QStringLiteral("  %1 %2 MiB")
              .arg(cell(QStringLiteral("the program at its first frame"), 58))
              .arg(bench::median(lessonFirstMemory), 6, 'f', 1));
    print(QStringLiteral("  %1 %2 MiB")
              .arg(cell(QStringLiteral("the program, all six screens made and shown"), 58))
              .arg(lessonMib, 6, 'f', 1));
    print(QStringLiteral("  %1 %2 ×    goal ≤ %3 ×    %4")
              .arg(cell(QStringLiteral("ratio"), 58))
              .arg(memoryRatio, 6, 'f', 2)
              .arg(kMemoryRatioGoal, 0, 'f', 1)
              .arg(QLatin1String(bench::verdict(memoryRatio, kMemoryRatioGoal))));
    print(QString());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&args](const QString &name, const QString &fallback) {
        const qsizetype at = args.indexOf(name);
        return at > 0 ? args.value(at + 1, fallback) : fallback;
    };
    const int runs = option(QStringLiteral("--runs"), QStringLiteral("15")).toInt();
    const int rounds = option(QStringLiteral("--rounds"), QStringLiteral("3")).toInt();
    const QString size = option(QStringLiteral("--size"), QStringLiteral("?"));
    try {
        return measure(size, std::max(1, runs), std::max(1, rounds));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench-table: %s\n", e.what());
        return 1;
    }
}

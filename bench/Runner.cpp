// Runs the benchmark's programs on the current display and prints its table:
// the program's first frame against a bare Qt window's, the time from each
// press to the frame that answers it beside the floor (the bare window's own
// full-screen repaint after a press) and its ratio to it, the opening
// animation's stage lengths against their design, and the peak memory, each
// figure beside its goal. It asserts no figure: a goal missed is shown, not failed, since
// shared machines are noisy. It fails only when a measurement could not be made.
//
// With --switch VAR (any number of them), every run also drives the program
// with VAR=1 in its environment, between the runs with everything on, and a
// last table sets each against everything on: what the speed-up that VAR
// switches off buys, on the worst row and on the row it helps most, and what
// it costs in memory.
//
// Usage: bench-table --size WxH [--runs N] [--rounds K] [--switch VAR]...

#include "bench/BenchStats.h"
#include "bench/FrameProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

constexpr double kStartRatioGoal = 1.05;
constexpr double kFrameGoalMs = 16.0; // one 60 Hz frame, for the median
constexpr double kFrameMaxMs = 25.0;  // for the slowest press of a row
constexpr double kMemoryRatioGoal = 1.5;
constexpr int kProcessTimeoutMs = 120'000;

// The opening animation's stages as the driver measures them: the first from
// its first tick to its last (19 ticks of 100 ms), every other from the last
// tick of the stage before (20 of 50 ms, 260 of 5 ms, one after 1 s).
constexpr double kStageDesignMs[] = {1900, 1000, 1300, 1000};
constexpr const char *kStageNames[] = {"1 growing rings", "2 erasing rings", "3 sliding title words",
                                       "4 final reveal"};
constexpr double kStageTolerance = 0.10;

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

// Runs a program to its end; `switchedOff`, when given, is set to 1 in its environment.
Output run(const QString &program, const QStringList &arguments = {}, const QString &switchedOff = {})
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    QProcess process;
    if (!switchedOff.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(switchedOff, QStringLiteral("1"));
        process.setProcessEnvironment(environment);
    }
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

// Samples by name, the names in the order they first came.
struct Samples {
    QStringList order;
    QMap<QString, std::vector<double>> values;

    void add(const QString &name, double value)
    {
        if (!values.contains(name))
            order.append(name);
        values[name].push_back(value);
    }
    // Every "key <TAB> name <TAB> value" line of the output.
    void addLines(const Output &out, const QByteArray &key)
    {
        for (const QByteArray &line : out.lines) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 3 && fields[0] == key)
                add(QString::fromUtf8(fields[1]), fields[2].toDouble());
        }
    }
};

struct StartFigures {
    std::vector<double> bareMs, lessonMs, bareMib, lessonMib;
};

// The presses and the memory of the runs with one speed-up switched off.
struct SwitchedFigures {
    QString variable;
    Samples presses;
    std::vector<double> driverMib;
};

struct PressFigures {
    std::vector<SwitchedFigures> switched;
    Samples presses;
    std::vector<double> downMs; // every press to its pressed button on the display
    Samples stages;             // by stage number
    Samples warmed;             // when the program had readied its fonts, from the first tick
    int driverRuns = 0;
    std::vector<double> floorMs;
    std::vector<double> driverMib;
};

StartFigures measureStart(int runs)
{
    // One pair first, not counted: it fills the caches of the disk and of fontconfig.
    run(QStringLiteral("bare-window"));
    run(QStringLiteral("lesson-first-frame"));
    StartFigures f;
    for (int i = 0; i < runs; ++i) {
        const Output bare = run(QStringLiteral("bare-window"));
        f.bareMs.push_back(firstFrameMs(bare));
        f.bareMib.push_back(memoryMib(bare));
        const Output lesson = run(QStringLiteral("lesson-first-frame"));
        f.lessonMs.push_back(firstFrameMs(lesson));
        f.lessonMib.push_back(memoryMib(lesson));
    }
    return f;
}

// Each run presses through both modes and the bare window as many times as
// the learning mode's menu presses, so that the floor shares the moment and
// the load of the machine with the presses it is set against. The same press
// in every run (and every round of a run) adds to one row.
// With the speed-up that `variable` switches off, both modes once.
void measureSwitched(SwitchedFigures &f, int rounds)
{
    for (const QString &mode : {QStringLiteral("--learning"), QStringLiteral("--testing")}) {
        const Output out = run(QStringLiteral("lesson-driver"),
                               {mode, QStringLiteral("--rounds"), QString::number(rounds)}, f.variable);
        f.presses.addLines(out, "press");
        f.driverMib.push_back(memoryMib(out));
    }
}

PressFigures measurePresses(int runs, int rounds, const QStringList &switches)
{
    PressFigures f;
    for (const QString &variable : switches)
        f.switched.push_back({variable, {}, {}});
    const QStringList modes = {QStringLiteral("--learning"), QStringLiteral("--testing")};
    for (int i = 0; i < runs; ++i) {
        for (SwitchedFigures &switched : f.switched)
            measureSwitched(switched, rounds);
        for (const QString &mode : modes) {
            const Output out = run(QStringLiteral("lesson-driver"),
                                   {mode, QStringLiteral("--rounds"), QString::number(rounds)});
            f.presses.addLines(out, "press");
            Samples downs;
            downs.addLines(out, "down");
            for (const std::vector<double> &ms : std::as_const(downs.values))
                f.downMs.insert(f.downMs.end(), ms.begin(), ms.end());
            f.stages.addLines(out, "stage");
            f.warmed.addLines(out, "warmed");
            ++f.driverRuns;
            f.driverMib.push_back(memoryMib(out));
        }
        Samples floor;
        floor.addLines(
            run(QStringLiteral("bare-floor"), {QStringLiteral("--presses"), QString::number(12 * rounds)}),
            "press");
        for (const std::vector<double> &ms : std::as_const(floor.values))
            f.floorMs.insert(f.floorMs.end(), ms.begin(), ms.end());
    }
    return f;
}

void printStart(const StartFigures &f, int runs)
{
    const double bareMedian = bench::median(f.bareMs);
    const double lessonMedian = bench::median(f.lessonMs);
    const double ratio = lessonMedian / bareMedian;
    print(QStringLiteral("Start-up to the first frame (median of %1 runs each, alternating)").arg(runs));
    print(QStringLiteral("  %1 %2 ms").arg(cell(QStringLiteral("bare Qt window"), 58)).arg(bareMedian, 7, 'f', 1));
    print(QStringLiteral("  %1 %2 ms").arg(cell(QStringLiteral("the program"), 58)).arg(lessonMedian, 7, 'f', 1));
    print(QStringLiteral("  %1 %2 ×    goal ≤ %3 ×   %4")
              .arg(cell(QStringLiteral("ratio"), 58))
              .arg(ratio, 7, 'f', 2)
              .arg(kStartRatioGoal, 0, 'f', 2)
              .arg(QLatin1String(bench::verdict(ratio, kStartRatioGoal))));
}

QString pressRow(const QString &what, const std::vector<double> &ms, double floorMs)
{
    const double mid = bench::median(ms);
    const double worst = bench::maximum(ms);
    const bool met = mid <= kFrameGoalMs && worst <= kFrameMaxMs;
    return QStringLiteral("  %1 %2 ms %3 ms %4 %5 ×    ≤ %6 / %7 ms  %8")
        .arg(cell(what, 58))
        .arg(mid, 6, 'f', 1)
        .arg(worst, 6, 'f', 1)
        .arg(ms.size(), 7)
        .arg(floorMs > 0 ? mid / floorMs : 0.0, 6, 'f', 2)
        .arg(kFrameGoalMs, 0, 'f', 0)
        .arg(kFrameMaxMs, 0, 'f', 0)
        .arg(QLatin1String(met ? "ok" : "MISSED"));
}

void printPresses(const PressFigures &f)
{
    const double floorMs = bench::median(f.floorMs);
    print(QString());
    print(QStringLiteral("%1 %2    %3    %4 %5      goal: median / max")
              .arg(cell(QStringLiteral("Click to the frame that answers it, from the release"), 60))
              .arg(QStringLiteral("median"), 6)
              .arg(QStringLiteral("max"), 6)
              .arg(QStringLiteral("presses"), 7)
              .arg(QStringLiteral("× floor"), 8));
    print(pressRow(QStringLiteral("floor: the bare window, a full-screen repaint"), f.floorMs, floorMs));
    print(pressRow(QStringLiteral("any button, from the press to its pressed look"), f.downMs, floorMs));
    for (const QString &what : f.presses.order)
        print(pressRow(what, f.presses.values[what], floorMs));
}

void printOpening(const Samples &stages, const Samples &warmed, int runs)
{
    print(QString());
    print(QStringLiteral("%1 %2    %3")
              .arg(cell(QStringLiteral("Opening animation, stage by stage (median)"), 60))
              .arg(QStringLiteral("measured"), 8)
              .arg(QStringLiteral("design"), 7));
    for (int i = 0; i < int(std::size(kStageDesignMs)); ++i) {
        const double design = kStageDesignMs[i];
        const double mid = bench::median(stages.values.value(QString::number(i + 1)));
        print(QStringLiteral("  %1 %2 ms %3 ms   within %4 %   %5")
                  .arg(cell(QLatin1String(kStageNames[i]), 58))
                  .arg(mid, 7, 'f', 1)
                  .arg(design, 7, 'f', 0)
                  .arg(kStageTolerance * 100, 0, 'f', 0)
                  .arg(QLatin1String(bench::verdictNear(mid, design, kStageTolerance))));
    }
    // The menu can be pressed once the third stage is over.
    const double menuMs = kStageDesignMs[0] + kStageDesignMs[1] + kStageDesignMs[2];
    const std::vector<double> ready = warmed.values.value(warmed.order.value(0));
    const double readyMs = bench::median(ready);
    print(QStringLiteral("  %1 %2 ms %3 ms   %4/%5 runs  %6")
              .arg(cell(QStringLiteral("fonts of the screens ready, against the menu's showing"), 58))
              .arg(readyMs, 7, 'f', 1)
              .arg(menuMs, 7, 'f', 0)
              .arg(ready.size())
              .arg(runs)
              .arg(QLatin1String(int(ready.size()) == runs && readyMs <= menuMs ? "ok" : "MISSED")));
}

void printMemory(const StartFigures &start, const PressFigures &presses)
{
    const double bareMib = bench::median(start.bareMib);
    const double lessonMib = bench::median(presses.driverMib);
    const double ratio = lessonMib / bareMib;
    print(QString());
    print(QStringLiteral("Peak memory (median)"));
    print(QStringLiteral("  %1 %2 MiB").arg(cell(QStringLiteral("bare Qt window"), 58)).arg(bareMib, 6, 'f', 1));
    print(QStringLiteral("  %1 %2 MiB")
              .arg(cell(QStringLiteral("the program at its first frame"), 58))
              .arg(bench::median(start.lessonMib), 6, 'f', 1));
    print(QStringLiteral("  %1 %2 MiB")
              .arg(cell(QStringLiteral("the program, all six screens made and shown"), 58))
              .arg(lessonMib, 6, 'f', 1));
    print(QStringLiteral("  %1 %2 ×    goal ≤ %3 ×    %4")
              .arg(cell(QStringLiteral("ratio"), 58))
              .arg(ratio, 6, 'f', 2)
              .arg(kMemoryRatioGoal, 0, 'f', 1)
              .arg(QLatin1String(bench::verdict(ratio, kMemoryRatioGoal))));
}

// The slowest row's median and the slowest press of any row.
std::pair<double, double> worstRow(const Samples &presses)
{
    double median = 0.0;
    double slowest = 0.0;
    for (const std::vector<double> &ms : presses.values) {
        median = std::max(median, bench::median(ms));
        slowest = std::max(slowest, bench::maximum(ms));
    }
    return {median, slowest};
}

// What a speed-up lowers the rows' medians by: on the row it helps most (and
// which that is), and on the middle row of all.
struct Gain {
    QString row;
    double most = -1e9;
    double typical = 0.0;
};
Gain gainOf(const Samples &on, const Samples &off)
{
    Gain gain;
    std::vector<double> gains;
    for (const QString &what : on.order) {
        const double lower = bench::median(off.values.value(what)) - bench::median(on.values.value(what));
        gains.push_back(lower);
        if (lower > gain.most)
            gain = {what, lower, 0.0};
    }
    gain.typical = bench::median(gains);
    return gain;
}

void printSwitched(const PressFigures &f)
{
    if (f.switched.empty())
        return;
    print(QStringLiteral("What each speed-up buys (runs alternating)   worst median / max   middle row's gain   "
                         "most helped row, its gain   memory"));
    const auto [onMedian, onMax] = worstRow(f.presses);
    print(QStringLiteral("  %1 %2 / %3 ms %4 %5 MiB")
              .arg(cell(QStringLiteral("everything on"), 40))
              .arg(onMedian, 5, 'f', 1)
              .arg(onMax, 5, 'f', 1)
              .arg(cell(QString(), 70))
              .arg(bench::median(f.driverMib), 6, 'f', 1));
    for (const SwitchedFigures &s : f.switched) {
        const auto [median, slowest] = worstRow(s.presses);
        const Gain gain = gainOf(f.presses, s.presses);
        print(QStringLiteral("  %1 %2 / %3 ms %4 ms   %5 %6 ms %7 MiB")
                  .arg(cell(s.variable + QStringLiteral("=1"), 40))
                  .arg(median, 5, 'f', 1)
                  .arg(slowest, 5, 'f', 1)
                  .arg(gain.typical, 6, 'f', 1)
                  .arg(cell(gain.row, 40))
                  .arg(gain.most, 5, 'f', 1)
                  .arg(bench::median(s.driverMib), 6, 'f', 1));
    }
    print(QString());
}

int measure(const QString &size, int runs, int rounds, const QStringList &switches)
{
    print(QStringLiteral("== %1 ==").arg(size));
    const StartFigures start = measureStart(runs);
    printStart(start, runs);
    const PressFigures presses = measurePresses(runs, rounds, switches);
    printPresses(presses);
    printOpening(presses.stages, presses.warmed, presses.driverRuns);
    printMemory(start, presses);
    print(QString());
    printSwitched(presses);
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
    QStringList switches;
    for (qsizetype at = args.indexOf(QStringLiteral("--switch")); at > 0 && at + 1 < args.size();
         at = args.indexOf(QStringLiteral("--switch"), at + 1))
        switches.append(args.at(at + 1));
    try {
        return measure(size, std::max(1, runs), std::max(1, rounds), switches);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench-table: %s\n", e.what());
        return 1;
    }
}

#include "FuzzText.h"

#include "journal/JournalRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

// The journal's reader of a file that anyone with the folder could have
// written: no crash, no undefined behaviour; a reading is a record or a
// problem, never both; a record it accepts is written back and read again as
// the same record. Half the inputs are raw bytes, half a record's shape with
// the fuzzer's values in it, which raw bytes would seldom reach: of either
// version, the second with items whose answers are now right, now anything.
namespace {
QJsonValue anyValue(FuzzedDataProvider &data, int depth = 0)
{
    // Arrays and objects are drawn only at depths 0 and 1; at depth 2 the range stops at 4, the
    // plain values, which ends the recursion.
    switch (data.ConsumeIntegralInRange(0, depth < 2 ? 6 : 4)) {
    case 0:
        return fuzz::anyText(data);
    case 1:
        return data.ConsumeIntegralInRange(-5, 100);
    case 2:
        return data.ConsumeFloatingPoint<double>();
    case 3:
        return data.ConsumeBool();
    case 4:
        return QJsonValue();
    case 5: {
        QJsonArray a;
        for (int n = data.ConsumeIntegralInRange(0, 5); n > 0; --n)
            a.append(anyValue(data, depth + 1));
        return a;
    }
    default: {
        QJsonObject o;
        // The same keys as a task entry, so an object can pass for a task while its values have
        // the wrong types.
        for (const char *key : {"correct", "percent", "seconds"})
            o.insert(QLatin1String(key), anyValue(data, depth + 1));
        return o;
    }
    }
}

// One right answer of each item, exercise by exercise.
const QStringList kRightAnswers[] = {
    {"4", "5", "1", "3", "2"},
    {"ВАЛЮТА", "ЕКСПОРТ", "ІМПОРТ", "ГРОШІ", "ДЕМПІНГ", "ДЕВАЛЬВАЦІЯ", "САЛЬДО", "ІНФЛЯЦІЯ", "ТОРГІВЛЯ"},
    {"C", "D", "B", "D", "C"},
    {"29235", "661", "20000", "1890", "Індія", "Індія", "Китай", "1", "1"},
};

// An exercise's items, and how many of them are surely right; now and then not an array at all.
QJsonValue itemsShaped(FuzzedDataProvider &data, const QStringList &right, int &correct)
{
    correct = 0;
    if (!data.ConsumeIntegralInRange(0, 9))
        return anyValue(data);
    QJsonArray items;
    const int count = data.ConsumeBool() ? int(right.size()) : data.ConsumeIntegralInRange(0, 10);
    for (int i = 0; i < count; ++i) {
        const bool isRight = i < right.size() && data.ConsumeBool();
        correct += isRight ? 1 : 0;
        QJsonObject item{{"right", data.ConsumeBool()},
                         {"answer", isRight ? right[i] : QJsonValue(fuzz::anyText(data))}};
        if (!data.ConsumeIntegralInRange(0, 15))
            item.insert(data.ConsumeBool() ? "right" : "answer", anyValue(data));
        items.append(data.ConsumeIntegralInRange(0, 15) ? QJsonValue(item) : anyValue(data));
    }
    return items;
}

QByteArray recordShaped(FuzzedDataProvider &data)
{
    const bool itemised = data.ConsumeBool();
    QJsonObject o{{"format", "economics-lesson-journal"}, {"version", itemised ? 2 : 1}};
    for (const char *key : {"id", "finished", "computer", "pupil", "class", "mode", "program"})
        o.insert(QLatin1String(key),
                 data.ConsumeIntegralInRange(0, 7) ? QJsonValue(fuzz::anyText(data)) : anyValue(data));
    if (data.ConsumeBool())
        o.insert("finished", "2026-12-22T11:30:05+02:00");
    if (data.ConsumeBool())
        o.insert("id", "0123456789abcdef0123456789abcdef");
    // A percentage that follows from its count, or the fuzzer's own.
    const auto percent = [&data](int correct, int items) {
        return data.ConsumeBool() ? std::round(correct * 10000.0 / items) / 100
                                  : data.ConsumeFloatingPointInRange(-1.0, 101.0);
    };
    QJsonArray tasks;
    int sum = 0;
    int seconds = 0;
    for (const QStringList &right : kRightAnswers) {
        const int items = int(right.size());
        int correct = data.ConsumeIntegralInRange(0, items + 1);
        const int time = data.ConsumeIntegralInRange(-1, 16000);
        QJsonObject task{{"seconds", time}};
        if (itemised) {
            int surelyRight = 0;
            task.insert("items", itemsShaped(data, right, surelyRight));
            if (data.ConsumeBool())
                correct = surelyRight;
        }
        task.insert("correct", correct);
        task.insert("percent", percent(correct, items));
        sum += correct;
        seconds += time;
        tasks.append(data.ConsumeIntegralInRange(0, 9) ? QJsonValue(task) : anyValue(data));
    }
    o.insert("tasks", tasks);
    const int total = data.ConsumeBool() ? sum : data.ConsumeIntegralInRange(-1, 30);
    o.insert("total",
             QJsonObject{{"correct", total},
                         {"percent", percent(total, 28)},
                         {"seconds", data.ConsumeBool() ? seconds : data.ConsumeIntegralInRange(0, 64000)}});
    o.insert("grade", data.ConsumeIntegralInRange(0, 13));
    if (itemised)
        o.insert("locale", data.ConsumeBool() ? QJsonValue(data.ConsumeBool() ? "uk_UA" : "C") : anyValue(data));
    return QJsonDocument(o).toJson(data.ConsumeBool() ? QJsonDocument::Compact : QJsonDocument::Indented);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    QByteArray input;
    if (data.ConsumeBool()) {
        const std::string raw = data.ConsumeRemainingBytesAsString();
        input = QByteArray(raw.data(), qsizetype(raw.size()));
    } else {
        input = recordShaped(data);
    }
    const JournalReading read = journal::fromJson(input);
    // The two sides are equal only in the bad cases: a record with a problem text gives true ==
    // true, neither gives false == false.
    if (read.record.has_value() == !read.problem.isEmpty())
        fuzz::broken("a reading that is both or neither a record and a problem", read.problem);
    if (read.record) {
        const JournalReading again = journal::fromJson(journal::toJson(*read.record));
        if (!again.record || !(*again.record == *read.record))
            fuzz::broken("a record that does not read back the same", QString::fromUtf8(input));
        if (!journal::isRecordFileName(journal::fileNameOf(*read.record)))
            fuzz::broken("a record's file name that the reader would pass over");
    }
    return 0;
}

#include "journal/JournalRecord.h"

#include "app/Module1.h"
#include "frame/Marking.h"
#include "journal/JournalItems.h"
#include "results/Grade.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>

namespace {
// The longest time a stopwatch can show: 255 minutes and 59 seconds.
constexpr int kMaxTaskSeconds = 255 * 60 + 59;
constexpr int kMaxTotalSeconds = int(lesson::kExerciseCount) * kMaxTaskSeconds;
constexpr int kMaxTextLength = 200;

// Two decimals, rounded as the results screen rounds them.
double twoDecimals(double value)
{
    // Going through text gives the very double that the two-decimal text parses to: 66.6667
    // becomes 66.67.
    return QString::number(value, 'f', 2).toDouble();
}

int shownGrade(int totalCorrect)
{
    // Halves round up: 9.5 gives 10, 9.49 gives 9.
    return int(std::floor(results::gradeFor(totalCorrect).value + 0.5));
}

QJsonObject taskJson(const JournalTask &t)
{
    return {{QStringLiteral("correct"), t.correct},
            {QStringLiteral("percent"), t.percent},
            {QStringLiteral("seconds"), t.seconds}};
}

// Reads one field after another; the first that fails names the problem.
class FieldReader
{
public:
    // Only a reference is kept, so the object must outlive the reader.
    explicit FieldReader(const QJsonObject &object) : object_(object) {}

    QString problem() const { return problem_; }
    bool ok() const { return problem_.isEmpty(); }

    QString text(const char *key, int maxLength, bool mayBeEmpty = true)
    {
        // A missing key yields an undefined value, which is no string and so fails like a wrong
        // type. The comma in the returns lets one statement note the problem and hand back a
        // default; callers learn of the failure from ok().
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isString())
            return fail(key), QString();
        const QString s = v.toString();
        if (s.size() > maxLength || (!mayBeEmpty && s.trimmed().isEmpty()))
            return fail(key), QString();
        return s;
    }

    int whole(const QJsonObject &object, const char *key, int low, int high)
    {
        // JSON has a single number type, so a whole number is recognised by its value: 3.0 passes
        // as 3, 3.5 fails. The range check comes before the conversion, so int(d) cannot overflow.
        const QJsonValue v = object.value(QLatin1String(key));
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != std::floor(d) || d < low || d > high)
            return fail(key), 0;
        return int(d);
    }

    double fraction(const QJsonObject &object, const char *key, double low, double high)
    {
        const QJsonValue v = object.value(QLatin1String(key));
        const double d = v.toDouble(-1);
        if (!v.isDouble() || !std::isfinite(d) || d < low || d > high)
            return fail(key), 0.0;
        return d;
    }

    JournalTask task(const QJsonValue &value, const char *what, int items, int maxSeconds)
    {
        // The name in what is reported only when the value is no object; a bad field inside is
        // reported under its own key, such as percent.
        if (!value.isObject())
            return fail(what), JournalTask{};
        const QJsonObject o = value.toObject();
        JournalTask t;
        t.correct = whole(o, "correct", 0, items);
        t.percent = fraction(o, "percent", 0, 100);
        t.seconds = whole(o, "seconds", 0, maxSeconds);
        return t;
    }

    void fail(const char *key)
    {
        if (problem_.isEmpty())
            problem_ = QStringLiteral("немає поля «%1» або воно має неправильне значення").arg(QLatin1String(key));
    }
    void failWith(const QString &problem)
    {
        if (problem_.isEmpty())
            problem_ = problem;
    }

private:
    const QJsonObject &object_;
    QString problem_;
};

// A version-2 record's items, each verdict worked out again from its answer.
void readItemsOf(const QJsonObject &o, FieldReader &read, JournalRecord &r)
{
    r.locale = read.text("locale", 20);
    const QJsonArray tasks = o.value(QStringLiteral("tasks")).toArray();
    for (std::size_t i = 0; read.ok() && i < r.tasks.size(); ++i) {
        const QJsonValue items = tasks.at(int(i)).toObject().value(QStringLiteral("items"));
        const QString problem = journal::readItems(items, i, r.tasks[i].correct, QLocale(r.locale), r.items[i]);
        if (!problem.isEmpty())
            read.failWith(problem);
    }
    r.locale = journal::plainName(r.locale);
}

JournalReading unreadable(const QString &problem)
{
    return {std::nullopt, problem};
}

// The percentage a count of items gives, as the results screen rounds it; a
// little room is left for the single precision the screens count in.
bool percentFits(const JournalTask &t, int items)
{
    return std::abs(t.percent - twoDecimals(scoring::percentOf(t.correct, items))) < 0.006;
}

// The fields of a record, each of its type and in its range.
JournalRecord readFields(const QJsonObject &o, FieldReader &read)
{
    JournalRecord r;
    r.id = read.text("id", 64, false);
    static const QRegularExpression idForm(QStringLiteral("^[0-9a-f]{32}$"));
    if (read.ok() && !idForm.match(r.id).hasMatch())
        read.fail("id");
    const QString finished = read.text("finished", 40, false);
    r.finished = QDateTime::fromString(finished, Qt::ISODate);
    if (read.ok() && !r.finished.isValid())
        read.fail("finished");
    r.finished = r.finished.addMSecs(-r.finished.time().msec()); // a record keeps whole seconds
    r.computer = journal::plainName(read.text("computer", kMaxTextLength));
    r.pupil = journal::plainName(read.text("pupil", kMaxTextLength));
    r.className = journal::plainName(read.text("class", kMaxTextLength));
    r.mode = journal::plainName(read.text("mode", kMaxTextLength));
    const QJsonValue tasks = o.value(QStringLiteral("tasks"));
    if (!tasks.isArray() || tasks.toArray().size() != int(r.tasks.size()))
        read.fail("tasks");
    for (std::size_t i = 0; read.ok() && i < r.tasks.size(); ++i)
        r.tasks[i] = read.task(tasks.toArray().at(int(i)), "tasks", lesson::kExerciseRecords[i].items,
                               kMaxTaskSeconds);
    r.total = read.task(o.value(QStringLiteral("total")), "total", lesson::kLessonItems, kMaxTotalSeconds);
    r.grade = read.whole(o, "grade", 1, 12);
    r.version = journal::plainName(read.text("program", kMaxTextLength));
    return r;
}

// What a hand edit of one number leaves behind: a record whose figures no
// longer follow from each other as the results screen computes them.
QString inconsistency(const JournalRecord &r)
{
    int correct = 0;
    int seconds = 0;
    bool percentsFit = percentFits(r.total, lesson::kLessonItems);
    for (std::size_t i = 0; i < r.tasks.size(); ++i) {
        correct += r.tasks[i].correct;
        seconds += r.tasks[i].seconds;
        percentsFit = percentsFit && percentFits(r.tasks[i], lesson::kExerciseRecords[i].items);
    }
    if (correct != r.total.correct)
        return QStringLiteral("сума правильних відповідей не збігається з підсумком");
    if (!percentsFit)
        return QStringLiteral("відсоток не відповідає кількості правильних відповідей");
    if (seconds != r.total.seconds)
        return QStringLiteral("загальний час не збігається із сумою часу вправ");
    if (r.grade != shownGrade(r.total.correct))
        return QStringLiteral("оцінка не відповідає кількості правильних відповідей");
    return {};
}
} // namespace

namespace journal {

JournalRecord recordOf(const Module1 &store, const QString &pupil, const QString &className, const QString &mode)
{
    JournalRecord r;
    r.pupil = pupil;
    r.className = className;
    r.mode = mode;
    // As the results screen adds them: counts and seconds in 8 bits, minutes without a wrap.
    std::uint8_t totalCorrect = 0;
    std::uint8_t secondsSum = 0;
    int minutesSum = 0;
    for (std::size_t i = 0; i < lesson::kExerciseRecords.size(); ++i) {
        const TaskResult &t = store.*lesson::kExerciseRecords[i].record;
        r.tasks[i] = {t.Correct, twoDecimals(t.Percent), t.Minutes * 60 + t.Seconds};
        r.items[i] = keptItems(store.*lesson::kExerciseRecords[i].answers);
        totalCorrect = std::uint8_t(totalCorrect + t.Correct);
        secondsSum = std::uint8_t(secondsSum + t.Seconds);
        minutesSum += t.Minutes;
    }
    r.total = {totalCorrect, twoDecimals(scoring::percentOf(totalCorrect, lesson::kLessonItems)),
               minutesSum * 60 + secondsSum};
    r.grade = shownGrade(totalCorrect);
    r.locale = QLocale().name(); // the marking's own locale
    return r;
}

QByteArray toJson(const JournalRecord &r)
{
    QJsonArray tasks;
    for (std::size_t i = 0; i < r.tasks.size(); ++i) {
        QJsonObject task = taskJson(r.tasks[i]);
        task.insert(QStringLiteral("items"), itemsJson(r.items[i]));
        tasks.append(task);
    }
    const QJsonObject o{
        {QStringLiteral("format"), QLatin1String(kFormatTag)},
        {QStringLiteral("version"), kFormatVersion},
        {QStringLiteral("id"), r.id},
        {QStringLiteral("finished"), r.finished.toString(Qt::ISODate)},
        {QStringLiteral("computer"), r.computer},
        {QStringLiteral("pupil"), r.pupil},
        {QStringLiteral("class"), r.className},
        {QStringLiteral("mode"), r.mode},
        {QStringLiteral("tasks"), tasks},
        {QStringLiteral("total"), taskJson(r.total)},
        {QStringLiteral("grade"), r.grade},
        {QStringLiteral("program"), r.version},
        {QStringLiteral("locale"), r.locale},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

JournalReading fromJson(const QByteArray &raw)
{
    if (raw.isEmpty())
        return unreadable(QStringLiteral("порожній файл"));
    if (raw.size() > kMaxRecordBytes)
        return unreadable(QStringLiteral("завеликий файл"));
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF")) // a byte-order mark, as some editors save UTF-8
        bytes.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return unreadable(QStringLiteral("файл пошкоджено або збережено не в кодуванні UTF-8"));
    if (!doc.isObject())
        return unreadable(QStringLiteral("це не запис журналу уроку"));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String(kFormatTag))
        return unreadable(QStringLiteral("це не запис журналу уроку"));
    const QJsonValue version = o.value(QStringLiteral("version"));
    const bool hasItems = version.toDouble(-1) == kItemsVersion;
    if (version.toDouble(-1) != 1 && !hasItems)
        return unreadable(
            QStringLiteral("запис зроблено іншою версією програми (формат %1)")
                .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("?")));

    // Each field first, then each task's answers against its count, then the
    // figures that follow from the counts: a count edited alone is told as not
    // matching its answers, a total edited alone as not matching its counts.
    FieldReader read(o);
    JournalRecord r = readFields(o, read);
    if (read.ok() && hasItems)
        readItemsOf(o, read, r);
    if (!read.ok())
        return unreadable(read.problem());
    if (const QString problem = inconsistency(r); !problem.isEmpty())
        return unreadable(problem);
    return {r, {}};
}

QString fileNameOf(const JournalRecord &r)
{
    QString computer = r.computer;
    // Anything but ASCII letters, digits and hyphens becomes a hyphen, so PC_01.local gives
    // PC-01-local. The computer's part thus adds no underscore of its own to those that separate
    // the parts, and it is cut to 24 characters to keep the name short.
    computer.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    // Year first and fixed-width numbers make sorting by name the same as sorting by the written
    // local time.
    return r.finished.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QLatin1Char('_') + computer.left(24)
        + QLatin1Char('_') + r.id + QStringLiteral(".json");
}

bool isRecordFileName(const QString &fileName)
{
    // A record being written has another name until it is complete; hidden files are no records.
    return fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)
        && !fileName.startsWith(QLatin1Char('.'));
}

QString plainName(const QString &name)
{
    QString shown = name;
    // Tabs and line breaks count as control characters and are replaced too. The loop sees single
    // UTF-16 units; surrogates have a category of their own that is not listed, so pairs stay
    // whole.
    for (QChar &c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace journal

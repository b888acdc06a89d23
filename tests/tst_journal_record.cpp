#include "app/Module1.h"
#include "journal/JournalFolder.h"
#include "journal/JournalRecord.h"
#include "journal/JournalSettings.h"
#include "journal/PupilName.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The journal's record as plain data: what is written is what is read back, and
// a file that anyone could have edited is read as untrusted input.
class JournalRecordTest : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void badFiles_data();
    void badFiles();
    void namesAreShownAsPlainText();
    void aFolderWithBadFilesStillShowsTheGoodOnes();
    void filesCheckedAgainstEachOther_data();
    void filesCheckedAgainstEachOther();
    void swappedBeforeOpening_data();
    void swappedBeforeOpening();
    void onlyChangedFilesAreOpenedAgain();
    void pupilName_data();
    void pupilName();
    void commandLine_data();
    void commandLine();
};

namespace {
// The four numbers of a result are the right answers, the percentage, the seconds and the minutes.
// The percentages imply 5, 9, 5 and 9 items (4 of 5 is 80), 28 in all, and the expected totals in
// roundTrip and the refusals in badFiles_data rest on these figures.
Module1 sampleStore()
{
    Module1 m;
    m.MatchingResult = {4, 80.0f, 50, 10};
    m.CrosswordResult = {7, 7 / 9.0f * 100, 40, 12};
    m.TestResult = {5, 100.0f, 30, 13};
    m.ProblemsResult = {1, 1 / 9.0f * 100, 15, 14};
    return m;
}

JournalRecord sampleRecord()
{
    JournalRecord r = journal::recordOf(sampleStore(), QStringLiteral("Шевчук Оксана-Марія"),
                                        QStringLiteral("10-А"), QStringLiteral("Тестування"));
    // Fixed id, time, computer and version make the file name and the JSON the same on each run,
    // so roundTrip can compare the name with a literal.
    r.id = QStringLiteral("0123456789abcdef0123456789abcdef");
    r.finished = QDateTime(QDate(2026, 12, 22), QTime(11, 30, 5), Qt::OffsetFromUTC, 2 * 3600);
    r.computer = QStringLiteral("room12-pc07");
    r.version = QStringLiteral("1.0");
    return r;
}

QByteArray withField(const char *key, const QJsonValue &value)
{
    QJsonObject o = QJsonDocument::fromJson(journal::toJson(sampleRecord())).object();
    if (value.isUndefined())
        o.remove(QLatin1String(key));
    else
        o.insert(QLatin1String(key), value);
    return QJsonDocument(o).toJson();
}

// The sample record as a hand edit in a text editor leaves it.
QByteArray edited(const std::function<void(JournalRecord &)> &edit)
{
    JournalRecord r = sampleRecord();
    edit(r);
    return journal::toJson(r);
}

void writeTo(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
} // namespace

void JournalRecordTest::roundTrip()
{
    const JournalRecord written = sampleRecord();
    // The totals as the results screen adds them: 17 right, 01:09 past 2 hours of minutes.
    QCOMPARE(written.total.correct, 17);
    // 17 of 28 items is 60.714 percent, kept to two decimals; in the same way 7 of 9 becomes 77.78
    // below.
    QCOMPARE(written.total.percent, 60.71);
    // Minutes and seconds are summed apart: 49 minutes and 135 seconds make 3075 seconds.
    QCOMPARE(written.total.seconds, (10 + 12 + 13 + 14) * 60 + 50 + 40 + 30 + 15);
    QCOMPARE(written.grade, 7);
    QCOMPARE(written.tasks[1].percent, 77.78);

    const QByteArray bytes = journal::toJson(written);
    // The space after the colon belongs to Qt's indented JSON; compact output would not match.
    QVERIFY(bytes.contains("\"format\": \"economics-lesson-journal\""));
    QVERIFY(bytes.contains("Шевчук")); // UTF-8 as it is, not escaped
    const JournalReading read = journal::fromJson(bytes);
    QVERIFY2(read.record, qPrintable(read.problem));
    QCOMPARE(*read.record, written);
    // QDateTime's equality compares moments, so 11:30:05+02:00 equals 09:30:05 UTC. The offset
    // needs its own check, or a record that lost the school's local time could still pass.
    QCOMPARE(read.record->finished.offsetFromUtc(), 2 * 3600);

    const QString name = journal::fileNameOf(written);
    QCOMPARE(name, QStringLiteral("2026-12-22_11-30-05_room12-pc07_0123456789abcdef0123456789abcdef.json"));
    QVERIFY(journal::isRecordFileName(name));

    // A time with a fraction of a second (not ours, but valid ISO) reads as whole
    // seconds, so that what is read is what would be written again.
    const JournalReading fraction = journal::fromJson(withField("finished", "2026-12-22T11:30:05,25+02:00"));
    QVERIFY2(fraction.record, qPrintable(fraction.problem));
    QCOMPARE(fraction.record->finished, written.finished);
    QCOMPARE(*journal::fromJson(journal::toJson(*fraction.record)).record, *fraction.record);
}

void JournalRecordTest::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray good = journal::toJson(sampleRecord());

    // clang-format off
    QTest::addRow("empty") << QByteArray() << "порожній файл";
    QTest::addRow("truncated") << good.left(good.size() / 2) << "файл пошкоджено або збережено не в кодуванні UTF-8";
    QTest::addRow("huge") << QByteArray(journal::kMaxRecordBytes + 1, ' ') << "завеликий файл";
    QTest::addRow("array") << QByteArray("[1, 2, 3]") << "це не запис журналу уроку";
    QTest::addRow("another_program") << QByteArray(R"({"format": "other", "version": 1})") << "це не запис журналу уроку";
    QTest::addRow("later_version") << withField("version", 3) << "запис зроблено іншою версією програми (формат 3)";
    QTest::addRow("version_as_text") << withField("version", "1") << "запис зроблено іншою версією програми (формат ?)";
    QTest::addRow("utf16") << QByteArray("\xFF\xFE{\0}\0", 6) << "файл пошкоджено або збережено не в кодуванні UTF-8";
    // clang-format on
    QByteArray latin1 = good;
    latin1.replace("Шевчук", "\xD8\xE5\xE2\xF7\xF3\xEA"); // the name in the old Windows Cyrillic code page
    // clang-format off
    QTest::addRow("cp1251") << latin1 << "файл пошкоджено або збережено не в кодуванні UTF-8";
    QTest::addRow("grade_as_text") << withField("grade", "12") << "немає поля «grade» або воно має неправильне значення";
    QTest::addRow("grade_raised") << withField("grade", 12) << "оцінка не відповідає кількості правильних відповідей";
    QTest::addRow("no_pupil") << withField("pupil", QJsonValue::Undefined) << "немає поля «pupil» або воно має неправильне значення";
    QTest::addRow("pupil_as_number") << withField("pupil", 7) << "немає поля «pupil» або воно має неправильне значення";
    QTest::addRow("pupil_too_long") << withField("pupil", QString(201, QChar(u'я')))
                                    << "немає поля «pupil» або воно має неправильне значення";
    QTest::addRow("bad_time") << withField("finished", "вчора") << "немає поля «finished» або воно має неправильне значення";
    QTest::addRow("three_tasks") << withField("tasks", QJsonArray{1, 2, 3}) << "немає поля «tasks» або воно має неправильне значення";
    // clang-format on
    // Version-2 tasks, each with its items: none, as for a task not marked item by item.
    QJsonObject many{{"correct", 6}, {"percent", 100}, {"seconds", 10}, {"items", QJsonArray{}}};
    QJsonObject fine{{"correct", 0}, {"percent", 0}, {"seconds", 0}, {"items", QJsonArray{}}};
    // clang-format off
    QTest::addRow("more_than_the_items") << withField("tasks", QJsonArray{many, fine, fine, fine})
                                         << "немає поля «correct» або воно має неправильне значення";
    // clang-format on
    QJsonObject fraction{{"correct", 1.5}, {"percent", 0}, {"seconds", 0}, {"items", QJsonArray{}}};
    // clang-format off
    QTest::addRow("fractional_count") << withField("tasks", QJsonArray{fraction, fine, fine, fine})
                                      << "немає поля «correct» або воно має неправильне значення";
    QTest::addRow("total_not_the_sum") << withField("tasks", QJsonArray{fine, fine, fine, fine})
                                       << "сума правильних відповідей не збігається з підсумком";
    QTest::addRow("nesting") << QByteArray(5000, '[') << "файл пошкоджено або збережено не в кодуванні UTF-8";
    // clang-format on

    const QString percentOff = QStringLiteral("відсоток не відповідає кількості правильних відповідей");
    const QString badId = QStringLiteral("немає поля «id» або воно має неправильне значення");
    // clang-format off
    QTest::addRow("percent_off_count") << edited([](auto &r) { r.tasks[0].percent = 100; }) << percentOff;
    QTest::addRow("none_right_full_marks") << edited([](auto &r) {
        r.tasks[3] = {0, 100, r.tasks[3].seconds};
        // clang-format on
        r.total.correct -= 1;
        r.grade = 7;
    }) << percentOff;
    // clang-format off
    QTest::addRow("total_percent_off") << edited([](auto &r) { r.total.percent = 99.5; }) << percentOff;
    QTest::addRow("total_time_off_sum") << edited([](auto &r) { r.total.seconds -= 60; })
                                        << "загальний час не збігається із сумою часу вправ";
    QTest::addRow("task_time_off_total") << edited([](auto &r) { r.tasks[2].seconds = 1; })
                                         << "загальний час не збігається із сумою часу вправ";
    QTest::addRow("id_short") << edited([](auto &r) { r.id.chop(1); }) << badId;
    QTest::addRow("id_capitals") << edited([](auto &r) { r.id = r.id.toUpper(); }) << badId;
    QTest::addRow("id_a_path") << edited([](auto &r) { r.id = "../../0123456789abcdef0123456789ab"; }) << badId;
    // clang-format on
}

void JournalRecordTest::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const JournalReading read = journal::fromJson(bytes);
    // A refused file must yield no record at all, not a partly filled one beside the problem text.
    QVERIFY(!read.record);
    QCOMPARE(read.problem, problem);
}

void JournalRecordTest::namesAreShownAsPlainText()
{
    // Markup stays as typed (the view never reads names as rich text); a line
    // break, an escape or a right-to-left override cannot reach the screen.
    QJsonObject o = QJsonDocument::fromJson(journal::toJson(sampleRecord())).object();
    // The record is still accepted: the line break, the escape and the override each become one
    // U+FFFD, while the visible "[31m" after the escape stays.
    o.insert("pupil", QStringLiteral("<b>Іван</b>\n\x1b[31m\u202Eрем"));
    o.insert("class", QStringLiteral("10-А\r"));
    const JournalReading read = journal::fromJson(QJsonDocument(o).toJson());
    QVERIFY2(read.record, qPrintable(read.problem));
    QCOMPARE(read.record->pupil, QStringLiteral("<b>Іван</b>\uFFFD\uFFFD[31m\uFFFDрем"));
    QCOMPARE(read.record->className, QStringLiteral("10-А\uFFFD"));
}

void JournalRecordTest::aFolderWithBadFilesStillShowsTheGoodOnes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QVERIFY inside the lambda returns only from the lambda, though the failure still counts. The
    // file is closed when the lambda ends, so its bytes are on disk before the folder is read.
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const JournalRecord good = sampleRecord();
    put(journal::fileNameOf(good), journal::toJson(good));
    put("a-broken.json", "{\"format\":");
    put("big.json", QByteArray(journal::kMaxRecordBytes * 4, 'x'));
    // Holds the start of a genuine record, but the name ends in .part, so it must not be listed
    // even as a broken file.
    put(".half-written.json.part", journal::toJson(good).left(40));
    put("notes.txt", "not a record");
    QVERIFY(QDir(dir.path()).mkdir("folder.json"));

    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    // Six things lie in the folder and three are listed: the .part file, the text file and the
    // directory named folder.json are passed over. The broken and the oversized file stay in the
    // list with a problem instead of vanishing. The checks below go by position, which here is
    // ascending order of file name.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].fileName,
             QStringLiteral("2026-12-22_11-30-05_room12-pc07_0123456789abcdef0123456789abcdef.json"));
    QVERIFY(entries[0].reading.record);
    QCOMPARE(entries[1].fileName, QStringLiteral("a-broken.json"));
    QVERIFY(!entries[1].reading.record);
    QCOMPARE(entries[2].fileName, QStringLiteral("big.json"));
    QCOMPARE(entries[2].reading.problem, QStringLiteral("завеликий файл"));
}

// A copy of a run, or a file renamed by hand: each record file's name is made
// of its record's time, computer and id, and one run is one file.
void JournalRecordTest::filesCheckedAgainstEachOther_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const JournalRecord original = sampleRecord();
    const QString name = journal::fileNameOf(original);
    JournalRecord later = original;
    later.finished = later.finished.addSecs(3600);
    JournalRecord other = original;
    other.id = QStringLiteral("fedcba9876543210fedcba9876543210");
    const QString mismatch = QStringLiteral("назва файлу не збігається з часом, комп'ютером чи кодом запису");

    // clang-format off
    QTest::addRow("copied") << QString(name).replace(".json", " (1).json") << journal::toJson(original) << mismatch;
    QTest::addRow("copy_retimed") << journal::fileNameOf(later) << journal::toJson(later)
                                  << QStringLiteral("той самий запис, що й у файлі %1").arg(name);
    QTest::addRow("time_renamed") << QString(journal::fileNameOf(other)).replace("11-30-05", "11-30-06")
                                  << journal::toJson(other) << mismatch;
    QTest::addRow("computer_renamed") << QString(journal::fileNameOf(other)).replace("pc07", "pc08")
                                      << journal::toJson(other) << mismatch;
    QTest::addRow("id_renamed") << QString(journal::fileNameOf(other)).replace("fedcba", "abcdef")
                                << journal::toJson(other) << mismatch;
    QTest::addRow("another_run") << journal::fileNameOf(other) << journal::toJson(other) << QString();
    // clang-format on
}

void JournalRecordTest::filesCheckedAgainstEachOther()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const JournalRecord original = sampleRecord();
    writeTo(dir.filePath(journal::fileNameOf(original)), journal::toJson(original));
    writeTo(dir.filePath(fileName), bytes);

    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), 2);
    const JournalEntry &first = entries[0].fileName == fileName ? entries[1] : entries[0];
    const JournalEntry &second = entries[0].fileName == fileName ? entries[0] : entries[1];
    QVERIFY(first.reading.record); // the original stays
    QCOMPARE(second.reading.problem, problem);
    QCOMPARE(bool(second.reading.record), problem.isEmpty());
}

// Whatever a pupil puts at a record's name between the listing and the
// opening: the reading goes on at once, and the thing is not read.
void JournalRecordTest::swappedBeforeOpening_data()
{
    QTest::addColumn<QString>("swapIn");
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::addRow("fifo") << "fifo" << "це не файл, а тека чи пристрій";
    QTest::addRow("folder") << "folder" << "це не файл, а тека чи пристрій";
    QTest::addRow("link_to_a_record") << "link" << "це посилання на інший файл";
    QTest::addRow("gone") << "nothing" << "не вдалося відкрити файл";
    // clang-format on
}

void JournalRecordTest::swappedBeforeOpening()
{
#ifdef Q_OS_WIN
    QSKIP("no pipes to swap in on Windows");
#else
    QFETCH(QString, swapIn);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const JournalRecord r = sampleRecord();
    const QString path = dir.filePath(journal::fileNameOf(r));
    writeTo(path, journal::toJson(r));
    writeTo(elsewhere.filePath("real.json"), journal::toJson(r));
    const QByteArray local = QFile::encodeName(path);
    bool swapped = false;
    journal::setBeforeOpen([&](const QString &opened) {
        if (opened != path || swapped)
            return;
        swapped = true;
        QVERIFY(::unlink(local.constData()) == 0);
        if (swapIn == "fifo")
            QVERIFY(::mkfifo(local.constData(), 0644) == 0);
        else if (swapIn == "folder")
            QVERIFY(::mkdir(local.constData(), 0755) == 0);
        else if (swapIn == "link")
            QVERIFY(::symlink(QFile::encodeName(elsewhere.filePath("real.json")).constData(), local.constData())
                    == 0);
    });
    QList<JournalEntry> entries;
    JournalReading single;
    QThread *reader = QThread::create([&] {
        entries = journal::readFolder(dir.path());
        single = journal::readFile(path); // what is at the name now
    });
    reader->start();
    const bool done = reader->wait(5000);
    if (!done) { // let the reader go before failing: a writer at the pipe ends its wait
        const int fd = ::open(local.constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(fd < 0 || ::close(fd) == 0);
        reader->wait();
    }
    delete reader;
    journal::setBeforeOpen({});
    QVERIFY2(done, "the reading waited on what was put at the name");
    QVERIFY(swapped);
    QCOMPARE(entries.size(), 1);
    QVERIFY(!entries[0].reading.record);
    QCOMPARE(entries[0].reading.problem, problem);
    QCOMPARE(single.problem, problem);
#endif
}

void JournalRecordTest::onlyChangedFilesAreOpenedAgain()
{
    QTemporaryDir dir;
    JournalRecord r = sampleRecord();
    writeTo(dir.filePath(journal::fileNameOf(r)), journal::toJson(r));
    writeTo(dir.filePath("broken.json"), "{");
    journal::FolderReading folder(dir.path());
    QCOMPARE(folder.read().size(), 2);
    QCOMPARE(folder.opened(), 2);
    QCOMPARE(folder.read().size(), 2);
    QCOMPARE(folder.opened(), 0);

    r.id = QStringLiteral("fedcba9876543210fedcba9876543210");
    writeTo(dir.filePath(journal::fileNameOf(r)), journal::toJson(r));
    writeTo(dir.filePath("broken.json"), "{}"); // another size
    QVERIFY(QFile::remove(dir.filePath(journal::fileNameOf(sampleRecord()))));
    const QList<JournalEntry> entries = folder.read();
    QCOMPARE(folder.opened(), 2);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].fileName, journal::fileNameOf(r));
    QVERIFY(entries[0].reading.record);
    QCOMPARE(entries[1].reading.problem, QStringLiteral("це не запис журналу уроку"));
#ifndef Q_OS_WIN
    QVERIFY(!entries[0].owner.isEmpty()); // the account that wrote it
#endif
}

void JournalRecordTest::pupilName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isClass");
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::addRow("name") << "Шевчук Оксана" << false << "";
    QTest::addRow("apostrophe_and_hyphen") << "  Мар'яна   Ковальчук-Ґудзь " << false << "";
    QTest::addRow("typographic_apostrophe") << "Прокопʼюк Їжак" << false << "";
    QTest::addRow("empty") << "   " << false << "Впиши своє прізвище та ім'я.";
    QTest::addRow("too_long") << QString(61, QChar(u'а')) << false
                              << "Прізвище та ім'я задовгі: не більше 60 знаків.";
    QTest::addRow("latin") << "Ivan Petrenko" << false
                           << "У прізвищі та імені є латинські літери: перемкни розкладку клавіатури на українську.";
    QTest::addRow("latin_and_digit") << "Ivan 2" << false
                                     << "У прізвищі та імені можуть бути лише українські літери, апостроф, дефіс і пробіл.";
    QTest::addRow("russian_letter") << "Эмма" << false
                                    << "У прізвищі та імені можуть бути лише українські літери, апостроф, дефіс і пробіл.";
    QTest::addRow("markup") << "<b>Іван</b>" << false
                            << "У прізвищі та імені можуть бути лише українські літери, апостроф, дефіс і пробіл.";
    QTest::addRow("starts_with_hyphen") << "-Іван" << false << "Прізвище та ім'я мають починатися з літери.";
    QTest::addRow("class") << "10-А" << true << "";
    QTest::addRow("class_spaced") << "11 Б" << true << "";
    QTest::addRow("class_empty") << "" << true << "Впиши свій клас, наприклад 10-А.";
    QTest::addRow("class_too_long") << "10-А 10-Б 10-В" << true << "Назва класу задовга: не більше 12 знаків.";
    QTest::addRow("class_latin_look_alike") << "10-A" << true << "";
    QTest::addRow("class_latin_capitals") << "ABCEHIKMOPTX" << true << "";
    QTest::addRow("class_latin_small") << "abcehikmoptx" << true << "";
    QTest::addRow("class_latin_other") << "10-D" << true
                                       << "У назві класу є латинські літери: перемкни розкладку клавіатури на українську.";
    QTest::addRow("class_latin_and_sign") << "10-D+" << true
                                          << "У назві класу можуть бути лише цифри, українські літери, дефіс і пробіл.";
    // clang-format on
}

void JournalRecordTest::pupilName()
{
    QFETCH(QString, typed);
    QFETCH(bool, isClass);
    QFETCH(QString, problem);
    const QString tidy = isClass ? journal::tidiedClass(typed) : journal::tidied(typed);
    QCOMPARE(isClass ? journal::classProblem(tidy) : journal::nameProblem(tidy), problem);
}

void JournalRecordTest::commandLine_data()
{
    using Kind = journal::Launch::Kind;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("folder");
    // clang-format off
    QTest::addRow("nothing") << QStringList() << "" << Kind::Lesson << "";
    QTest::addRow("setting") << QStringList() << "/srv/journal" << Kind::Lesson << "/srv/journal";
    QTest::addRow("option_over_setting") << QStringList{"--journal", "/mnt/room"} << "/srv/journal" << Kind::Lesson
                                         << "/mnt/room";
    QTest::addRow("option_with_equals") << QStringList{"--journal=/mnt/room"} << "" << Kind::Lesson << "/mnt/room";
    QTest::addRow("windows_share") << QStringList{"--journal", "//server/journal"} << "" << Kind::Lesson
                                   << "//server/journal";
    QTest::addRow("no_folder") << QStringList{"--journal"} << "" << Kind::Fault << "";
    QTest::addRow("empty_folder") << QStringList{"--journal="} << "" << Kind::Fault << "";
    QTest::addRow("view") << QStringList{"--journal-view", "/mnt/room"} << "/srv/journal" << Kind::View << "/mnt/room";
    QTest::addRow("view_of_the_setting") << QStringList{"--journal-view"} << "/srv/journal" << Kind::View
                                         << "/srv/journal";
    QTest::addRow("unknown_left_alone") << QStringList{"--fullscreen", "x"} << "" << Kind::Lesson << "";
    QTest::addRow("help") << QStringList{"--help"} << "" << Kind::Help << "";
    QTest::addRow("windows_help") << QStringList{"/?"} << "" << Kind::Help << "";
    // clang-format on
}

void JournalRecordTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, configured);
    QFETCH(journal::Launch::Kind, kind);
    QFETCH(QString, folder);
    // The first argument stands for the program's name, as in the list a Qt application receives.
    const journal::Launch launch = journal::launchOf(QStringList{"economics"} + arguments, configured);
    QCOMPARE(launch.kind, kind);
    QCOMPARE(launch.folder, folder);
    // Help and Fault must carry a message; Lesson and View must not.
    QCOMPARE(launch.message.isEmpty(),
             kind == journal::Launch::Kind::Lesson || kind == journal::Launch::Kind::View);
}

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(JournalRecordTest)
#include "tst_journal_record.moc"

#include "app/Module1.h"
#include "journal/JournalFolder.h"
#include "journal/JournalRecord.h"
#include "journal/JournalSettings.h"
#include "journal/PupilName.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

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
    void pupilName_data();
    void pupilName();
    void commandLine_data();
    void commandLine();
};

namespace {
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
} // namespace

void JournalRecordTest::roundTrip()
{
    const JournalRecord written = sampleRecord();
    // The totals as the results screen adds them: 17 right, 01:09 past 2 hours of minutes.
    QCOMPARE(written.total.correct, 17);
    QCOMPARE(written.total.percent, 60.71);
    QCOMPARE(written.total.seconds, (10 + 12 + 13 + 14) * 60 + 50 + 40 + 30 + 15);
    QCOMPARE(written.grade, 7);
    QCOMPARE(written.tasks[1].percent, 77.78);

    const QByteArray bytes = journal::toJson(written);
    QVERIFY(bytes.contains("\"format\": \"economics-lesson-journal\""));
    QVERIFY(bytes.contains("Шевчук")); // UTF-8 as it is, not escaped
    const JournalReading read = journal::fromJson(bytes);
    QVERIFY2(read.record, qPrintable(read.problem));
    QCOMPARE(*read.record, written);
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
    QTest::addRow("truncated") << good.left(good.size() / 2) << "пошкоджений файл або не UTF-8";
    QTest::addRow("huge") << QByteArray(journal::kMaxRecordBytes + 1, ' ') << "завеликий файл";
    QTest::addRow("array") << QByteArray("[1, 2, 3]") << "не запис журналу";
    QTest::addRow("another_program") << QByteArray(R"({"format": "other", "version": 1})") << "не запис журналу";
    QTest::addRow("later_version") << withField("version", 2) << "інша версія формату запису: 2";
    QTest::addRow("version_as_text") << withField("version", "1") << "інша версія формату запису: ?";
    QTest::addRow("utf16") << QByteArray("\xFF\xFE{\0}\0", 6) << "пошкоджений файл або не UTF-8";
    // clang-format on
    QByteArray latin1 = good;
    latin1.replace("Шевчук", "\xD8\xE5\xE2\xF7\xF3\xEA"); // the name in the old Windows Cyrillic code page
    // clang-format off
    QTest::addRow("cp1251") << latin1 << "пошкоджений файл або не UTF-8";
    QTest::addRow("grade_as_text") << withField("grade", "12") << "хибне або відсутнє поле «grade»";
    QTest::addRow("grade_raised") << withField("grade", 12) << "оцінка не відповідає кількості правильних відповідей";
    QTest::addRow("no_pupil") << withField("pupil", QJsonValue::Undefined) << "хибне або відсутнє поле «pupil»";
    QTest::addRow("pupil_as_number") << withField("pupil", 7) << "хибне або відсутнє поле «pupil»";
    QTest::addRow("pupil_too_long") << withField("pupil", QString(201, QChar(u'я')))
                                    << "хибне або відсутнє поле «pupil»";
    QTest::addRow("bad_time") << withField("finished", "вчора") << "хибне або відсутнє поле «finished»";
    QTest::addRow("three_tasks") << withField("tasks", QJsonArray{1, 2, 3}) << "хибне або відсутнє поле «tasks»";
    // clang-format on
    QJsonObject many{{"correct", 6}, {"percent", 100}, {"seconds", 10}};
    QJsonObject fine{{"correct", 0}, {"percent", 0}, {"seconds", 0}};
    // clang-format off
    QTest::addRow("more_than_the_items") << withField("tasks", QJsonArray{many, fine, fine, fine})
                                         << "хибне або відсутнє поле «correct»";
    // clang-format on
    QJsonObject fraction{{"correct", 1.5}, {"percent", 0}, {"seconds", 0}};
    // clang-format off
    QTest::addRow("fractional_count") << withField("tasks", QJsonArray{fraction, fine, fine, fine})
                                      << "хибне або відсутнє поле «correct»";
    QTest::addRow("total_not_the_sum") << withField("tasks", QJsonArray{fine, fine, fine, fine})
                                       << "сума правильних відповідей не збігається з підсумком";
    QTest::addRow("nesting") << QByteArray(5000, '[') << "пошкоджений файл або не UTF-8";
    // clang-format on
}

void JournalRecordTest::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const JournalReading read = journal::fromJson(bytes);
    QVERIFY(!read.record);
    QCOMPARE(read.problem, problem);
}

void JournalRecordTest::namesAreShownAsPlainText()
{
    // Markup stays as typed (the view never reads names as rich text); a line
    // break, an escape or a right-to-left override cannot reach the screen.
    QJsonObject o = QJsonDocument::fromJson(journal::toJson(sampleRecord())).object();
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
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const JournalRecord good = sampleRecord();
    put(journal::fileNameOf(good), journal::toJson(good));
    put("a-broken.json", "{\"format\":");
    put("big.json", QByteArray(journal::kMaxRecordBytes * 4, 'x'));
    put(".half-written.json.part", journal::toJson(good).left(40));
    put("notes.txt", "not a record");
    QVERIFY(QDir(dir.path()).mkdir("folder.json"));

    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0].fileName,
             QStringLiteral("2026-12-22_11-30-05_room12-pc07_0123456789abcdef0123456789abcdef.json"));
    QVERIFY(entries[0].reading.record);
    QCOMPARE(entries[1].fileName, QStringLiteral("a-broken.json"));
    QVERIFY(!entries[1].reading.record);
    QCOMPARE(entries[2].fileName, QStringLiteral("big.json"));
    QCOMPARE(entries[2].reading.problem, QStringLiteral("завеликий файл"));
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
    QTest::addRow("class_latin") << "10-A" << true
                                 << "У назві класу можуть бути лише цифри, українські літери, дефіс і пробіл.";
    // clang-format on
}

void JournalRecordTest::pupilName()
{
    QFETCH(QString, typed);
    QFETCH(bool, isClass);
    QFETCH(QString, problem);
    const QString tidy = journal::tidied(typed);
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
    const journal::Launch launch = journal::launchOf(QStringList{"economics"} + arguments, configured);
    QCOMPARE(launch.kind, kind);
    QCOMPARE(launch.folder, folder);
    QCOMPARE(launch.message.isEmpty(),
             kind == journal::Launch::Kind::Lesson || kind == journal::Launch::Kind::View);
}

QTEST_GUILESS_MAIN(JournalRecordTest)
#include "tst_journal_record.moc"

/*
 * Checks the table a teacher sees over a journal folder, and the CSV, HTML and PDF made from its
 * records. Before each test init() fills a new folder with three good records and two bad files,
 * and cleanup() deletes it. Records are built by record() from exercise results and stored by
 * put() through the journal's own writer, while putFile() goes round that writer to plant broken
 * content. Tests that open a JournalView read its cells through the model on display, so they see
 * rows as sorted and filtered.
 */
#include "app/Module1.h"
#include "journal/JournalExport.h"
#include "journal/JournalView.h"
#include "journal/JournalWriter.h"
#include "support/ScreenTest.h"
#include "ui/Timer.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>

// The teacher's view of a journal folder: every record in a row, the bad files
// by name, kept up to date as records arrive; and the exports.
class JournalViewTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // QTemporaryDir removes its directory when destroyed, so resetting the pointer deletes the
    // folder and its files.
    void cleanup() { dir_.reset(); }
    void showsEveryRecordAndNamesTheBadFiles();
    void sortsByAColumnAndFiltersByClassAndDay();
    void followsTheFolderAsRecordsArrive();
    void csvOpensInAUkrainianSpreadsheet();
    void printsTheShownRowsWithNamesAsText();

private:
    static JournalRecord record(const QString &pupil, const QString &cls, QDateTime when, int testRight);
    void put(const JournalRecord &r);
    void putFile(const QString &name, const QByteArray &bytes);
    QTableView *table(JournalView &view) { return control<QTableView>(&view, "JournalTable"); }
    // Reads the model attached to the table widget, so row numbers follow the current sorting and
    // filters. view.table() is a different count: it holds the rows that the filters hide as well.
    QString cell(JournalView &view, int row, int column)
    {
        return table(view)->model()->index(row, column).data().toString();
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

// Builds a record with two exercises done: matching with 5 right in 02:10, and the test with
// testRight right at 20 percent apiece in 04:30. With testRight 3 that is 60 percent, and 8 right
// in total after 06:40. The computer name also carries testRight, which gives "pc-3" in the CSV
// row.
JournalRecord JournalViewTest::record(const QString &pupil, const QString &cls, QDateTime when, int testRight)
{
    Module1 m;
    // The order is right answers, percent, seconds, minutes, so 30 and 4 mean 04:30.
    m.TestResult = {std::uint8_t(testRight), testRight * 20.0f, 30, 4};
    m.MatchingResult = {5, 100.0f, 10, 2};
    JournalRecord r = journal::recordOf(m, pupil, cls, QStringLiteral("Тестування"));
    r.id = QUuid::createUuid().toString(QUuid::Id128);
    r.finished = when;
    r.computer = QStringLiteral("pc-%1").arg(testRight);
    r.version = QStringLiteral("1.0");
    return r;
}

void JournalViewTest::put(const JournalRecord &r)
{
    // Placed is demanded, not merely a file being there: two test records falling on one file name
    // would fail here and not as a missing row later.
    QCOMPARE(journal::writeFile(dir_->path(), journal::fileNameOf(r), journal::toJson(r)),
             journal::Written::Placed);
}

// Writes the bytes as given, so a file can hold what the journal's writer would not produce. The
// file is closed, and its bytes flushed, when f goes out of scope.
void JournalViewTest::putFile(const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(dir_->path()).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void JournalViewTest::init()
{
    // Set before a view exists, so that its reload timer waits for tick() and does not fire during
    // a check.
    Timer::setTicksByHand(true);
    dir_ = std::make_unique<QTemporaryDir>();
    // A fixed day, because the tests compare the dates as text.
    const QDate today(2026, 12, 22);
    put(record(QStringLiteral("Петренко Іван"), QStringLiteral("10-А"), QDateTime(today, QTime(9, 5)), 1));
    put(record(QStringLiteral("Андрієнко Ольга"), QStringLiteral("10-Б"), QDateTime(today, QTime(9, 7)), 5));
    // Put last but finished a day earlier, so the view's order cannot come from the order of
    // writing. The tags in the name must appear as plain characters.
    put(record(QStringLiteral("<i>Бойко</i> Марко"), QStringLiteral("10-А"),
               QDateTime(today.addDays(-1), QTime(12, 0)), 3));
    // Cut off in the middle of a key, like a half-copied file; the next one is valid JSON with a
    // version the reader does not accept.
    putFile("zz-torn.json", "{\"format\": \"economics-lesson-journal\", \"vers");
    putFile("zz-later.json", R"({"format": "economics-lesson-journal", "version": 7})");
}

void JournalViewTest::showsEveryRecordAndNamesTheBadFiles()
{
    JournalView view(dir_->path());
    view.show();
    QCOMPARE(table(view)->model()->rowCount(), 3);
    QCOMPARE(cell(view, 0, JournalTable::Pupil), QStringLiteral("<i>Бойко</i> Марко")); // the earliest first
    QCOMPARE(cell(view, 0, JournalTable::Date), QStringLiteral("21.12.2026"));
    QCOMPARE(cell(view, 1, JournalTable::Time), QStringLiteral("09:05"));
    // Task columns follow the order of the exercises, so an offset of 2 is the test, where this
    // pupil had 1 right.
    QCOMPARE(cell(view, 1, JournalTable::FirstTask + 2), QStringLiteral("1"));
    // The grade cell wears the results screen's band: 5+1 right is grade 3 (black), 5+5 is 5 (brown).
    const QModelIndex grade1 = table(view)->model()->index(1, JournalTable::Grade);
    QCOMPARE(grade1.data().toInt(), 3);
    QCOMPARE(grade1.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    const QModelIndex grade2 = table(view)->model()->index(2, JournalTable::Grade);
    QCOMPARE(grade2.data(Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0x40, 0x00));

    auto *bad = control<QListWidget>(&view, "UnreadableFiles");
    QVERIFY(bad->isVisible());
    QCOMPARE(bad->count(), 2);
    // The bad files are listed by name: zz-later comes first although zz-torn was written before
    // it.
    QCOMPARE(bad->item(0)->text(), QStringLiteral("zz-later.json — інша версія формату запису: 7"));
    // The reason after the dash is left open; the file name and some explanation after it are what
    // is fixed here.
    QVERIFY(bad->item(1)->text().startsWith(QStringLiteral("zz-torn.json — ")));
}

void JournalViewTest::sortsByAColumnAndFiltersByClassAndDay()
{
    JournalView view(dir_->path());
    view.show();
    // The header must be laid out before its section positions can be used for a mouse click.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QHeaderView *header = table(view)->horizontalHeader();
    // Five pixels inside the left edge of the section, in viewport coordinates, because the
    // viewport is what receives the click.
    const QPoint pupilHead(header->sectionViewportPosition(JournalTable::Pupil) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pupilHead);
    // The direction of the first click is not assumed: whoever is on top now must be at the bottom
    // after the second click.
    const QString first = cell(view, 0, JournalTable::Pupil);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pupilHead);
    QCOMPARE(cell(view, 2, JournalTable::Pupil), first);
    // Descending order, where "<" comes after the Cyrillic letters because its code is lower.
    QCOMPARE(QStringList({cell(view, 0, JournalTable::Pupil), cell(view, 1, JournalTable::Pupil),
                          cell(view, 2, JournalTable::Pupil)}),
             QStringList({"Петренко Іван", "Андрієнко Ольга", "<i>Бойко</i> Марко"}));

    auto *classes = control<QComboBox>(&view, "ClassFilter");
    QCOMPARE(classes->count(), 3); // every class and the two there are
    classes->setFocus();
    QTest::keyClick(classes, Qt::Key_Down);
    QCOMPARE(classes->currentText(), QStringLiteral("10-А"));
    QCOMPARE(table(view)->model()->rowCount(), 2);
    auto *days = control<QComboBox>(&view, "DayFilter");
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Down); // the latest day
    QCOMPARE(days->currentText(), QStringLiteral("22.12.2026"));
    // The filters combine: the class leaves two rows, and the day takes away the one from 21
    // December.
    QCOMPARE(table(view)->model()->rowCount(), 1);
    QCOMPARE(cell(view, 0, JournalTable::Pupil), QStringLiteral("Петренко Іван"));
    QCOMPARE(control<QLabel>(&view, "RecordCount")->text(), QStringLiteral("Записів: 1 з 3"));
}

void JournalViewTest::followsTheFolderAsRecordsArrive()
{
    JournalView view(dir_->path());
    auto *reload = view.findChild<Timer *>("ReloadTimer");
    QVERIFY(reload);
    // With no change in the folder there is nothing to reload, so the timer is at rest.
    QVERIFY(!reload->isEnabled());
    auto *classes = control<QComboBox>(&view, "ClassFilter");
    classes->setCurrentIndex(classes->findText(QStringLiteral("10-Б")));
    QCOMPARE(table(view)->model()->rowCount(), 1);

    put(record(QStringLiteral("Сидоренко Яна"), QStringLiteral("10-Б"), QDateTime::currentDateTime(), 4));
    // QTRY_VERIFY keeps the event loop turning, without which the notice of the change could not
    // arrive.
    QTRY_VERIFY(reload->isEnabled()); // the folder's change has been noticed
    reload->tick();
    QCOMPARE(table(view)->model()->rowCount(), 2); // and the class chosen stays chosen
    QCOMPARE(classes->currentText(), QStringLiteral("10-Б"));
    // The new record joins the three from init() in the full table, while the class filter shows
    // two.
    QCOMPARE(view.table().rowCount(), 4);
}

void JournalViewTest::csvOpensInAUkrainianSpreadsheet()
{
    // The semicolon in the name forces quotes around the field. The class looks like a formula and
    // must come out with an apostrophe in front, so that a spreadsheet does not calculate it.
    QList<JournalRecord> rows{record(QStringLiteral("Ігнатенко; Дарина"), QStringLiteral("=1+1"),
                                     QDateTime(QDate(2026, 12, 22), QTime(9, 5, 7)), 3)};
    const QByteArray csv = journal::csvOf(rows, QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    // The UTF-8 byte order mark takes three bytes, which mid(3) drops before the text is split.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
    QCOMPARE(lines.size(), 3); // the head, the record and the end of the last line
    // Six columns about the run, three for each of the four exercises and the total, and the
    // grade: 22.
    QCOMPARE(lines[0].split(';').size(), 6 + 5 * 3 + 1);
    QCOMPARE(lines[0].section(';', 0, 6),
             QStringLiteral("Дата;Час;Комп'ютер;Учень;Клас;Режим;Відповідність: правильних"));
    // The total is 5 + 3 = 8 right, 28,57 percent as 8 of 28, and 02:10 + 04:30 = 06:40.
    QCOMPARE(lines[1],
             QStringLiteral("22.12.2026;09:05:07;pc-3;\"Ігнатенко; Дарина\";'=1+1;Тестування;"
                            "5;100,00;02:10;0;0,00;00:00;3;60,00;04:30;0;0,00;00:00;8;28,57;06:40;4"));
    const QByteArray pointed = journal::csvOf(rows, QLocale::c());
    // The decimal sign follows the locale, while the separator between fields stays a semicolon.
    QVERIFY(pointed.contains(";28.57;"));
}

void JournalViewTest::printsTheShownRowsWithNamesAsText()
{
    const QString html = journal::tableHtml(
        {record(QStringLiteral("<img src=x>"), QStringLiteral("10-А"), QDateTime::currentDateTime(), 2)},
        QStringLiteral("Журнал"), QLocale::c());
    // The name must be escaped on its way into the HTML, or it would be read as an image tag and
    // vanish from the printed page.
    QVERIFY(html.contains(QStringLiteral("&lt;img src=x&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<img")));

    JournalView view(dir_->path());
    // A directory apart from the journal folder, so the PDF does not land among the files the view
    // is watching.
    QTemporaryDir out;
    const QString pdf = out.filePath("journal.pdf");
    // The view has not been shown, so saving must work without a visible window.
    QVERIFY(view.savePdf(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // A rough lower bound that tells a real page from a file with little more than a header.
    QVERIFY(file.size() > 1000);
}

QTEST_MAIN(JournalViewTest)
#include "tst_journal_view.moc"

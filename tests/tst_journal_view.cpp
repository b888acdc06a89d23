#include "app/Module1.h"
#include "journal/JournalExport.h"
#include "journal/JournalRecord.h"
#include "journal/JournalView.h"
#include "journal/JournalWriter.h"
#include "support/ScreenTest.h"
#include "ui/Timer.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

// The teacher's view of a journal folder: every record in a row, the bad files
// by name, kept up to date as records arrive; and the exports.
class JournalViewTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { dir_.reset(); }
    void showsEveryRecordAndNamesTheBadFiles();
    void sortsByAColumnAndFiltersByClassAndDay();
    void followsTheFolderAsRecordsArrive();
    void aSteadyStreamDoesNotPutTheReadingOff();
    void pollsForWhatTheWatcherDoesNotSee();
    void followsAFolderThatAppearsOrIsReplaced();
    void listsTheFirstUnreadableFilesAndCountsTheRest();
    void aLongNameLeavesTheGradeInView();
    void csvOpensInAUkrainianSpreadsheet();
    void printsTheShownRowsWithNamesAsText();
    void tellsTheTeacherWhenAnExportFails_data();
    void tellsTheTeacherWhenAnExportFails();

private:
    static JournalRecord record(const QString &pupil, const QString &cls, QDateTime when, int testRight);
    void put(const JournalRecord &r);
    void putFile(const QString &name, const QByteArray &bytes);
    QTableView *table(JournalView &view) { return control<QTableView>(&view, "JournalTable"); }
    QString cell(JournalView &view, int row, int column)
    {
        return table(view)->model()->index(row, column).data().toString();
    }
    static Timer *timer(JournalView &view, const char *name)
    {
        auto *t = view.findChild<Timer *>(QLatin1String(name));
        if (!t)
            qFatal("no timer %s", name);
        return t;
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
    QStandardPaths::setTestModeEnabled(true); // the file dialog's memory of folders is not the user's
    Timer::setTicksByHand(true);
    dir_ = std::make_unique<QTemporaryDir>();
    const QDate today(2026, 12, 22);
    put(record(QStringLiteral("Петренко Іван"), QStringLiteral("10-А"), QDateTime(today, QTime(9, 5)), 1));
    put(record(QStringLiteral("Андрієнко Ольга"), QStringLiteral("10-Б"), QDateTime(today, QTime(9, 7)), 5));
    put(record(QStringLiteral("<i>Бойко</i> Марко"), QStringLiteral("10-А"),
               QDateTime(today.addDays(-1), QTime(12, 0)), 3));
    putFile("zz-torn.json", "{\"format\": \"economics-lesson-journal\", \"vers");
    putFile("zz-later.json", R"({"format": "economics-lesson-journal", "version": 7})");
}

void JournalViewTest::showsEveryRecordAndNamesTheBadFiles()
{
    JournalView view(dir_->path());
    view.show();
    QTRY_COMPARE(table(view)->model()->rowCount(), 3);
    QCOMPARE(cell(view, 0, JournalTable::Pupil), QStringLiteral("<i>Бойко</i> Марко")); // the earliest first
    QCOMPARE(cell(view, 0, JournalTable::Date), QStringLiteral("21.12.2026"));
    QCOMPARE(cell(view, 1, JournalTable::Time), QStringLiteral("09:05"));
    QCOMPARE(cell(view, 1, JournalTable::FirstTask + 2), QStringLiteral("1"));
    // The grade cell wears the results screen's band: 5+1 right is grade 3 (black), 5+5 is 5 (brown).
    const QModelIndex grade1 = table(view)->model()->index(1, JournalTable::Grade);
    QCOMPARE(grade1.data().toInt(), 3);
    QCOMPARE(grade1.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    const QModelIndex grade2 = table(view)->model()->index(2, JournalTable::Grade);
    QCOMPARE(grade2.data(Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0x40, 0x00));
    QCOMPARE(table(view)->model()->headerData(JournalTable::FirstTask + 1, Qt::Horizontal).toString(),
             QStringLiteral("Кросворд\n(з 9)"));
    QCOMPARE(table(view)->model()->headerData(JournalTable::Total, Qt::Horizontal).toString(),
             QStringLiteral("Усього"));
#ifndef Q_OS_WIN
    QVERIFY(!table(view)->isColumnHidden(JournalTable::Owner)); // who wrote each file
    QVERIFY(!cell(view, 0, JournalTable::Owner).isEmpty());
#endif

    auto *bad = control<QListWidget>(&view, "UnreadableFiles");
    QVERIFY(bad->isVisible());
    QCOMPARE(bad->count(), 2);
    QCOMPARE(bad->item(0)->text(),
             QStringLiteral("zz-later.json — запис зроблено іншою версією програми (формат 7)"));
    QVERIFY(bad->item(1)->text().startsWith(QStringLiteral("zz-torn.json — ")));
}

void JournalViewTest::sortsByAColumnAndFiltersByClassAndDay()
{
    JournalView view(dir_->path());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(table(view)->model()->rowCount(), 3);
    QHeaderView *header = table(view)->horizontalHeader();
    const QPoint pupilHead(header->sectionViewportPosition(JournalTable::Pupil) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pupilHead);
    const QString first = cell(view, 0, JournalTable::Pupil);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pupilHead);
    QCOMPARE(cell(view, 2, JournalTable::Pupil), first);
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
    QCOMPARE(table(view)->model()->rowCount(), 1);
    QCOMPARE(cell(view, 0, JournalTable::Pupil), QStringLiteral("Петренко Іван"));
    QCOMPARE(control<QLabel>(&view, "RecordCount")->text(), QStringLiteral("Записів: 1 з 3"));
}

void JournalViewTest::followsTheFolderAsRecordsArrive()
{
    JournalView view(dir_->path());
    Timer *reload = timer(view, "ReloadTimer");
    QTRY_COMPARE(view.table().rowCount(), 3);
    QVERIFY(!reload->isEnabled());
    auto *classes = control<QComboBox>(&view, "ClassFilter");
    classes->setCurrentIndex(classes->findText(QStringLiteral("10-Б")));
    QCOMPARE(table(view)->model()->rowCount(), 1);

    put(record(QStringLiteral("Сидоренко Яна"), QStringLiteral("10-Б"), QDateTime::currentDateTime(), 4));
    QTRY_VERIFY(reload->isEnabled()); // the folder's change has been noticed
    reload->tick();
    QTRY_COMPARE(table(view)->model()->rowCount(), 2); // and the class chosen stays chosen
    QCOMPARE(classes->currentText(), QStringLiteral("10-Б"));
    QCOMPARE(view.table().rowCount(), 4);
}

// A pupil who keeps the folder changing, renaming a file every 100 ms, while
// the room's records arrive: each shows within about a second all the same.
void JournalViewTest::aSteadyStreamDoesNotPutTheReadingOff()
{
    Timer::setTicksByHand(false);
    JournalView view(dir_->path());
    QTRY_COMPARE(view.table().rowCount(), 3);
    putFile("churn-a.txt", "x");
    QList<qint64> writtenAt;
    qint64 worstLag = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer churn;
    churn.setInterval(100);
    int ticks = 0;
    connect(&churn, &QTimer::timeout, this, [&] {
        QDir dir(dir_->path());
        const bool even = ++ticks % 2 == 0;
        QVERIFY(dir.rename(even ? "churn-b.txt" : "churn-a.txt", even ? "churn-a.txt" : "churn-b.txt"));
        if (even) {
            put(record(QStringLiteral("Учень"), QStringLiteral("11-В"),
                       QDateTime::currentDateTime().addSecs(ticks), ticks % 5));
            writtenAt.append(clock.elapsed());
        }
        const qsizetype shown = view.table().rowCount() - 3;
        for (qsizetype i = shown; i < writtenAt.size(); ++i)
            worstLag = std::max(worstLag, clock.elapsed() - writtenAt[i]);
    });
    churn.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 5000);
    churn.stop();
    QTRY_COMPARE(view.table().rowCount(), 3 + int(writtenAt.size()));
    QVERIFY2(worstLag < 1100, qPrintable(QStringLiteral("a record waited %1 ms").arg(worstLag)));
}

// A share tells this machine nothing of what the others write: the view
// reads the folder every few seconds besides.
void JournalViewTest::pollsForWhatTheWatcherDoesNotSee()
{
    JournalView view(dir_->path());
    QTRY_COMPARE(view.table().rowCount(), 3);
    auto *watcher = view.findChild<QFileSystemWatcher *>("FolderWatcher");
    QVERIFY(watcher);
    QCOMPARE(watcher->directories(), QStringList{dir_->path()});
    watcher->removePaths(watcher->directories()); // as blind as on a share
    put(record(QStringLiteral("Мельник Юрій"), QStringLiteral("10-Б"), QDateTime::currentDateTime(), 2));
    QTest::qWait(50);
    QVERIFY(!timer(view, "ReloadTimer")->isEnabled());
    QCOMPARE(view.table().rowCount(), 3);

    Timer *poll = timer(view, "PollTimer");
    QVERIFY(poll->isEnabled());
    QCOMPARE(poll->interval(), JournalView::kPollMs);
    QVERIFY(JournalView::kPollMs >= 5000 && JournalView::kPollMs <= 10000);
    poll->tick();
    QTRY_COMPARE(view.table().rowCount(), 4);
    QCOMPARE(watcher->directories(), QStringList{dir_->path()}); // watched again
}

void JournalViewTest::followsAFolderThatAppearsOrIsReplaced()
{
    const QString later = QDir(dir_->path()).filePath("later");
    JournalView view(later);
    auto *missing = control<QLabel>(&view, "MissingFolder");
    auto *watcher = view.findChild<QFileSystemWatcher *>("FolderWatcher");
    view.show();
    QTRY_VERIFY(missing->isVisible());
    QCOMPARE(
        missing->text(),
        QStringLiteral("Теки «%1» немає. Перевірте налаштування журналу.").arg(QDir::toNativeSeparators(later)));
    QVERIFY(!control<QListWidget>(&view, "UnreadableFiles")->isVisible());

    const auto putIn = [](const QString &folder, const JournalRecord &r) {
        QCOMPARE(journal::writeFile(folder, journal::fileNameOf(r), journal::toJson(r)), journal::Written::Placed);
    };
    QVERIFY(QDir().mkdir(later)); // the share mounted after the start
    putIn(later, record(QStringLiteral("Коваль Ліна"), QStringLiteral("9-А"), QDateTime::currentDateTime(), 1));
    timer(view, "PollTimer")->tick();
    QTRY_COMPARE(view.table().rowCount(), 1);
    QVERIFY(!missing->isVisible());
    QCOMPARE(watcher->directories(), QStringList{later});

    // And put back with other records. The old folder is moved aside, not
    // removed: Windows makes no folder under the name of one a watch still
    // holds open, and the watch lets go of it only once it sees it gone.
    QVERIFY(QDir().rename(later, later + "-old"));
    QVERIFY(QDir().mkdir(later));
    putIn(later, record(QStringLiteral("Гнатюк Ярема"), QStringLiteral("9-А"), QDateTime::currentDateTime(), 2));
    timer(view, "PollTimer")->tick();
    QTRY_COMPARE(view.table().rowCount(), 1);
    QTRY_COMPARE(cell(view, 0, JournalTable::Pupil), QStringLiteral("Гнатюк Ярема"));
    Timer *reload = timer(view, "ReloadTimer");
    reload->setEnabled(false);
    putIn(later, record(QStringLiteral("Кравець Олег"), QStringLiteral("9-А"), QDateTime::currentDateTime(), 3));
    QTRY_VERIFY(reload->isEnabled()); // the new folder is watched
}

void JournalViewTest::listsTheFirstUnreadableFilesAndCountsTheRest()
{
    for (int i = 0; i < JournalView::kShownProblems + 50; ++i)
        putFile(QStringLiteral("junk-%1.json").arg(i, 3, 10, QLatin1Char('0')), "junk");
    JournalView view(dir_->path());
    QTRY_COMPARE(view.table().rowCount(), 3);
    auto *bad = control<QListWidget>(&view, "UnreadableFiles");
    QTRY_COMPARE(bad->count(), JournalView::kShownProblems + 1);
    QVERIFY(bad->item(0)->text().startsWith("junk-000.json — "));
    QCOMPARE(bad->item(JournalView::kShownProblems)->text(),
             QStringLiteral("Ще файлів, які не вдалося прочитати: 52.")); // the two of init() among them
}

void JournalViewTest::aLongNameLeavesTheGradeInView()
{
    const QString longName = QString(200, QChar(u'Щ'));
    QJsonObject o = QJsonDocument::fromJson(
                        journal::toJson(record(longName, "10-А", QDateTime(QDate(2026, 12, 22), QTime(10, 0)), 5)))
                        .object();
    const JournalRecord r = *journal::fromJson(QJsonDocument(o).toJson()).record;
    put(r);
    JournalView view(dir_->path());
    view.resize(1280, 640);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(view.table().rowCount(), 4);
    QTableView *t = table(view);
    QTRY_VERIFY(t->columnWidth(JournalTable::Pupil) > 0);
    QVERIFY(t->columnViewportPosition(JournalTable::Grade) + t->columnWidth(JournalTable::Grade)
            <= t->viewport()->width());
    const QModelIndex name = t->model()->index(3, JournalTable::Pupil);
    QCOMPARE(name.data(Qt::ToolTipRole).toString(), longName);

    QString marked = QStringLiteral("Ю");
    for (int i = 0; i < 12; ++i)
        marked += QChar(0x0301);
    QCOMPARE(journal::printedName(longName), QString(journal::kPrintedNameLength, QChar(u'Щ')) + QChar(0x2026));
    QCOMPARE(journal::printedName(marked + "рій"), QStringLiteral("Ю\u0301\u0301рій"));
    const QString html = journal::tableHtml({r}, "Журнал", QLocale::c());
    QVERIFY(html.contains(QString(journal::kPrintedNameLength, QChar(u'Щ')) + QChar(0x2026)));
    QVERIFY(!html.contains(QString(journal::kPrintedNameLength + 1, QChar(u'Щ'))));
}

void JournalViewTest::csvOpensInAUkrainianSpreadsheet()
{
    QList<JournalRecord> rows{record(QStringLiteral("Ігнатенко; Дарина"), QStringLiteral("=1+1"),
                                     QDateTime(QDate(2026, 12, 22), QTime(9, 5, 7)), 3)};
    const QByteArray csv = journal::csvOf(rows, QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
    QCOMPARE(lines.size(), 3); // the head, the record and the end of the last line
    QCOMPARE(lines[0].split(';').size(), 6 + 5 * 3 + 1);
    QCOMPARE(lines[0].section(';', 0, 6),
             QStringLiteral("Дата;Час;Комп'ютер;Учень;Клас;Режим;Відповідність: виконано"));
    QCOMPARE(lines[0].section(';', -4), QStringLiteral("Усього: виконано;Усього: відсоток;Усього: час;Оцінка"));
    QCOMPARE(lines[1],
             QStringLiteral("22.12.2026;09:05:07;pc-3;\"Ігнатенко; Дарина\";'=1+1;Тестування;"
                            "5;100,00;0:02:10;0;0,00;0:00:00;3;60,00;0:04:30;0;0,00;0:00:00;8;28,57;0:06:40;4"));
    QCOMPARE(journal::durationText(3 * 3600 + 7), QStringLiteral("3:00:07"));
    const QByteArray pointed = journal::csvOf(rows, QLocale::c());
    QVERIFY(pointed.contains(";28.57;"));
}

void JournalViewTest::printsTheShownRowsWithNamesAsText()
{
    const QString html = journal::tableHtml(
        {record(QStringLiteral("<img src=x>"), QStringLiteral("10-А"), QDateTime::currentDateTime(), 2)},
        QStringLiteral("Журнал"), QLocale::c());
    QVERIFY(html.contains(QStringLiteral("&lt;img src=x&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<img")));

    // The heads are a table's header row, which a printed table repeats on every page.
    QTextDocument document;
    document.setHtml(html);
    QTextTable *printed = nullptr;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        printed = printed ? printed : qobject_cast<QTextTable *>(frame);
    QVERIFY(printed);
    QCOMPARE(printed->format().headerRowCount(), 1);
    QCOMPARE(printed->cellAt(0, JournalTable::FirstTask + 1).firstCursorPosition().block().text(),
             QStringLiteral("Кросворд (з 9)"));

    JournalView view(dir_->path());
    QTRY_COMPARE(view.table().rowCount(), 3);
    QTemporaryDir out;
    const QString pdf = out.filePath("journal.pdf");
    QVERIFY(view.savePdf(pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 1000);
}

// The teacher chooses a file, and the export fails: a message says so, and an
// older file of that name is left as it was.
void JournalViewTest::tellsTheTeacherWhenAnExportFails_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("where");
    for (const char *button : {"ExportCsv", "SavePdf"}) {
        // clang-format off
        QTest::addRow("%s_unwritable_folder", button) << button << "unwritable";
        QTest::addRow("%s_full_disk", button) << button << "full_disk";
        QTest::addRow("%s_full_disk_over_an_older_file", button) << button << "older_file";
        // clang-format on
    }
}

void JournalViewTest::tellsTheTeacherWhenAnExportFails()
{
    QFETCH(QString, button);
    QFETCH(QString, where);
    JournalView view(dir_->path());
    view.show();
    QTRY_COMPARE(view.table().rowCount(), 3);
    QTemporaryDir out;
    QString path = out.filePath(button == "ExportCsv" ? "журнал.csv" : "журнал.pdf");
    if (where == "unwritable") {
        QString why; // a folder that is a file: refused on every account
        QVERIFY(!journal::saveFile(dir_->filePath("zz-torn.json/journal.csv"), "x", &why));
        QCOMPARE(why, QStringLiteral("не вдалося створити файл у цій теці"));
        QVERIFY(QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(out.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            QVERIFY(probe.remove());
            QSKIP("this account writes even into a read-only folder");
        }
    }
    if (where == "older_file") {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        QCOMPARE(older.write("older"), 5);
    }

    QString told;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
            chooser->selectFile(path);
            QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const bool ours = box->objectName() == "ExportFailed";
            if (ours)
                told = box->text();
            // The file dialog's own questions (replace the older file?) are answered yes.
            QAbstractButton *answerButton = box->button(ours ? QMessageBox::Ok : QMessageBox::Yes);
            if (!answerButton)
                answerButton = box->buttons().value(0);
            QVERIFY(answerButton);
            QMetaObject::invokeMethod(answerButton, "click", Qt::QueuedConnection);
        }
    });
    answer.start();
#ifndef Q_OS_WIN
    // A full disk, as the file system sees it: no file may grow past a few bytes.
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    const auto xfsz = std::signal(SIGXFSZ, SIG_IGN);
    if (where != "unwritable") {
        rlimit full = before;
        full.rlim_cur = 16;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &full) == 0);
    }
#else
    if (where != "unwritable")
        QSKIP("no file size limit on Windows");
#endif
    QTest::mouseClick(control<QPushButton>(&view, qPrintable(button)), Qt::LeftButton);
#ifndef Q_OS_WIN
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);
    std::signal(SIGXFSZ, xfsz);
#endif
    answer.stop();
    QVERIFY2(told.startsWith(QStringLiteral("Файл «%1» не збережено: ").arg(QDir::toNativeSeparators(path))),
             qPrintable(told));
    if (where == "older_file") {
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older"));
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), where == "older_file" ? 1 : 0);
}

QTEST_MAIN(JournalViewTest)
#include "tst_journal_view.moc"

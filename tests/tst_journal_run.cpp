/*
 * Runs the program's own screens by simulated mouse and keyboard with the journal attached, then
 * compares the files left on disk with what the screens showed. A test builds a Run, calls
 * journal::attach on it, gets past the name prompt on the menu and walks on from there;
 * journal::readFolder reads the outcome back. The journal folder and the spool are paths inside a
 * temporary directory of the test's own, so the tests share no state. The helpers at the top do
 * the typing and read the label in the window's corner.
 */
#include "support/LessonAnswers.h"
#include "support/MouseDrag.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/test/Form2.h"
#include "journal/JournalExport.h"
#include "journal/JournalFolder.h"
#include "journal/JournalHooks.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// A run with the journal on, by mouse and keyboard: the pupil names themself
// before the menu can be used, every screen shows whose run it is, and
// "Результат" leaves one record with the very figures of the results screen.
class JournalRunTest : public QObject
{
    Q_OBJECT
private slots:
    void theMenuWaitsForTheNameAndClass();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row added here.
    void theRecordHasTheFiguresOfTheResultsScreen_data();
    void theRecordHasTheFiguresOfTheResultsScreen();
    void anUnwritableFolderIsSaidInOneLineAndTheGradeStays();
};

namespace {
// Clicks into the box and waits for the focus before typing. Each character goes as the text of a
// key event with Key_unknown, so Cyrillic letters need no key code. An empty text types nothing.
void typeInto(QWidget *screen, const QString &box, const QString &text)
{
    auto *edit = control<QLineEdit>(screen, box);
    click(edit);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Passes an empty string through as "leave that box alone", which is how the first test gets a
// name without a class.
void namePupil(Form1 &menu, const QString &name, const QString &className)
{
    typeInto(&menu, "PupilName", name);
    typeInto(&menu, "PupilClass", className);
    click(control(&menu, "PupilAccept"));
}

// Gives an empty string both when there is no corner label and when it is hidden, so comparing
// with QString() asks that nothing is shown.
QString cornerText(Run &run)
{
    QLabel *corner = run.screens().window().cornerLabel();
    return corner && corner->isVisible() ? corner->text() : QString();
}
} // namespace

void JournalRunTest::theMenuWaitsForTheNameAndClass()
{
    QTemporaryDir dir;
    Run run;
    journal::attach(run.screens(), dir.path(), dir.filePath("spool"));
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    Form1 &menu = screenOf<Form1>(run);
    QVERIFY(shown(control(&menu, "PupilPrompt")));
    QTRY_COMPARE(QApplication::focusWidget(), control(&menu, "PupilName"));
    for (const char *held : {"Command11", "Command12", "Command9"})
        QVERIFY2(!control(&menu, held)->isEnabled(), held);
    QVERIFY(control(&menu, "Command2")->isEnabled()); // "Вихід" still ends the run

    // The keyboard alone: Tab to "Далі" and Enter, with nothing typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus widget is asked for anew because the first Tab has moved it; two Tabs from the
    // name box must end on the accept button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(&menu, "PupilAccept"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(control<QLabel>(&menu, "PupilProblem")->text(), QStringLiteral("Впиши своє прізвище та ім'я."));
    QCOMPARE(QApplication::focusWidget(), control(&menu, "PupilName")); // back to what is missing
    // With the name filled in and the class still missing, the complaint moves on to the class,
    // and the menu and the corner stay as they were.
    namePupil(menu, QStringLiteral("Мар'яна Ґудзь"), QString());
    QCOMPARE(control<QLabel>(&menu, "PupilProblem")->text(), QStringLiteral("Впиши свій клас, наприклад 10-А."));
    QVERIFY(!control(&menu, "Command11")->isEnabled());
    QCOMPARE(cornerText(run), QString());

    // The name typed before is still in its box, so the class alone is added. Return inside the
    // box must accept just as the button does.
    typeInto(&menu, "PupilClass", QStringLiteral("10-А"));
    QTest::keyClick(control(&menu, "PupilClass"), Qt::Key_Return);
    QVERIFY(!shown(control(&menu, "PupilPrompt")));
    for (const char *freed : {"Command11", "Command12", "Command9"})
        QVERIFY2(control(&menu, freed)->isEnabled(), freed);
    QCOMPARE(cornerText(run), QStringLiteral("Мар'яна Ґудзь, 10-А"));
    // The prompt has just hidden the box that had the focus; with no focus widget at all, a pupil
    // without a mouse could not go on.
    QVERIFY(QApplication::focusWidget() != nullptr);

    click(control(&menu, "Command12"));
    click(control(&menu, "Command1"));
    QCOMPARE(run.front(), &screenOf<Form5>(run));
    // The corner label belongs to the window and not to the menu screen, so the name has to
    // survive the change of screen.
    QCOMPARE(cornerText(run), QStringLiteral("Мар'яна Ґудзь, 10-А"));
    QVERIFY(journal::readFolder(dir.path()).isEmpty()); // nothing before "Результат"
}

void JournalRunTest::theRecordHasTheFiguresOfTheResultsScreen_data()
{
    // The two locales write decimals differently, 80,00 against 80.00, so the figures are compared
    // under both.
    QTest::addColumn<QLocale>("locale");
    // clang-format off
    QTest::addRow("ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    QTest::addRow("c_locale") << QLocale::c();
    // clang-format on
}

void JournalRunTest::theRecordHasTheFiguresOfTheResultsScreen()
{
    QFETCH(QLocale, locale);
    // Stands before Run so that the screens are built, used and destroyed while this locale is in
    // force.
    LocaleScope scope(locale);
    QTemporaryDir dir;
    Run run;
    journal::attach(run.screens(), dir.path(), dir.filePath("spool"));
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    Form1 &menu = screenOf<Form1>(run);
    namePupil(menu, QStringLiteral("Шевчук Оксана"), QStringLiteral("11-Б"));
    click(control(&menu, "Command11"));
    click(control(&menu, "Command1"));

    // Matching: four of five right, after ten minutes and fifty seconds.
    Form5 &matching = screenOf<Form5>(run);
    for (const auto &[definition, target] : answers::kRightDrops.mid(0, 4))
        dragMouse(&matching, control(&matching, definition)->geometry().center(),
                  control(&matching, target)->geometry().center());
    // 650 ticks at one a second. They must come before the marking click below, which ends the
    // exercise with that time.
    tick(&matching, "Timer1", 10 * 60 + 50);
    click(control(&matching, "Command1"));
    click(control(&matching, "Command3"));
    click(control(&screenOf<Form3>(run), "Command3")); // back to the menu, the crossword left undone

    // The test, all right.
    click(control(&menu, "Command5"));
    Form2 &test = screenOf<Form2>(run);
    for (const char *cell : answers::kRightCells)
        click(control(&test, cell));
    // 185 ticks, which is three minutes and five seconds.
    tick(&test, "Timer1", 3 * 60 + 5);
    click(control(&test, "Command3"));
    click(control(&test, "Command2"));

    click(control(&menu, "Command8"));
    Form6 &results = screenOf<Form6>(run);
    QCOMPARE(run.front(), &results);
    // Opening the results screen writes nothing; the record appears with the click on Command4.
    QVERIFY(journal::readFolder(dir.path()).isEmpty());
    click(control(&results, "Command4"));

    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), 1);
    // The record is optional: it must be checked before the next line dereferences it, and the
    // reader's own reason is printed if it is absent.
    QVERIFY2(entries[0].reading.record, qPrintable(entries[0].reading.problem));
    const JournalRecord &r = *entries[0].reading.record;
    QCOMPARE(r.pupil, QStringLiteral("Шевчук Оксана"));
    QCOMPARE(r.className, QStringLiteral("11-Б"));
    QCOMPARE(r.mode, control<QLabel>(&results, "Label32")->text());
    // The comparison above would also pass if both sides held the same wrong word, so the word
    // itself is pinned here.
    QCOMPARE(r.mode, QStringLiteral("Навчання"));
    QVERIFY(!r.computer.isEmpty());
    // The difference is signed, hence qAbs: a time up to a minute off in either direction passes.
    QVERIFY(qAbs(r.finished.secsTo(QDateTime::currentDateTime())) < 60);

    const auto percent = [&locale](double p) { return locale.toString(p, 'f', 2) + '%'; };
    // One row of labels for each line of the results: right answers, percent, time. The first four
    // rows follow the order of r.tasks and the fifth is the total.
    const char *const rows[][3] = {{"Label2", "Label3", "Label26"},
                                   {"Label5", "Label6", "Label27"},
                                   {"Label8", "Label9", "Label28"},
                                   {"Label11", "Label12", "Label29"},
                                   {"Label14", "Label15", "Label30"}};
    for (std::size_t i = 0; i < 5; ++i) {
        const JournalTask &t = i < 4 ? r.tasks[i] : r.total;
        // The screen puts a space before the count, so the expected text needs it too.
        QCOMPARE(' ' + QString::number(t.correct), control<QLabel>(&results, rows[i][0])->text());
        QCOMPARE(percent(t.percent), control<QLabel>(&results, rows[i][1])->text());
        QCOMPARE(journal::timeText(t.seconds), control<QLabel>(&results, rows[i][2])->text());
    }
    QCOMPARE(r.tasks[0].correct, 4);
    QCOMPARE(r.tasks[2].correct, 5);
    // 4 from matching and 5 from the test; the crossword and the remaining exercise add nothing.
    QCOMPARE(r.total.correct, 9);
    QCOMPARE(QStringLiteral("Оцінка    %1").arg(r.grade), control<QLabel>(&results, "Label33")->text());
    // Ties the colour the journal gives a grade to the one on the results screen, so changing one
    // alone fails here.
    QCOMPARE(journal::bandColour(r.grade), vb::toQColor(vb::backColour(control(&results, "Label34"))));
    QCOMPARE(cornerText(run), QStringLiteral("Шевчук Оксана, 11-Б"));
    QVERIFY(!results.findChild<QLabel *>("JournalProblem"));
}

void JournalRunTest::anUnwritableFolderIsSaidInOneLineAndTheGradeStays()
{
    QTemporaryDir root;
    // The path is only named, not created, so writing there fails as with a share that is not
    // mounted.
    const QString folder = root.filePath("share-not-mounted");
    const QString spool = root.filePath("spool");
    Run run;
    journal::attach(run.screens(), folder, spool);
    Form1 &menu = screenOf<Form1>(run);
    namePupil(menu, QStringLiteral("Коваль Іван"), QStringLiteral("9-В"));
    click(control(&menu, "Command12"));
    // Straight to the results with no exercise done, which is why the grade below is the lowest,
    // 1.
    click(control(&menu, "Command8"));
    Form6 &results = screenOf<Form6>(run);
    click(control(&results, "Command4"));

    auto *line = results.findChild<QLabel *>("JournalProblem");
    QVERIFY(line && shown(line));
    QVERIFY(line->text().startsWith(QStringLiteral("Журнал уроку зараз недоступний")));
    QCOMPARE(control<QLabel>(&results, "Label33")->text(), QStringLiteral("Оцінка    1"));
    // The test did not create the spool either: the program has to make it when the first record
    // must wait.
    QCOMPARE(journal::readFolder(spool).size(), 1);
    // The missing folder must not be created, or records would pile up in a local directory
    // standing where the share belongs.
    QVERIFY(!QDir(folder).exists());

    // The next start, with the share back, sends the waiting record on.
    QVERIFY(QDir().mkpath(folder));
    Run next;
    // Attaching is enough to deliver what waits; no button is pressed in this second run.
    journal::attach(next.screens(), folder, spool);
    QCOMPARE(journal::readFolder(folder).size(), 1);
    QVERIFY(journal::readFolder(spool).isEmpty());
}

QTEST_MAIN(JournalRunTest)
#include "tst_journal_run.moc"

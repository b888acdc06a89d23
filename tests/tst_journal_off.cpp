#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "journal/JournalSettings.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QApplication>
#include <QDirIterator>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

// With no journal set, a whole run of the program writes no file anywhere the
// program could reach (its home, its data, cache and settings folders) and adds
// nothing to any screen. The process starts with all of them in one empty folder.
class JournalOffTest : public QObject
{
    Q_OBJECT
public:
    explicit JournalOffTest(const QString &root) : root_(root) {}

private slots:
    void aWholeRunWritesNothing();
    void theSystemWideSettingTurnsItOn();

private:
    QStringList filesLeft() const;
    QString root_;
};

QStringList JournalOffTest::filesLeft() const
{
    QStringList left;
    QDirIterator it(root_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    return left;
}

void JournalOffTest::aWholeRunWritesNothing()
{
    auto *app = qApp;
    Timer::setTicksByHand(true);
    std::unique_ptr<Screens> screens = startProgram(*static_cast<QApplication *>(app));
    for (const char *name : {"Timer1", "Timer2", "Timer3", "Timer4"})
        tick(&screenOf<Form1>(*screens), name, 1000);
    QWidget *menu = &screenOf<Form1>(*screens);
    QVERIFY(shown(control(menu, "Command11")));
    QVERIFY(!menu->findChild<QWidget *>("PupilPrompt"));
    click(control(menu, "Command11"));
    click(control(menu, "Command1"));
    // Every exercise's "Готово" and the way on, then "Результат" and "Вихід".
    const std::pair<const char *, const char *> steps[] = {
        {"Command1", "Command3"}, {"Command2", "Command1"}, {"Command3", "Command1"}, {"Command2", "Command3"}};
    for (const auto &[done, next] : steps) {
        QWidget *screen = screens->window().front();
        click(control(screen, done));
        click(control(screen, next));
    }
    QWidget *results = &screenOf<Form6>(*screens);
    QCOMPARE(screens->window().front(), results);
    click(control(results, "Command4"));
    QVERIFY(!control(results, "Command4")->isEnabled());
    QVERIFY(!screens->window().cornerLabel());
    QVERIFY(!results->findChild<QWidget *>("JournalProblem"));
    QSignalSpy ended(screens.get(), &Screens::programEnded);
    click(control(results, "Command1"));
    QCOMPARE(ended.count(), 1);
    screens.reset();
    QCoreApplication::processEvents();
    QCOMPARE(filesLeft(), QStringList());
}

void JournalOffTest::theSystemWideSettingTurnsItOn()
{
    // The same start with the school's setting in place asks for the pupil.
#ifdef Q_OS_WIN
    QSKIP("On Windows the school's setting is the machine's registry, which the "
          "tests running side by side in one Wine prefix share; the same QSettings call reads it");
#endif
    const QString etc = QDir(root_).filePath("etc-xdg");
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, etc);
    {
        QSettings school(QSettings::SystemScope, journal::kSettingsOrganisation, journal::kSettingsApplication);
        school.setValue(journal::kSettingsKey, QDir(root_).filePath("journal"));
    }
    QVERIFY(QFile::exists(QDir(etc).filePath("economics-lesson/economics.conf")));
    QCOMPARE(journal::configuredFolder(), QDir(root_).filePath("journal"));
    Timer::setTicksByHand(true);
    std::unique_ptr<Screens> screens = startProgram(*static_cast<QApplication *>(qApp));
    QVERIFY(screenOf<Form1>(*screens).findChild<QWidget *>("PupilPrompt"));
    QDir(etc).removeRecursively();
}

int main(int argc, char *argv[])
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    for (const char *variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, root.path().toLocal8Bit());
    // The system-wide settings too: the test's own empty folder stands for /etc/xdg.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, root.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, root.path());
    QApplication app(argc, argv);
    JournalOffTest test(root.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal_off.moc"

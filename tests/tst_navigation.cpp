#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"

#include <QPushButton>
#include <QSignalSpy>

class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    void startsOnTheMenu();
    void menuButtonGoesToItsScreen_data();
    void menuButtonGoesToItsScreen();
};

void NavigationTest::startsOnTheMenu()
{
    Run run;
    QCOMPARE(run.screens().creationOrder(), QStringList{"Form1"});
    QCOMPARE(run.front()->objectName(), QString("Form1"));
}

void NavigationTest::menuButtonGoesToItsScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addRow("first_task") << "Command1" << "Form5";
    QTest::addRow("matching") << "Command6" << "Form5";
    QTest::addRow("crossword") << "Command4" << "Form3";
    QTest::addRow("test") << "Command5" << "Form2";
    QTest::addRow("problems") << "Command7" << "Form4";
    QTest::addRow("results") << "Command8" << "Form6";
}

void NavigationTest::menuButtonGoesToItsScreen()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    Run run;
    Form1 &menu = run.screens().form1();
    click(control<QPushButton>(&menu, "Command12"));
    click(control<QPushButton>(&menu, button));
    QCOMPARE(run.front()->objectName(), target);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"

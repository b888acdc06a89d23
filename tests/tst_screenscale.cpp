#include "support/ScreenTest.h"

#include "ui/ScreenStack.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

// Screens made hidden, while the window has a size other than the design's,
// show every control at that scale once they come to the front: text boxes,
// whose fonts are applied only then, as well as buttons and labels.
class ScreenScaleTest : public QObject
{
    Q_OBJECT
private slots:
    void hiddenScreensShowAtTheWindowsScale_data();
    void hiddenScreensShowAtTheWindowsScale();
    void screenResizedWhileHiddenShowsAtTheNewScale();
    void screensMadeByAPressTakeTheWindowsScaleAtOnce();

private:
    void compareToDesign(DesignScreen &form, const QString &box, double points, const QString &family);
};

void ScreenScaleTest::compareToDesign(DesignScreen &form, const QString &box, double points, const QString &family)
{
    const double scale = form.scale();
    QVERIFY(scale != 1.0);
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w))
            QVERIFY2(w->geometry() == form.toPixels(form.designRect(w)), qPrintable(w->objectName()));
    }
    auto *edit = control<QLineEdit>(&form, box);
    QVERIFY(edit);
    QCOMPARE(edit->font().family(), family);
    QCOMPARE(edit->font().pixelSize(), int(std::lround(points * 96.0 / 72.0 * scale)));
}

void ScreenScaleTest::hiddenScreensShowAtTheWindowsScale_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    // "Навчання" makes all five screens at once; "Тестування" leaves each to its first opening.
    // clang-format off
    QTest::addRow("crossword_made_by_learning") << QSize(2048, 1536) << "Command11" << "Command4" << "Form3"
                                                << "Text7" << 15.75 << "Tahoma";
    QTest::addRow("test_made_by_learning") << QSize(1920, 1080) << "Command11" << "Command5" << "Form2"
                                           << "Text1" << 12.0 << "Times New Roman";
    QTest::addRow("problems_made_by_learning") << QSize(3840, 2160) << "Command11" << "Command7" << "Form4"
                                               << "Text3" << 15.75 << "Times New Roman";
    QTest::addRow("crossword_made_on_opening") << QSize(1280, 1024) << "Command12" << "Command4" << "Form3"
                                               << "Text56" << 15.75 << "Tahoma";
    // clang-format on
}

void ScreenScaleTest::hiddenScreensShowAtTheWindowsScale()
{
    QFETCH(QSize, window);
    QFETCH(QString, modeButton);
    QFETCH(QString, menuButton);
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(double, points);
    QFETCH(QString, family);
    Run run;
    DesignScreen &menu = screenNamed(run.screens(), "Form1");
    run.screens().window().resize(window);
    QTRY_COMPARE(menu.size(), window);
    click(control(&menu, modeButton));
    click(control(&menu, menuButton));
    QCOMPARE(run.front()->objectName(), screen);
    QTRY_COMPARE(run.front()->size(), window);
    compareToDesign(*run.front(), box, points, family);
}

void ScreenScaleTest::screenResizedWhileHiddenShowsAtTheNewScale()
{
    Run run;
    DesignScreen &menu = screenNamed(run.screens(), "Form1");
    click(control(&menu, "Command11"));
    click(control(&menu, "Command4"));
    DesignScreen &crossword = screenNamed(run.screens(), "Form3");
    QCOMPARE(run.front(), &crossword);
    click(control(&crossword, "Command3"));
    QCOMPARE(run.front(), &menu);

    const QSize window(2048, 1536);
    run.screens().window().resize(window);
    QTRY_COMPARE(menu.size(), window);
    click(control(&menu, "Command4"));
    QTRY_COMPARE(crossword.size(), window);
    compareToDesign(crossword, "Text1", 15.75, "Tahoma");
}

// A screen made by a press, before it is first shown, already has its fonts
// and places at the window's scale: none of its controls lays its text out in
// a font at the design's own size, which the window never draws.
void ScreenScaleTest::screensMadeByAPressTakeTheWindowsScaleAtOnce()
{
    Run run;
    DesignScreen &menu = screenNamed(run.screens(), "Form1");
    const QSize window(2048, 1536);
    run.screens().window().resize(window);
    QTRY_COMPARE(menu.size(), window);
    click(control(&menu, "Command11")); // "Навчання" makes the other five screens
    DesignScreen &results = screenNamed(run.screens(), "Form6");
    QVERIFY(!results.isVisible());
    QCOMPARE(results.scale(), 2.0);
    // The first task's name takes the focus, and so lays its text out as soon as it is polished.
    auto *task = control<QLabel>(&results, "Label1");
    QCOMPARE(task->font().pixelSize(), int(std::lround(14.25 * 96.0 / 72.0 * 2.0)));
    QCOMPARE(task->geometry(), results.toPixels(results.designRect(task)));
}

QTEST_MAIN(ScreenScaleTest)
#include "tst_screenscale.moc"

#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "frame/ExerciseScreen.h"
#include "ui/ScreenStack.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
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
    void hiddenFontsWaitForTheFirstPainting_data();
    void hiddenFontsWaitForTheFirstPainting();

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
    using lessonmap::exercise;
    using lessonmap::Mode;
    QTest::addColumn<QSize>("window");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<const lessonmap::Exercise *>("opened");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    // "Навчання" makes all five screens at once; "Тестування" leaves each to its first opening.
    // clang-format off
    QTest::addRow("crossword_made_by_learning") << QSize(2048, 1536) << Mode::Learning << &exercise(ScreenId::Crossword)
                                                << "Text7" << 15.75 << "Tahoma";
    QTest::addRow("test_made_by_learning") << QSize(1920, 1080) << Mode::Learning << &exercise(ScreenId::Test)
                                           << "Text1" << 12.0 << "Times New Roman";
    QTest::addRow("problems_made_by_learning") << QSize(3840, 2160) << Mode::Learning << &exercise(ScreenId::Problems)
                                               << "Text3" << 15.75 << "Times New Roman";
    QTest::addRow("crossword_made_on_opening") << QSize(1280, 1024) << Mode::Testing << &exercise(ScreenId::Crossword)
                                               << "Text56" << 15.75 << "Tahoma";
    // clang-format on
}

void ScreenScaleTest::hiddenScreensShowAtTheWindowsScale()
{
    QFETCH(QSize, window);
    QFETCH(lessonmap::Mode, mode);
    QFETCH(const lessonmap::Exercise *, opened);
    QFETCH(QString, box);
    QFETCH(double, points);
    QFETCH(QString, family);
    Run run;
    DesignScreen &menu = run.screens().screen(ScreenId::Start);
    run.screens().window().resize(window);
    QTRY_COMPARE(menu.size(), window);
    lessonmap::open(run, *opened, mode);
    QTRY_COMPARE(run.front()->size(), window);
    compareToDesign(*run.front(), box, points, family);
}

void ScreenScaleTest::screenResizedWhileHiddenShowsAtTheNewScale()
{
    Run run;
    const lessonmap::Exercise &e = lessonmap::exercise(ScreenId::Crossword);
    DesignScreen &crossword = lessonmap::open(run, e, lessonmap::Mode::Learning);
    lessonmap::pressBack(&crossword, e);
    DesignScreen &menu = run.screens().screen(ScreenId::Start);
    QCOMPARE(run.front(), &menu);

    const QSize window(2048, 1536);
    run.screens().window().resize(window);
    QTRY_COMPARE(menu.size(), window);
    lessonmap::open(run, e);
    QTRY_COMPARE(crossword.size(), window);
    compareToDesign(crossword, "Text1", 15.75, "Tahoma");
}

// A screen made by a press, before it is first shown, already has its fonts
// and places at the window's scale: none of its controls lays its text out in
// a font at the design's own size, which the window never draws.
void ScreenScaleTest::screensMadeByAPressTakeTheWindowsScaleAtOnce()
{
    Run run;
    DesignScreen &menu = run.screens().screen(ScreenId::Start);
    const QSize window(2048, 1536);
    run.screens().window().resize(window);
    QTRY_COMPARE(menu.size(), window);
    lessonmap::chooseMode(run, lessonmap::Mode::Learning); // "Навчання" makes the other five screens
    DesignScreen &results = run.screens().screen(ScreenId::Results);
    QVERIFY(!results.isVisible());
    QCOMPARE(results.scale(), 2.0);
    // The first task's name takes the focus, and so lays its text out as soon as it is polished.
    auto *task = control<QLabel>(&results, "Label1");
    QCOMPARE(task->font().pixelSize(), int(std::lround(14.25 * 96.0 / 72.0 * 2.0)));
    QCOMPARE(task->geometry(), results.toPixels(results.designRect(task)));
}

void ScreenScaleTest::hiddenFontsWaitForTheFirstPainting_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addRow("screen_painted") << true;
    QTest::addRow("text_shown_first") << false;
}

// The program's start screen, whose texts are all hidden at its first frame,
// fits their fonts just after that frame, or when one is shown before it.
void ScreenScaleTest::hiddenFontsWaitForTheFirstPainting()
{
    QFETCH(bool, painted);
    Screens screens;
    DesignScreen &menu = screens.screen(ScreenId::Start);
    menu.fitHiddenFontsAfterFirstPaint();
    const QSize window(1920, 1080);
    screens.window().resize(window);
    menu.takeSize(window);
    auto *topic = control<QLabel>(&menu, "Label1");
    QVERIFY(topic && topic->isHidden());
    const auto &placed = menu.placements();
    const auto p = std::find_if(placed.begin(), placed.end(), [&](const auto &q) { return q.widget == topic; });
    QVERIFY(p != placed.end());
    const QFont fitted = menu.fontOf(*p);
    QVERIFY(topic->font() != fitted);
    if (painted) {
        menu.grab();
        QTRY_COMPARE(topic->font(), fitted);
    } else {
        topic->show();
        QCOMPARE(topic->font(), fitted);
    }
}

QTEST_MAIN(ScreenScaleTest)
#include "tst_screenscale.moc"

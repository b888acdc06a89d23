#include "support/LessonMap.h"
#include "support/ScreenTest.h"
#include "support/WindowPixels.h"

#include "app/Form1.h"
#include "app/Warmup.h"
#include "ui/MadeAhead.h"
#include "ui/ScreenStack.h"
#include "ui/TextBoxStock.h"
#include "ui/TextPicture.h"
#include "ui/Timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>

// The fonts readied while the opening animation plays are read off the screens
// themselves: every font a screen shows at its first opening is among them,
// and readying them makes no screen before it is referred to.
class WarmupTest : public QObject
{
    Q_OBJECT
private slots:
    void readiesEveryFontOfAFirstOpening_data();
    void readiesEveryFontOfAFirstOpening();
    void screensTakeTheBoxesMadeAheadAsNewOnes();
    void screensDrawThePicturesMadeAhead();
    void aNewRunStartsWithNothingMadeAhead();
};

namespace {
// Plays the opening animation as the program does, each tick followed by the
// events between it and the next, until the warm-up is done.
void playOpeningWith(Run &run, const Warmup &warmup)
{
    for (Timer *stage : screenOf<Form1>(run).openingStages()) {
        for (int i = 0; i < 300 && stage->isEnabled(); ++i) {
            stage->tick();
            QCoreApplication::processEvents();
        }
    }
    QTRY_VERIFY(warmup.done());
}

// A screen as the keyboard and the tests meet it: its controls in the order
// they were made, each with its parent, and the window's Tab order through them.
QStringList madeAndTabOrder(const DesignScreen &screen)
{
    QStringList seen;
    for (const QObject *child : screen.children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty())
            seen.append(child->objectName());
    }
    seen.append(QStringLiteral("|"));
    const QWidget *w = &screen;
    do {
        if (w->parentWidget() == &screen && !w->objectName().isEmpty())
            seen.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w && w != &screen);
    return seen;
}

// The fonts of the controls that draw text and can be seen.
QSet<QString> fontsShown(const QWidget *screen)
{
    QSet<QString> keys;
    for (const QWidget *w : screen->findChildren<QWidget *>()) {
        const bool text = qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
            || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w);
        if (text && w->isVisibleTo(screen))
            keys.insert(w->font().key());
    }
    return keys;
}
} // namespace

void WarmupTest::readiesEveryFontOfAFirstOpening_data()
{
    QTest::addColumn<ScreenId>("screen");
    // clang-format off
    for (const ScreenId id : kEveryScreen) {
        if (id != ScreenId::Start)
            QTest::addRow("%s", qPrintable(Screens::designNameOf(id))) << id;
    }
    // clang-format on
}

void WarmupTest::readiesEveryFontOfAFirstOpening()
{
    QFETCH(ScreenId, screen);
    Run run(Run::BeforeAnimation);
    auto *warmup = new Warmup(run.screens());
    playOpeningWith(run, *warmup);
    QCOMPARE(run.screens().creationOrder(), QStringList{QStringLiteral("Form1")});

    QSet<QString> readied;
    for (const QFont &font : warmup->fonts())
        readied.insert(font.key());
    DesignScreen &opened = run.screens().screen(screen);
    run.screens().show(opened);
    QCoreApplication::processEvents();
    const QSet<QString> shown = fontsShown(&opened);
    QVERIFY(!shown.isEmpty());
    for (const QString &key : shown)
        QVERIFY2(readied.contains(key), qPrintable(key));
}

// The text boxes made during the animation are the ones the screens hold, and
// a screen holding them is made as one that makes its own: the same controls
// in the same order, the same Tab order, the same names and places.
void WarmupTest::screensTakeTheBoxesMadeAheadAsNewOnes()
{
    Run warmed(Run::BeforeAnimation);
    playOpeningWith(warmed, *new Warmup(warmed.screens()));
    QCOMPARE(warmed.screens().creationOrder(), QStringList{QStringLiteral("Form1")});
    const QWidget *stock = nullptr;
    for (const QWidget *w : QApplication::topLevelWidgets())
        stock = w->objectName() == QLatin1String("TextBoxStock") ? w : stock;
    QVERIFY(stock);
    QVERIFY(!stock->findChildren<QLineEdit *>().isEmpty());

    Run plain;
    for (const ScreenId id : Screens::kLearningOrder) {
        DesignScreen &taken = warmed.screens().screen(id);
        DesignScreen &made = plain.screens().screen(id);
        QCOMPARE(madeAndTabOrder(taken), madeAndTabOrder(made));
        for (const QLineEdit *box : made.findChildren<QLineEdit *>()) {
            const auto *twin = taken.findChild<QLineEdit *>(box->objectName());
            QVERIFY(twin);
            QCOMPARE(twin->geometry(), box->geometry());
            QCOMPARE(twin->font(), box->font());
            QCOMPARE(twin->text(), box->text());
            QCOMPARE(twin->isReadOnly(), box->isReadOnly());
        }
    }
    QVERIFY(stock->findChildren<QLineEdit *>().isEmpty());
}

// On a screen large enough for texts drawn from pictures, the pictures made
// during the animation are the ones the start screen's menu and the other
// screens draw when they first show: the window shows what each screen draws
// afresh, and once everything has been shown, no picture is left untaken.
void WarmupTest::screensDrawThePicturesMadeAhead()
{
    Run run(Run::BeforeAnimation);
    ScreenStack &window = run.screens().window();
    window.resize(3840, 2160);
    QTRY_COMPARE(run.front()->size(), QSize(3840, 2160));
    playOpeningWith(run, *new Warmup(run.screens()));
    QVERIFY(TextPicture::waiting() > 0);
    compareWindowToDrawing(window, "the menu");

    lessonmap::chooseMode(run, lessonmap::Mode::Testing);
    compareWindowToDrawing(window, "the menu in testing mode");
    for (const lessonmap::Exercise &e : lessonmap::kExercises) {
        click(control<QPushButton>(run.front(), e.menuButton));
        QCOMPARE(run.front()->objectName(), QString(e.screen));
        compareWindowToDrawing(window, e.screen);
        click(control<QPushButton>(run.front(), e.back));
    }
    run.screens().show(ScreenId::Results);
    compareWindowToDrawing(window, "Form6");
    run.screens().show(ScreenId::Start);
    click(control<QPushButton>(run.front(), "Command9")); // "Про програму"
    compareWindowToDrawing(window, "the about panel");
    click(control<QPushButton>(run.front(), "Command10")); // its "Ok"
    QCOMPARE(TextPicture::waiting(), 0);
}

// What one run made ahead is gone when the next begins: no test draws from
// another's pictures. Clearing it also drops the text boxes made ahead.
void WarmupTest::aNewRunStartsWithNothingMadeAhead()
{
    {
        Run run(Run::BeforeAnimation);
        playOpeningWith(run, *new Warmup(run.screens()));
        const TextBoxStock *stock = MadeAhead::boxStock();
        QVERIFY(stock && stock->waiting() > 0);
        MadeAhead::clear();
        QCOMPARE(stock->waiting(), 0);
        QVERIFY(!QApplication::topLevelWidgets().isEmpty());
        for (const QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != QLatin1String("TextBoxStock") || w->findChildren<QLineEdit *>().isEmpty());
    }
    {
        Run run(Run::BeforeAnimation);
        run.screens().window().resize(3840, 2160);
        QTRY_COMPARE(run.front()->size(), QSize(3840, 2160));
        playOpeningWith(run, *new Warmup(run.screens()));
        QVERIFY(TextPicture::waiting() > 0);
    }
    Run next(Run::BeforeAnimation);
    QCOMPARE(TextPicture::waiting(), 0);
}

QTEST_MAIN(WarmupTest)
#include "tst_warmup.moc"

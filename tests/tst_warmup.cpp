#include "support/ScreenTest.h"

#include "app/Warmup.h"
#include "ui/Timer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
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
};

namespace {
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
    QTest::addColumn<QString>("screen");
    // clang-format off
    for (const char *name : {"Form5", "Form3", "Form2", "Form4", "Form6"})
        QTest::newRow(name) << QString::fromLatin1(name);
    // clang-format on
}

void WarmupTest::readiesEveryFontOfAFirstOpening()
{
    QFETCH(QString, screen);
    Run run(Run::BeforeAnimation);
    auto *warmup = new Warmup(run.screens());
    DesignScreen &start = screenNamed(run.screens(), QStringLiteral("Form1"));
    // The animation's ticks, each followed by the events between it and the next.
    for (const char *timer : {"Timer1", "Timer2", "Timer3", "Timer4"}) {
        for (int i = 0; i < 300 && start.findChild<Timer *>(QLatin1String(timer))->isEnabled(); ++i) {
            tick(&start, QLatin1String(timer));
            QCoreApplication::processEvents();
        }
    }
    QTRY_VERIFY(warmup->done());
    QCOMPARE(run.screens().creationOrder(), QStringList{QStringLiteral("Form1")});

    QSet<QString> readied;
    for (const QFont &font : warmup->fonts())
        readied.insert(font.key());
    DesignScreen &opened = screenNamed(run.screens(), screen);
    run.screens().show(opened);
    QCoreApplication::processEvents();
    const QSet<QString> shown = fontsShown(&opened);
    QVERIFY(!shown.isEmpty());
    for (const QString &key : shown)
        QVERIFY2(readied.contains(key), qPrintable(key));
}

QTEST_MAIN(WarmupTest)
#include "tst_warmup.moc"

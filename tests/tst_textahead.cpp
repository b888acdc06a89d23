#include "support/ScreenTest.h"
#include "support/WindowPixels.h"

#include "exercises/test/QuestionLabel.h"
#include "ui/DesignButton.h"
#include "ui/DesignLabel.h"
#include "ui/ScreenStack.h"

#include <QImage>
#include <QMap>

// While the opening animation plays, the warm-up lays out, off copies of the
// screens, the texts they will draw in a window of the screen's size; the
// screens' own labels, questions and buttons then draw those lines, and must
// look exactly as when they lay them out themselves.
//
// Its own program: Qt makes a font engine's glyphs a shade apart depending on
// what the engine drew first, so the two drawings compared are the first of
// their fonts in the process. Not at 1920x1080 or 3840x2160: there Qt draws
// some captions' glyphs (over 64 pixels) as outlines, and two runs in one
// process draw the same caption a shade apart even with no lines laid out
// ahead at all.
class TextAheadTest : public QObject
{
    Q_OBJECT
private slots:
    void textsLaidOutAheadDrawAsTheirScreensOwn_data();
    void textsLaidOutAheadDrawAsTheirScreensOwn();
};

namespace {
// Every label, question and button of the five screens that "Навчання" makes,
// as each draws itself in a window of this size, by its screen and name.
QMap<QString, QImage> textsDrawn(Run &run, QSize window)
{
    QMap<QString, QImage> seen;
    for (DesignScreen *screen : everyScreenAt(run, window)) {
        if (screen->objectName() == Screens::designNameOf(ScreenId::Start))
            continue;
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            const bool text = qobject_cast<DesignLabel *>(w) || qobject_cast<QuestionLabel *>(w)
                || qobject_cast<DesignButton *>(w);
            if (text && !w->size().isEmpty())
                seen.insert(screen->objectName() + QLatin1Char(' ') + w->objectName(), drawn(*w));
        }
    }
    return seen;
}
} // namespace

void TextAheadTest::textsLaidOutAheadDrawAsTheirScreensOwn_data()
{
    QTest::addColumn<QSize>("window");
    // clang-format off
    QTest::addRow("design size") << QSize(1024, 768);
    QTest::addRow("2560x1440") << QSize(2560, 1440);
    // clang-format on
}

void TextAheadTest::textsLaidOutAheadDrawAsTheirScreensOwn()
{
    QFETCH(QSize, window);
    // Both runs live together, so that they share their font engines.
    Run own;
    const QMap<QString, QImage> ownLines = textsDrawn(own, window);
    QVERIFY(ownLines.size() > 50);
    for (const ScreenId id : kEveryScreen) {
        if (id != ScreenId::Start)
            QVERIFY(!Screens::designOf(id, window).texts.empty());
    }
    Run ahead;
    const QMap<QString, QImage> linesLaidOutAhead = textsDrawn(ahead, window);
    QCOMPARE(linesLaidOutAhead.keys(), ownLines.keys());
    for (auto it = ownLines.cbegin(); it != ownLines.cend(); ++it)
        QVERIFY2(linesLaidOutAhead.value(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_MAIN(TextAheadTest)
#include "tst_textahead.moc"

#include "support/KeyboardDrive.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

QWidget *focused()
{
    return QApplication::focusWidget();
}

bool tabTo(QWidget *screen, const QString &name)
{
    constexpr int kLongestRound = 120;
    // A window just shown gets its activation, and with it the focus, a moment later.
    if (!focused() && !QTest::qWaitFor([] { return focused() != nullptr; }))
        return false;
    for (int i = 0; i <= kLongestRound; ++i) {
        QWidget *now = focused();
        if (!now)
            return false;
        if (now->objectName() == name && screen->isAncestorOf(now))
            return true;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    qWarning("Tab never reaches %s on %s", qPrintable(name), qPrintable(screen->objectName()));
    return false;
}

void pressKey(Qt::Key key)
{
    QWidget *now = focused();
    QVERIFY2(now, "nothing has the keyboard focus");
    QTest::keyClick(now, key);
}

void typeText(const QString &text)
{
    for (const QChar c : text) {
        QWidget *now = focused();
        QVERIFY2(now, "nothing has the keyboard focus");
        // keyClicks() would squeeze the character through Latin-1.
        QTest::sendKeyEvent(QTest::Click, now, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

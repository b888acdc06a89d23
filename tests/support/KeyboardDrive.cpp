#include "support/KeyboardDrive.h"

#include "support/ScreenTest.h"

#include <QApplication>
#include <QLineEdit>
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
        // Checked before Tab is pressed, so a control that already has the focus is left alone. A
        // control of the same name outside `screen` does not count.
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

namespace {
// keyClicks() would squeeze the character through Latin-1.
void typeCharacter(QWidget *w, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

void typeText(const QString &text)
{
    for (const QChar c : text) {
        // Looked up for every character, because typing one may move the focus on.
        QWidget *now = focused();
        QVERIFY2(now, "nothing has the keyboard focus");
        typeCharacter(now, c);
    }
}

void typeKeys(QWidget *w, const QString &text)
{
    QVERIFY(w);
    for (const QChar c : text)
        typeCharacter(w, c);
}

void typeInto(QLineEdit *box, const QString &text)
{
    click(box);
    // In an inactive window the focus may never come, so the wait is skipped; typeKeys does not
    // need it.
    if (box->window()->isActiveWindow())
        QTRY_COMPARE(focused(), static_cast<QWidget *>(box));
    typeKeys(box, text);
}

void typeInto(QWidget *screen, const QString &box, const QString &text)
{
    auto *edit = control<QLineEdit>(screen, box);
    typeInto(edit, text);
    // Nothing here clears the box first, so old text left in it fails the comparison.
    QCOMPARE(edit->text(), text);
}

void namePupil(QWidget *menu, const QString &name, const QString &className)
{
    typeInto(menu, QStringLiteral("PupilName"), name);
    typeInto(menu, QStringLiteral("PupilClass"), className);
    click(control(menu, QStringLiteral("PupilAccept")));
}

void tabAndTypeInto(QWidget *screen, const QString &box, const QString &text)
{
    QVERIFY(tabTo(screen, box));
    typeText(text);
    QCOMPARE(control<QLineEdit>(screen, box)->text(), text);
}

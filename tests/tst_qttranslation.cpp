#include "support/KeyboardDrive.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "exercises/problems/Form4.h"
#include "ui/QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

// Qt's own texts come in Ukrainian whatever the locale, while every text of the
// design stays as it was designed, the message box's button too.
namespace {

// Every caption, label and button text of every screen, by screen and control.
QStringList everyCaption()
{
    Run run;
    QStringList captions;
    for (DesignScreen *screen : everyScreenAt(run, QSize(1024, 768))) {
        for (const QWidget *w : screen->findChildren<QWidget *>()) {
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(w))
                text = label->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
                text = button->text();
            if (!text.isEmpty())
                captions.append(screen->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char('=')
                                + text);
        }
    }
    return captions;
}

bool qtTranslationInstalled()
{
    for (const QString &folder : ui::qtTranslationFolders()) {
        if (QDir(folder).exists(QStringLiteral("qtbase_uk.qm")))
            return true;
    }
    return false;
}

} // namespace

class QtTranslationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textBoxMenuIsUkrainian();
    void designCaptionsStayAsDesigned();
    void divisionByZeroBoxKeepsItsButton();

private:
    QStringList designed_;
};

void QtTranslationTest::initTestCase()
{
    designed_ = everyCaption();
    QVERIFY(!designed_.isEmpty());
    if (!qtTranslationInstalled())
        QSKIP("Qt's Ukrainian translation (qt6-translations-l10n) is not installed");
    QVERIFY(!ui::loadQtTranslation(*qApp).isEmpty());
}

void QtTranslationTest::textBoxMenuIsUkrainian()
{
    Run run;
    auto *box = control<QLineEdit>(&lessonmap::open<Form4>(run, lessonmap::Mode::Testing), "Text5");
    typeInto(box, "12");
    // The menu a right click on the box opens.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList actions;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            actions.append(action->text());
    }
    QCOMPARE(actions.size(), 7); // undo, redo, cut, copy, paste, delete, select all
    for (const char *english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        const bool shown = std::any_of(actions.cbegin(), actions.cend(), [&](const QString &text) {
            return text.startsWith(QLatin1String(english));
        });
        QVERIFY2(!shown, qPrintable(actions.join(QStringLiteral(" | "))));
    }
}

void QtTranslationTest::designCaptionsStayAsDesigned()
{
    QCOMPARE(everyCaption(), designed_);
}

void QtTranslationTest::divisionByZeroBoxKeepsItsButton()
{
    Run run;
    auto &problems = lessonmap::open<Form4>(run, lessonmap::Mode::Testing);
    typeInto(control<QLineEdit>(&problems, "Text5"), "14948");
    typeInto(control<QLineEdit>(&problems, "Text6"), "/");
    typeInto(control<QLineEdit>(&problems, "Text7"), "0");
    QString message;
    QString button;
    QTimer answerer;
    answerer.setInterval(0);
    connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        message = box->text();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (!ok) {
            box->reject();
            return;
        }
        button = ok->text();
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
    answerer.start();
    click(control<QPushButton>(&problems, "Command4"));
    answerer.stop();
    QCOMPARE(message, QStringLiteral("Ділення на 0"));
    QCOMPARE(button, QStringLiteral("OK"));
}

QTEST_MAIN(QtTranslationTest)
#include "tst_qttranslation.moc"

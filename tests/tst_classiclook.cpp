/*
 * Draws one widget twice, with the application's style and with a fresh "Windows" style, and
 * requires identical images. The data function crosses two kinds of widget, five sizes and seven
 * states into 70 rows; the test builds the widget a row describes and hands it to drawnWith for
 * both passes.
 */
#include "ui/ClassicLook.h"
#include "ui/VbColour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The program's look fills the bevels of text boxes and buttons itself; every
// pixel must be what Qt's "Windows" style draws, in every state a pupil meets.
class ClassicLookTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bevelsAreTheWindowsStylesOwn_data();
    void bevelsAreTheWindowsStylesOwn();
};

namespace {
// Leaves the given style set on the widget. setStyle takes no ownership, so the caller keeps the
// style alive.
QImage drawnWith(QWidget &w, QStyle *style)
{
    w.setStyle(style);
    QImage image(w.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the fill gives both passes the same start, and its loud
    // colour exposes spots left unpainted.
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}
} // namespace

void ClassicLookTest::initTestCase()
{
    // Runs once before all rows, so QApplication::style() below returns the look under test.
    ui::applyClassicLook();
}

void ClassicLookTest::bevelsAreTheWindowsStylesOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("state");
    // clang-format off
    for (const char *kind : {"box", "button"}) {
        // The tiny sizes leave little or no room between opposite bevel edges, where fills could
        // overlap or run outside.
        for (const QSize size : {QSize(73, 26), QSize(204, 58), QSize(5, 5), QSize(4, 9), QSize(2, 2)}) {
            for (const char *state : {"plain", "down", "focused", "default", "disabled", "checked", "green"})
                QTest::addRow("%s %dx%d %s", kind, size.width(), size.height(), state) << kind << size << state;
        }
    }
    // clang-format on
}

void ClassicLookTest::bevelsAreTheWindowsStylesOwn()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QString, state);
    std::unique_ptr<QWidget> w;
    if (kind == QLatin1String("box")) {
        auto *box = new QLineEdit(QStringLiteral("42"));
        box->setReadOnly(state == QLatin1String("disabled"));
        w.reset(box);
    } else {
        auto *button = new QPushButton(QStringLiteral("Готово"));
        button->setDown(state == QLatin1String("down"));
        button->setDefault(state == QLatin1String("default"));
        // Must come before setChecked, which does nothing on a button that is not checkable.
        button->setCheckable(state == QLatin1String("checked"));
        button->setChecked(state == QLatin1String("checked"));
        w.reset(button);
    }
    w->setEnabled(state != QLatin1String("disabled"));
    if (state == QLatin1String("green"))
        vb::setBackColour(w.get(), vb::Green);
    w->resize(size);
    // Only this state needs a shown window: focus takes effect once the window is active, while
    // the others can be rendered hidden.
    if (state == QLatin1String("focused")) {
        w->show();
        w->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    const QImage own = drawnWith(*w, QApplication::style());
    const QImage qt = drawnWith(*w, windows.get());
    QCOMPARE(own, qt);
}

QTEST_MAIN(ClassicLookTest)
#include "tst_classiclook.moc"

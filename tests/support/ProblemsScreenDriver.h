#pragma once

#include "support/KeyboardDrive.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/problems/Form4.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

struct SeenMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QString secondNumberWhileOpen;  // Text7 while the message is up
    bool buttonShownAsItIs = false; // the window shows the clicked button as it draws itself then
    QString okSaid;                 // what a screen reader calls its OK button
};

// Whether the window's own pixels show the button as it would draw itself now,
// once the paints it has asked for are done: where the event loop handles
// timers first (Windows), the message's first moment comes before them.
inline bool shownAsItIs(QWidget *button)
{
    QWidget *window = button->window();
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(at);
    return shown == button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Clicks a button; every modal message it opens is noted and answered by a
// click on its OK button, so that the test never waits on a person.
inline QList<SeenMessage> clickAnsweringMessages(QPushButton *button, QLineEdit *secondNumber)
{
    QList<SeenMessage> seen;
    QPointer<QMessageBox> answered;
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box == answered) { // the click did not close it
            box->reject();
            return;
        }
        answered = box;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        QAccessibleInterface *okAccessible = ok ? QAccessible::queryAccessibleInterface(ok) : nullptr;
        seen.append({box->text(), box->windowTitle(), box->icon(), secondNumber->text(), shownAsItIs(button),
                     okAccessible ? okAccessible->text(QAccessible::Name) : QString()});
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
    answerer.start();
    // The window as a person sees it before the click.
    QCoreApplication::processEvents();
    click(button);
    answerer.stop();
    return seen;
}

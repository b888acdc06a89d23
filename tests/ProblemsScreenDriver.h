#pragma once

#include "support/KeyboardDrive.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/problems/Form4.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

struct SeenMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QString secondNumberWhileOpen; // Text7 while the message is up
};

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
        seen.append({box->text(), box->windowTitle(), box->icon(), secondNumber->text()});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    });
    answerer.start();
    click(button);
    answerer.stop();
    return seen;
}

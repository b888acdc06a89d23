/*
 * Gives lesson screens their shared navigation: button clicks become requests for a screen, the
 * notes button is shown or disabled, and controls are chained for Tab.
 */
#include "frame/LessonScreen.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTextEdit>

void LessonScreen::offerNotes()
{
    if (notes_)
        notes_->openButton()->show();
}

void LessonScreen::withholdNotes()
{
    if (notes_)
        notes_->openButton()->setEnabled(false);
}

void LessonScreen::leadTo(QAbstractButton *button, ScreenId screen)
{
    connect(button, &QAbstractButton::clicked, this, [this, screen] { emit showRequested(screen); });
}

QList<QWidget *> LessonScreen::notesTabChain() const
{
    // Needs addNotes to have run; unlike the two methods above, it does not check.
    return {notes_->openButton(), notes_->box(), notes_->closeButton()};
}

void LessonScreen::setTabChain(const QList<QWidget *> &order)
{
    // Links neighbouring pairs from front to back; fewer than two controls link nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

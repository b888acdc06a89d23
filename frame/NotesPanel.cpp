#include "frame/NotesPanel.h"

#include "content/CourseText.h"
#include "ui/DesignScreen.h"
#include "ui/VbColour.h"

#include <QPushButton>
#include <QTextEdit>

NotesPanel::NotesPanel(DesignScreen *screen, const NotesLayout &layout)
    : QObject(screen), screen_(screen), kind_(layout.kind)
{
    const QString openCaption = QStringLiteral("Конспект");
    const QString closeCaption = QStringLiteral("Закрити конспект");
    open_ = screen->addButton(layout.openName, layout.openRect, layout.openFont, openCaption);
    open_->hide();
    box_ = screen->addMemo(layout.boxName, layout.boxRect, layout.boxFont, layout.scrollBar);
    QTextOption option = box_->document()->defaultTextOption();
    option.setAlignment(layout.textAlign & Qt::AlignHorizontal_Mask);
    box_->document()->setDefaultTextOption(option);
    box_->setPlainText(course::text(layout.textName));
    box_->setAccessibleName(openCaption);
    box_->hide();
    close_ = screen->addButton(layout.closeName, layout.closeRect, layout.closeFont, closeCaption);

    if (kind_ == NotesLayout::Kind::Exercise) {
        vb::setTextColour(box_, vb::Black);
        vb::setBackColour(box_, vb::PaleGreen);
        close_->hide();
    } else {
        vb::setTextColour(box_, vb::WindowText);
        vb::setBackColour(box_, vb::WindowBackground);
    }

    connect(open_, &QPushButton::clicked, this, &NotesPanel::openNotes);
    connect(close_, &QPushButton::clicked, this, &NotesPanel::closeNotes);
}

void NotesPanel::openNotes()
{
    if (kind_ == NotesLayout::Kind::Exercise) {
        close_->show();
        box_->show();
        open_->setEnabled(false);
    } else {
        box_->show();
    }
    cover(true);
}

void NotesPanel::closeNotes()
{
    if (kind_ == NotesLayout::Kind::Exercise)
        close_->hide();
    box_->hide();
    cover(false);
}

void NotesPanel::cover(bool on)
{
    if (on) {
        box_->raise();
        close_->raise();
    }
    screen_->setCovering(box_, on, {close_, open_});
}

NotesPanel::State NotesPanel::state() const
{
    if (open_->isHidden())
        return State::Unavailable;
    if (open_->isEnabled())
        return State::Available;
    return box_->isHidden() ? State::Used : State::Open;
}

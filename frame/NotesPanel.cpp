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
    open_ = screen->addButton(layout.open.name, layout.open.rect, layout.open.font, openCaption);
    open_->hide();
    box_ = screen->addMemo(layout.box.name, layout.box.rect, layout.box.font, layout.scrollBar);
    QTextOption option = box_->document()->defaultTextOption();
    // Set as the document's default before the text goes in, so that it applies to the whole text;
    // the mask drops any vertical alignment.
    option.setAlignment(layout.textAlign & Qt::AlignHorizontal_Mask);
    box_->document()->setDefaultTextOption(option);
    box_->setPlainText(course::text(layout.textName));
    box_->setAccessibleName(openCaption);
    box_->hide();
    close_ = screen->addButton(layout.close.name, layout.close.rect, layout.close.font, closeCaption);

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
    // The pupil reads on from where the notes opened, as a screen reader does.
    box_->setFocus(Qt::OtherFocusReason);
}

void NotesPanel::closeNotes()
{
    // Left to itself, Qt would hand the focus of the vanishing panel to the next
    // control of the Tab chain, which may be "Готово" or "Назад".
    const bool focusInPanel = close_->hasFocus() || box_->hasFocus();
    if (kind_ == NotesLayout::Kind::Exercise)
        close_->hide();
    box_->hide();
    cover(false);
    // Focus that was elsewhere on the screen is not disturbed.
    if (!focusInPanel)
        return;
    QWidget *next = kind_ == NotesLayout::Kind::Exercise ? screen_->workStart() : open_;
    if (next && next->isVisible() && next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
}

void NotesPanel::cover(bool on)
{
    if (on) {
        // The order matters: the close button is raised after the box, or the box would lie over
        // it.
        box_->raise();
        close_->raise();
    }
    screen_->setCovering(box_, on, {close_, open_});
}

NotesPanel::State NotesPanel::state() const
{
    // isHidden reads the button's own flag, so the answer holds even while the whole screen is not
    // showing.
    if (open_->isHidden())
        return State::Unavailable;
    if (open_->isEnabled())
        return State::Available;
    return box_->isHidden() ? State::Used : State::Open;
}

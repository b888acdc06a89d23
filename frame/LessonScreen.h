#pragma once

#include "app/ScreenId.h"
#include "frame/NotesPanel.h"
#include "ui/DesignScreen.h"

#include <QList>

class QAbstractButton;

// A screen of the lesson. It says which screen it wants next, and the start
// screen's choice of study mode reaches it through the verbs below; a screen
// that has no part in the mode leaves them as they are.
class LessonScreen : public DesignScreen
{
    Q_OBJECT
public:
    using DesignScreen::DesignScreen;

    // The screen's notes; only a screen that has added them may ask.
    NotesPanel &notes() const { return *notes_; }

    // Learning mode: the screen's "Конспект", if it has one, becomes visible.
    void offerNotes();
    // Testing mode: the screen's "Конспект", if it has one, cannot be pressed.
    void withholdNotes();
    // The name of the chosen mode, on a screen that shows it.
    virtual void showStudyMode(const QString &modeName) { Q_UNUSED(modeName); }

signals:
    void showRequested(ScreenId screen);
    void endRequested();

protected:
    // A navigation button: its click asks for that screen.
    void leadTo(QAbstractButton *button, ScreenId screen);
    // Called by the screen at the place of its notes in its layout table.
    void addNotes(const NotesLayout &layout) { notes_ = new NotesPanel(this, layout); }
    // The notes' controls as Tab reaches them: "Конспект", the notes, "Закрити конспект".
    QList<QWidget *> notesTabChain() const;
    // Tab and Backtab go through these controls in this order.
    void setTabChain(const QList<QWidget *> &order);

private:
    NotesPanel *notes_ = nullptr;
};

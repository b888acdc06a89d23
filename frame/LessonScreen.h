#pragma once

#include "app/ScreenId.h"
#include "ui/DesignScreen.h"

class QAbstractButton;

// A screen of the lesson. It says which screen it wants next, and the start
// screen's choice of study mode reaches it through the verbs below; a screen
// that has no part in the mode leaves them as they are.
class LessonScreen : public DesignScreen
{
    Q_OBJECT
public:
    using DesignScreen::DesignScreen;

    // Learning mode: the screen's "Конспект" becomes visible.
    virtual void offerNotes() {}
    // Testing mode: the screen's "Конспект" cannot be pressed.
    virtual void withholdNotes() {}
    // The name of the chosen mode, on a screen that shows it.
    virtual void showStudyMode(const QString &modeName) { Q_UNUSED(modeName); }

signals:
    void showRequested(ScreenId screen);
    void endRequested();

protected:
    // A navigation button: its click asks for that screen.
    void leadTo(QAbstractButton *button, ScreenId screen);
};

#pragma once

#include "frame/NotesPanel.h"
#include "ui/DesignScreen.h"

class Screens;
class QLabel;
class QPushButton;

// The results screen: the table of the four exercises, the totals and the grade.
class Form6 : public DesignScreen
{
    Q_OBJECT
public:
    explicit Form6(Screens &screens);

    QLabel *modeName() const { return modeName_; }
    NotesPanel &notes() const { return *notes_; }

private:
    Screens &screens_;

    QLabel *instruction_;  // Label31
    QLabel *modeName_;     // Label32, set by the choice of study mode
    QPushButton *exit_;    // Command1 "Вихід"
    QPushButton *menu_;    // Command2 "Меню"
    NotesPanel *notes_;    // Command5, Command3, Text1
};

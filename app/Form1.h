#pragma once

#include "app/OpeningAnimation.h"
#include "frame/LessonScreen.h"

#include <QList>

class Announcer;
class Screens;
class QLabel;
class QPushButton;
class QTextEdit;
class PersistentCanvas;
class PupilPrompt;
class Timer;

// The start screen: the opening animation, the lesson's title block, the main
// menu, the choice of study mode and the about panel.
class Form1 : public LessonScreen
{
    Q_OBJECT
public:
    explicit Form1(Screens &screens);

    void load() override;
    QWidget *arrivalFocus() const override;

    // The end of the opening animation: the title block and the menu appear,
    // then the title words give way to the definitions and the credit line.
    void revealMenu();
    void revealDefinitions();

    // With the journal on: the prompt for the pupil's name and class, shown when
    // the menu appears and answered before a study mode can be chosen.
    void askForPupil(PupilPrompt *prompt);

protected:
    void paintEvent(QPaintEvent *event) override;
    QRegion ownInk() const override;

private:
    // The screen's controls in the order of its design, then its timers.
    void addTitleBlock();
    void addMenu();
    void addAboutPanel();
    void addAnimation();
    void growRing();
    void eraseRing();
    void slideTitleWords();
    int leftUnits(const QWidget *w) const;
    void setLeftUnits(QWidget *w, int left);
    void chooseLearning();
    void chooseTesting();
    void showMenuColumn();
    void setUpAccess();

    Screens &screens_;

    QLabel *topic_;             // Label1
    QLabel *lessonNumber_;      // Label2
    QLabel *programKind_;       // Label4
    QLabel *titleWord1_;        // Label3, slides in from the right
    QLabel *titleWord2_;        // Label5, slides in from the left
    QLabel *mainTerm_;          // Label8
    QLabel *monetarySystem_;    // Label9
    QLabel *credit_;            // Label6
    QLabel *modeName_;          // Label7
    QList<QPushButton *> menu_; // Command6, Command4, Command5, Command7, Command8: a screen each
    QPushButton *about_;        // Command9
    QPushButton *exit_;         // Command2
    QPushButton *learning_;     // Command11
    QPushButton *testing_;      // Command12
    QPushButton *firstTask_;    // Command1
    QTextEdit *aboutText_;      // Text1
    QPushButton *aboutOk_;      // Command10
    Announcer *modeNews_;       // says which mode was chosen
    Timer *ringsTimer_;         // Timer1
    Timer *eraseTimer_;         // Timer2
    Timer *slideTimer_;         // Timer3
    Timer *revealTimer_;        // Timer4
    PersistentCanvas *canvas_;
    OpeningAnimation animation_;
    PupilPrompt *pupilPrompt_ = nullptr;
};

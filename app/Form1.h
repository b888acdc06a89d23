#pragma once

#include "app/OpeningAnimation.h"
#include "app/StudyMode.h"
#include "frame/LessonScreen.h"

#include <QList>

#include <array>

class Announcer;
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
    Form1();

    void load() override;
    QWidget *arrivalFocus() const override;

    // With the journal on: the prompt for the pupil's name and class, shown when
    // the menu appears and answered before a study mode can be chosen.
    void askForPupil(PupilPrompt *prompt);

    using Stages = std::array<Timer *, OpeningAnimation::kStageCount>;
    // The opening animation's timers, by OpeningAnimation::Stage: each stage's
    // timer stops at its last tick and starts the next one's.
    const Stages &openingStages() const { return stages_; }

signals:
    // A mode button was pressed; the mode is fixed for the rest of the run.
    void modeChosen(StudyMode mode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The screen's controls in the order of its design, then its timers.
    void addTitleBlock();
    void addMenu();
    void addAboutPanel();
    void addAnimation();
    void growRing();
    void eraseRing();
    void slideTitleWords();
    // The end of the opening animation: the title block and the menu appear,
    // then the title words give way to the definitions and the credit line.
    void revealMenu();
    void revealDefinitions();
    int leftUnits(const QWidget *w) const;
    void setLeftUnits(QWidget *w, int left);
    void choose(StudyMode mode);
    void showMenuColumn();
    void setUpAccess();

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
    Stages stages_;             // Timer1..Timer4
    PersistentCanvas *canvas_;
    OpeningAnimation animation_;
    PupilPrompt *pupilPrompt_ = nullptr;
};

#pragma once

#include "exercises/matching/MatchingExercise.h"
#include "frame/ExerciseScreen.h"

#include <array>

class LabelDrag;
class QFrame;
class QLabel;
class QPushButton;

// The matching exercise: drag each definition onto its term.
class Form5 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form5(TaskResult &record);

    QWidget *arrivalFocus() const override;

private:
    // The screen's controls in the order of its design.
    void addTermsAndTargets();
    void addDefinitions();
    void addResultsAndButtons();
    void setUpAccess();
    void nameTarget(int row);
    QString carriedName(const QWidget *source) const;
    void dropOn(QWidget *target, QWidget *source);
    Score markAnswers() override;

    LabelDrag *drag_;
    const matching::Lengths expected_;

    QLabel *title_;                                     // Label11
    std::array<QLabel *, matching::kRows> terms_;       // Label1..Label5
    std::array<QFrame *, matching::kRows> frames_;      // Shape1..Shape5, under the targets
    std::array<QLabel *, matching::kRows> targets_;     // Label13..Label17, the drop targets
    std::array<QLabel *, matching::kRows> definitions_; // Label6, Label10, Label8, Label9, Label7
    QLabel *dragHint_;                                  // Label23
    QLabel *count_;                                     // Label12, right rows after marking
    QLabel *percent_;                                   // Label18
    QLabel *buttonHint_;                                // Label22
    QPushButton *done_;                                 // Command1 "Готово", marks once
    QPushButton *back_;                                 // Command2 "Назад"
    QPushButton *next_; // Command3 "Наступне завдання", enabled by the marking
};

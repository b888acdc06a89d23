#pragma once

#include "frame/ExerciseScreen.h"

#include <array>

class Screens;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculation problems, with the on-screen calculator beside them.
class Form4 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form4(Screens &screens);

    QWidget *arrivalFocus() const override;

private:
    void setUpAccess();
    void markAnswers();
    void calculate();
    void clearCalculator();

    Screens &screens_;

    QLabel *title_;            // Label1 "Розв'яжи задачі"
    QLabel *problem1_;         // Label2, exports and imports
    QLabel *turnoverCaption_;  // Label3
    QLineEdit *turnover_;      // Text1
    QLabel *turnoverUnit_;     // Label5
    QLabel *balanceCaption_;   // Label4
    QLineEdit *balance_;       // Text2
    QLabel *balanceUnit_;      // Label6
    QLabel *problem2_;         // Label7, the trip to the USA
    QLabel *question2a_;       // Label8
    QLineEdit *answer2a_;      // Text3
    QLabel *question2b_;       // Label9
    QLineEdit *answer2b_;      // Text4
    QLabel *problem3_;         // Label10, India and China
    QLabel *question31_;       // Label11
    QLineEdit *answer31_;      // Text9
    QLabel *question32_;       // Label12
    QLineEdit *answer32_;      // Text10
    QLabel *question33_;       // Label13
    QLineEdit *answer33_;      // Text11
    QLabel *problem4_;         // Label19, Italy and England
    std::array<QLabel *, 9> table4_; // Label20..Label28: header, wine, cloth
    QLabel *question4_;        // Label29
    QLabel *italyCaption_;     // Label30
    QLineEdit *italyGain_;     // Text12
    QLabel *englandCaption_;   // Label31
    QLineEdit *englandGain_;   // Text13
    QLabel *count_;            // Label32, filled by the marking
    QLabel *percent_;          // Label33, filled by the marking
    QPushButton *back_;        // Command1 "Назад"
    QPushButton *done_;        // Command2 "Готово", marks once
    QPushButton *toResults_;   // Command3 "Отримати результат", enabled by the marking
    QLabel *hint_;             // Label34

    // The answer boxes in the order of marking.
    std::array<QLineEdit *, 9> answers_;

    QFrame *calculatorFrame_;  // Shape1
    QLineEdit *firstNumber_;   // Text5
    QLineEdit *sign_;          // Text6
    QLineEdit *secondNumber_;  // Text7
    QPushButton *equals_;      // Command4 "="
    QLineEdit *result_;        // Text8
    QLabel *calculatorTitle_;  // Label14 "Калькулятор"
    QPushButton *clear_;       // Command8 "Очистить"
    QLabel *instruction_;      // Label15
};

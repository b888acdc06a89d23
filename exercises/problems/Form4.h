#pragma once

#include "exercises/problems/ProblemsMarking.h"
#include "frame/ExerciseScreen.h"

#include <QHash>
#include <QString>

class CalculatorPanel;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculation problems, with the on-screen calculator beside them.
class Form4 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form4(TaskResult &record);

    QWidget *arrivalFocus() const override;

private:
    // The screen's controls in the order of its design, a problem at a time.
    QLabel *addStatement(const char *name, TwipRect r, const QString &text, VbColour back,
                         Qt::Alignment align = kLeft);
    void addProblem1();
    void addProblem2();
    void addProblem3();
    void addProblem4();
    void addResultsAndButtons();
    void setUpAccess();
    QString shortNameOf(const QLineEdit *box) const;
    Score markAnswers() override;

    QLabel *title_;                  // Label1 "Розв'яжи задачі"
    QLabel *problem1_;               // Label2, exports and imports
    QLabel *turnoverCaption_;        // Label3
    QLineEdit *turnover_;            // Text1
    QLabel *turnoverUnit_;           // Label5
    QLabel *balanceCaption_;         // Label4
    QLineEdit *balance_;             // Text2
    QLabel *balanceUnit_;            // Label6
    QLabel *problem2_;               // Label7, the trip to the USA
    QLabel *exchangeQuestion_;       // Label8, 2 a) hryvnias for the dollars
    QLineEdit *exchange_;            // Text3
    QLabel *changeBackQuestion_;     // Label9, 2 b) the dollars left, changed back
    QLineEdit *changeBack_;          // Text4
    QLabel *problem3_;               // Label10, India and China
    QLabel *absoluteQuestion_;       // Label11, 3.1) absolute advantage in both
    QLineEdit *absoluteAdvantage_;   // Text9
    QLabel *riceQuestion_;           // Label12, 3.2) comparative advantage in rice
    QLineEdit *riceAdvantage_;       // Text10
    QLabel *knitwearQuestion_;       // Label13, 3.3) comparative advantage in knitwear
    QLineEdit *knitwearAdvantage_;   // Text11
    QLabel *problem4_;               // Label19, Italy and England
    std::array<QLabel *, 9> table4_; // Label20..Label28: header, wine, cloth
    QLabel *question4_;              // Label29
    QLabel *italyCaption_;           // Label30
    QLineEdit *italyGain_;           // Text12
    QLabel *englandCaption_;         // Label31
    QLineEdit *englandGain_;         // Text13
    QLabel *count_;                  // Label32, filled by the marking
    QLabel *percent_;                // Label33, filled by the marking
    QPushButton *back_;              // Command1 "Назад"
    QPushButton *done_;              // Command2 "Готово", marks once
    QPushButton *toResults_;         // Command3 "Отримати результат", enabled by the marking
    QLabel *hint_;                   // Label34

    // The answer boxes by the design name that problems::answerKeys() gives each.
    QHash<QString, QLineEdit *> answers_;

    CalculatorPanel *calculator_; // Shape1, Text5..Text8, Command4, Command8, Label14, Label15
};

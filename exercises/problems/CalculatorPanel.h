#pragma once

#include <QList>
#include <QObject>

class Announcer;
class DesignScreen;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The four-operation calculator below problems 1 and 2: two numbers and a sign,
// "=" writes the result beside them, "Очистить" empties all four boxes.
class CalculatorPanel : public QObject
{
    Q_OBJECT
public:
    // Lays the calculator's controls out on the problems screen, in its design's order.
    explicit CalculatorPanel(DesignScreen &screen);

    // The controls the Tab key reaches, in the order it reaches them.
    QList<QWidget *> tabChain() const;

private:
    void setUpAccess();
    void calculate();
    void clear();

    DesignScreen &screen_;
    QFrame *frame_;           // Shape1
    QLineEdit *firstNumber_;  // Text5
    QLineEdit *sign_;         // Text6
    QLineEdit *secondNumber_; // Text7
    QPushButton *equals_;     // Command4 "="
    QLineEdit *result_;       // Text8
    QLabel *title_;           // Label14 "Калькулятор"
    QPushButton *clear_;      // Command8 "Очистить"
    QLabel *instruction_;     // Label15
    Announcer *news_;         // says the result of "="
};

#pragma once

#include "exercises/test/TestMarking.h"
#include "frame/ExerciseScreen.h"

#include <array>

class Announcer;
class QuestionLabel;
class WrongAnswersList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The multiple-choice test: five questions, four options each.
class Form2 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form2(TaskResult &record);

    void load() override;
    QWidget *arrivalFocus() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The screen's controls in the order of its design.
    void addQuestions();
    void addResultsAndButtons();
    void setUpAccess();
    void clickCell(int cell);
    static QString optionName(int option);
    Score markAnswers() override;

    test::AnswerSheet answers_;
    bool marked_ = false;

    QLabel *title_; // Label1 "Тест"
    // Label2, Label7, Label9, Label8, Label10: each question with its options
    std::array<QuestionLabel *, test::kQuestions> questions_;
    std::array<QLineEdit *, test::kCells> cells_; // Text1..Text20, "+" on the chosen option
    QListWidget *wrongList_;                      // List1, the questions not answered right
    QLabel *count_;                               // Label3, right answers
    QLabel *percent_;                             // Label4, their percentage
    QLabel *hint_;                                // Label14
    QPushButton *done_;                           // Command3 "Готово", marks the test once
    QPushButton *back_;                           // Command2 "Назад"
    QPushButton *next_; // Command1 "Наступне завдання", enabled by the marking

    WrongAnswersList *wrongAnswers_; // how List1 reads to a screen reader
    Announcer *markNews_;            // says what a mark did
};

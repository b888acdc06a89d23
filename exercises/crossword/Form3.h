#pragma once

#include "exercises/crossword/CrosswordGrid.h"
#include "frame/ExerciseScreen.h"

#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The crossword: nine words, one letter per cell.
class Form3 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form3(TaskResult &record);

    void load() override;
    QWidget *arrivalFocus() const override;
    QWidget *workStart() const override;

    // Cell N of the grid, the text box TextN.
    QLineEdit *cell(int number) const { return cells_.at(std::size_t(number - 1)); }

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addGrid();
    void setUpAccess();
    // Names every cell by its words; after the marking each word's part ends with its verdict.
    void nameCells(const CrosswordMarking *marking = nullptr);
    void enterLetter(int number);
    Score markAnswers() override;

    QPushButton *next_; // Command1 "Наступне завдання", enabled by the marking
    QPushButton *menu_; // Command3 "Меню"
    std::array<QLineEdit *, CrosswordGrid::kCellCount> cells_; // Text1..Text56, one letter each
    std::array<QLabel *, CrosswordGrid::kWordCount> numbers_;  // Label1(0)..Label1(8), the word numbers 1..9
    QLabel *title_;                                            // Label2 "Розгадай кросворд"
    QLabel *clues_;                                            // Label3, the nine numbered definitions
    QLabel *hint_;                                             // Label15, how to move between cells
    QPushButton *done_;                                        // Command2 "Готово", marks the grid once
    QLabel *count_;                                            // Label13, the solved words
    QLabel *percent_;                                          // Label14, the percentage
    QLabel *reminder_;                                         // Label22, when to press "Готово"

    QPointer<QWidget> lastFocus_; // where the pupil was when the screen was left
};

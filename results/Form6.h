#pragma once

#include "app/Module1.h"
#include "frame/LessonScreen.h"
#include "frame/NotesPanel.h"

#include <array>

class QLabel;
class QPushButton;

// The results screen: the table of the four exercises, the totals and the grade.
class Form6 : public LessonScreen
{
    Q_OBJECT
public:
    // The screen reads the whole results store, once, at "Результат".
    explicit Form6(const Module1 &results);

    QWidget *arrivalFocus() const override;

    void showStudyMode(const QString &modeName) override;
    // The study mode as the mode caption shows it ("Навчання" or "Тестування").
    QString modeName() const;

signals:
    // "Результат" has filled the table and shown the grade.
    void resultsShown();

private:
    // One row of the table, from left to right.
    struct TableRow {
        QLabel *task;    // "Завдання", fixed
        QLabel *items;   // "Загальна кількість", fixed
        QLabel *correct; // "Виконаних завдань"
        QLabel *percent; // "Відсоток виконання"
        QLabel *time;    // "Час вмконання"
    };

    void addTable();
    QLabel *addCell(const char *name, TwipRect r, const DesignFont &f, const QString &caption, VbColour text);
    void setUpAccess();
    void nameRow(std::size_t row);
    void showResults();

    const Module1 &results_;

    QLabel *instruction_;                                            // Label31
    QLabel *modeName_;                                               // Label32, set by the choice of study mode
    std::array<QLabel *, 5> heads_;                                  // Label21..Label25, the column heads
    QLabel *grade_;                                                  // Label33
    QLabel *band_;                                                   // Label34, the grade's colour
    QPushButton *exit_;                                              // Command1 "Вихід"
    QPushButton *menu_;                                              // Command2 "Меню"
    QPushButton *result_;                                            // Command4 "Результат", once per run
    std::array<TableRow, lesson::kExerciseRecords.size() + 1> rows_; // the exercises, then the total
};

#pragma once

#include "support/ScreenTest.h"

#include "app/Module1.h"
#include "app/ScreenId.h"

#include <QMetaType>
#include <QString>

#include <array>

class ExerciseScreen;

// The lesson as the tests see it: each exercise's controls named by their role,
// one row an exercise, in the order "Завдання 1" leads through them. A test that
// should hold for every exercise iterates these rows, so that a new exercise is
// covered by adding its row. The layout tests keep their own copy of the design.
namespace lesson {

struct Exercise {
    const char *tag;        // a short word for test rows: "matching"
    ScreenId id;
    const char *screen;     // the design name of its screen
    const char *menuButton; // its button on the start menu
    const char *done;       // "Готово"
    const char *wayOn;      // the button that leads on, enabled by "Готово"
    const char *nextScreen; // the screen it leads to
    const char *back;       // "Назад" or "Меню": back to the start menu
    const char *notesOpen;  // "Конспект"
    const char *notesClose; // "Закрити конспект"
    const char *notesBox;
    const char *timer;   // the stopwatch's timer
    const char *minutes; // the stopwatch's minutes label
    const char *count;   // the count line written by "Готово"
    const char *percent; // the percent line written by "Готово"
    TaskResult Module1::*record;
    bool hourWraps; // whether the stopwatch's minutes start again at 00 after 59
};

inline constexpr std::array<Exercise, 4> kExercises = {{
    {"matching", ScreenId::Matching, "Form5", "Command6", "Command1", "Command3", "Form3", "Command2", "Command4",
     "Command5", "Text1", "Timer1", "Label19", "Label12", "Label18", &Module1::MatchingResult, false},
    {"crossword", ScreenId::Crossword, "Form3", "Command4", "Command2", "Command1", "Form2", "Command3", "Command4",
     "Command6", "Text57", "Timer1", "Label16", "Label13", "Label14", &Module1::CrosswordResult, true},
    {"test", ScreenId::Test, "Form2", "Command5", "Command3", "Command1", "Form4", "Command2", "Command4",
     "Command55", "Text21", "Timer1", "Label12", "Label3", "Label4", &Module1::TestResult, true},
    {"problems", ScreenId::Problems, "Form4", "Command7", "Command2", "Command3", "Form6", "Command1", "Command5",
     "Command66", "Text14", "Timer1", "Label16", "Label32", "Label33", &Module1::ProblemsResult, true},
}};

// The start menu's own controls.
struct Menu {
    static constexpr const char *screen = "Form1";
    static constexpr const char *learning = "Command11"; // "Навчання"
    static constexpr const char *testing = "Command12";  // "Тестування"
    static constexpr const char *modeCaption = "Label7";
    static constexpr const char *firstTask = "Command1"; // "Завдання 1"
    static constexpr const char *results = "Command8";
    static constexpr const char *exit = "Command2";
    static constexpr const char *about = "Command9";
    static constexpr const char *aboutClose = "Command10";
    static constexpr const char *aboutBox = "Text1";
};

// The results screen's controls.
struct Results {
    static constexpr const char *screen = "Form6";
    static constexpr const char *back = "Command2"; // "Меню"
    static constexpr const char *exit = "Command1";
    static constexpr const char *result = "Command4"; // "Результат"
    static constexpr const char *notesOpen = "Command5";
    static constexpr const char *notesClose = "Command3";
    static constexpr const char *notesBox = "Text1";
    static constexpr const char *modeCaption = "Label32";
};

// The row of an exercise by its screen's identity or design name; an unknown one
// fails the test and gives the first row.
const Exercise &exercise(ScreenId id);
const Exercise &exerciseOn(const QString &screen);

// A `_data()` column "exercise" with one row per exercise, tagged by its word.
void addExerciseRows();
// The row of the current test row's "exercise" column.
const Exercise &fetchExercise();

enum class Mode { Learning, Testing };

// Presses the mode's button on the start menu.
void chooseMode(Run &run, Mode mode);
// Presses the exercise's menu button; the test fails unless its screen comes to the front.
ExerciseScreen &open(Run &run, const Exercise &e);
ExerciseScreen &open(Run &run, const Exercise &e, Mode mode);
// The same, for a test that knows the screen's own type.
template <class Form> Form &open(Run &run, Mode mode);

// A click on the exercise's "Готово", its way on, its way back.
void pressDone(QWidget *screen, const Exercise &e);
void pressWayOn(QWidget *screen, const Exercise &e);
void pressBack(QWidget *screen, const Exercise &e);
// Clicks on "Конспект" and on "Закрити конспект".
void openNotes(QWidget *screen, const Exercise &e);
void closeNotes(QWidget *screen, const Exercise &e);

// The exercise's record in the results store.
inline const TaskResult &recordOf(Run &run, const Exercise &e)
{
    return run.results().*e.record;
}

} // namespace lesson

Q_DECLARE_METATYPE(const lesson::Exercise *)

template <class Form> Form &lesson::open(Run &run, Mode mode)
{
    open(run, exercise(ScreenOf<Form>::value), mode);
    return screenOf<Form>(run);
}

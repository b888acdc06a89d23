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
namespace lessonmap {

struct Exercise {
    const char *tag; // a short word for test rows: "matching"
    ScreenId id;
    const char *screen;     // the design name of its screen
    const char *menuButton; // its button on the start menu
    const char *done;       // "Готово"
    const char *wayOn;      // the button that leads on, enabled by "Готово"
    const char *nextScreen; // the screen it leads to
    const char *back;       // "Назад" or "Меню": back to the start menu
    const char *firstFocus; // where the focus lands when the screen opens
    const char *notesOpen;  // "Конспект"
    const char *notesClose; // "Закрити конспект"
    const char *notesBox;
    const char *timer;        // the stopwatch's timer
    const char *minutes;      // the stopwatch's minutes label
    const char *seconds;      // the stopwatch's seconds label
    const char *count;        // the count line written by "Готово"
    const char *percent;      // the percent line written by "Готово"
    const char *countCaption; // the words the count line begins with
    TaskResult Module1::*record;
    bool hourWraps; // whether the stopwatch's minutes start again at 00 after 59
};

// clang-format off
inline constexpr std::array<Exercise, 4> kExercises = {{
    {.tag = "matching", .id = ScreenId::Matching, .screen = "Form5", .menuButton = "Command6",
     .done = "Command1", .wayOn = "Command3", .nextScreen = "Form3", .back = "Command2", .firstFocus = "Label6",
     .notesOpen = "Command4", .notesClose = "Command5", .notesBox = "Text1",
     .timer = "Timer1", .minutes = "Label19", .seconds = "Label21", .count = "Label12", .percent = "Label18",
     .countCaption = "Правильних відповідей", .record = &Module1::MatchingResult, .hourWraps = false},
    {.tag = "crossword", .id = ScreenId::Crossword, .screen = "Form3", .menuButton = "Command4",
     .done = "Command2", .wayOn = "Command1", .nextScreen = "Form2", .back = "Command3", .firstFocus = "Text1",
     .notesOpen = "Command4", .notesClose = "Command6", .notesBox = "Text57",
     .timer = "Timer1", .minutes = "Label16", .seconds = "Label18", .count = "Label13", .percent = "Label14",
     .countCaption = "Правильних слів", .record = &Module1::CrosswordResult, .hourWraps = true},
    {.tag = "test", .id = ScreenId::Test, .screen = "Form2", .menuButton = "Command5",
     .done = "Command3", .wayOn = "Command1", .nextScreen = "Form4", .back = "Command2", .firstFocus = "Text1",
     .notesOpen = "Command4", .notesClose = "Command55", .notesBox = "Text21",
     .timer = "Timer1", .minutes = "Label12", .seconds = "Label11", .count = "Label3", .percent = "Label4",
     .countCaption = "Правильних відповідей", .record = &Module1::TestResult, .hourWraps = true},
    {.tag = "problems", .id = ScreenId::Problems, .screen = "Form4", .menuButton = "Command7",
     .done = "Command2", .wayOn = "Command3", .nextScreen = "Form6", .back = "Command1", .firstFocus = "Text1",
     .notesOpen = "Command5", .notesClose = "Command66", .notesBox = "Text14",
     .timer = "Timer1", .minutes = "Label16", .seconds = "Label18", .count = "Label32", .percent = "Label33",
     .countCaption = "Правильних розв'язків", .record = &Module1::ProblemsResult, .hourWraps = true},
}};
// clang-format on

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

} // namespace lessonmap

Q_DECLARE_METATYPE(const lessonmap::Exercise *)
Q_DECLARE_METATYPE(lessonmap::Mode)

template <class Form> Form &lessonmap::open(Run &run, Mode mode)
{
    open(run, exercise(screenIdOf<Form>()), mode);
    return screenOf<Form>(run);
}

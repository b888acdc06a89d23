/*
 * Turns a row of the exercise table into actions on a running program: a lookup by identity or
 * design name gives the row, and the helpers click the buttons that row names. Menu buttons are
 * searched on the start screen, the others on the screen the caller passes in. A failed lookup
 * records a test failure and still returns a row, because a reference must refer to something and
 * the calling test goes on running.
 */
#include "support/LessonMap.h"

#include "frame/ExerciseScreen.h"

#include <QPushButton>

namespace lessonmap {

namespace {
QPushButton *button(QWidget *screen, const char *name)
{
    return control<QPushButton>(screen, QString::fromLatin1(name));
}
} // namespace

const Exercise &exercise(ScreenId id)
{
    for (const Exercise &e : kExercises)
        if (e.id == id)
            return e;
    QTest::qFail(qPrintable(QStringLiteral("no exercise on screen %1").arg(int(id))), __FILE__, __LINE__);
    return kExercises.front();
}

const Exercise &exerciseOn(const QString &screen)
{
    for (const Exercise &e : kExercises)
        if (screen == QLatin1String(e.screen))
            return e;
    QTest::qFail(qPrintable(QStringLiteral("no exercise on %1").arg(screen)), __FILE__, __LINE__);
    return kExercises.front();
}

void addExerciseRows()
{
    // The column holds pointers into kExercises, which lives as long as the program, so no row is
    // copied or left dangling.
    QTest::addColumn<const Exercise *>("exercise");
    // clang-format off
    for (const Exercise &e : kExercises)
        QTest::addRow("%s", e.tag) << &e;
    // clang-format on
}

const Exercise &fetchExercise()
{
    QFETCH(const Exercise *, exercise);
    return *exercise;
}

void chooseMode(Run &run, Mode mode)
{
    click(button(&run.screens().screen(ScreenId::Start), mode == Mode::Learning ? Menu::learning : Menu::testing));
}

ExerciseScreen &open(Run &run, const Exercise &e)
{
    click(button(&run.screens().screen(ScreenId::Start), e.menuButton));
    // The cast is unchecked: it relies on e.id naming an exercise screen, as the rows of
    // kExercises do.
    auto &screen = static_cast<ExerciseScreen &>(run.screens().screen(e.id));
    if (run.front() != &screen)
        QTest::qFail(qPrintable(QStringLiteral("%1 did not open %2").arg(e.menuButton, e.screen)), __FILE__,
                     __LINE__);
    return screen;
}

ExerciseScreen &open(Run &run, const Exercise &e, Mode mode)
{
    chooseMode(run, mode);
    return open(run, e);
}

void pressDone(QWidget *screen, const Exercise &e)
{
    click(button(screen, e.done));
}

void pressWayOn(QWidget *screen, const Exercise &e)
{
    click(button(screen, e.wayOn));
}

void pressBack(QWidget *screen, const Exercise &e)
{
    click(button(screen, e.back));
}

void openNotes(QWidget *screen, const Exercise &e)
{
    click(button(screen, e.notesOpen));
}

void closeNotes(QWidget *screen, const Exercise &e)
{
    click(button(screen, e.notesClose));
}

} // namespace lessonmap

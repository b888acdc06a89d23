#include "exercises/matching/Form5.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "exercises/crossword/Form3.h"

#include <QPushButton>

Form5::Form5(Screens &screens)
    : ExerciseScreen(QStringLiteral("Form5"), {14565, 11295}), screens_(screens)
{
    back_ = addButton("Command2", {600, 9720, 2055, 615}, timesBold(14.25), QStringLiteral("Назад"));
    next_ = addButton("Command3", {12000, 9720, 2055, 615}, timesBold(12), QStringLiteral("Наступне завдання"));
    next_->setEnabled(false);

    addStopwatch({"Label19", {12120, 240, 495, 495}, kCentred,
                  "Label20", {12720, 240, 255, 495},
                  "Label21", {12960, 240, 495, 495}, kCentred,
                  timesBold(24), timesBold(24), StopwatchCounter::Hour::KeepsCounting});
    addNotes({NotesLayout::Kind::Exercise,
              "Command4", {9000, 9720, 2055, 615}, timesBold(15.75),
              "Command5", {12840, 7440, 1335, 615}, timesBold(12),
              "Text1", {3000, 960, 11175, 7095}, times(18), false, kCentred, QStringLiteral("notes-matching")});

    connect(back_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form1()); });
    connect(next_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form3()); });
}

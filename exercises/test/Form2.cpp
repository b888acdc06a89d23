#include "exercises/test/Form2.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "exercises/problems/Form4.h"

#include <QPushButton>

Form2::Form2(Screens &screens)
    : ExerciseScreen(QStringLiteral("Form2"), {15360, 11520}), screens_(screens)
{
    back_ = addButton("Command2", {1080, 9600, 2055, 615}, timesBold(15.75), QStringLiteral("Назад"));
    next_ = addButton("Command1", {12360, 9720, 2055, 615}, timesBold(12), QStringLiteral("Наступне завдання"));
    next_->setEnabled(false);

    addStopwatch({"Label12", {12000, 240, 495, 495}, kCentred,
                  "Label13", {12480, 240, 375, 495},
                  "Label11", {12720, 240, 615, 495}, kCentred,
                  timesBold(24), timesBold(21.75), StopwatchCounter::Hour::Wraps});
    addNotes({NotesLayout::Kind::Exercise,
              "Command4", {9480, 9720, 2055, 615}, timesBold(15.75),
              "Command55", {13320, 8520, 1335, 615}, timesBold(12),
              "Text21", {360, 960, 14655, 8175}, times(18), true, kLeft, QStringLiteral("notes-test")});

    connect(back_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form1()); });
    connect(next_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form4()); });
}

void Form2::load()
{
    stopwatch().zero();
}

#include "exercises/crossword/Form3.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "exercises/test/Form2.h"

#include <QPushButton>

Form3::Form3(Screens &screens)
    : ExerciseScreen(QStringLiteral("Form3"), {15360, 11520}), screens_(screens)
{
    setWindowTitle(QStringLiteral("Завдання 2"));

    next_ = addButton("Command1", {13080, 10320, 2055, 615}, timesBold(12), QStringLiteral("Наступне завдання"));
    next_->setEnabled(false);
    menu_ = addButton("Command3", {1080, 10320, 1695, 495}, timesBold(15.75), QStringLiteral("Меню"));

    addStopwatch({"Label16", {12480, 480, 615, 615}, kLeft,
                  "Label17", {13080, 480, 255, 615},
                  "Label18", {13320, 480, 615, 615}, kLeft,
                  timesBold(26.25), timesBold(21.75), StopwatchCounter::Hour::Wraps});
    addNotes({NotesLayout::Kind::Exercise,
              "Command4", {9960, 10320, 2055, 615}, timesBold(15.75),
              "Command6", {13440, 8400, 1455, 615}, timesBold(12),
              "Text57", {240, 1680, 14655, 7335}, times(20.25), false, kCentred, QStringLiteral("notes-crossword")});

    connect(next_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form2()); });
    connect(menu_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form1()); });
}

void Form3::load()
{
    stopwatch().zero();
}

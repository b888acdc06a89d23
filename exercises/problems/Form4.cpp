#include "exercises/problems/Form4.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "results/Form6.h"

#include <QPushButton>

Form4::Form4(Screens &screens)
    : ExerciseScreen(QStringLiteral("Form4"), {15240, 11055}), screens_(screens)
{
    back_ = addButton("Command1", {720, 10080, 1815, 615}, timesBold(15.75), QStringLiteral("Назад"));
    toResults_ = addButton("Command3", {12840, 10080, 1815, 615}, timesBold(11.25),
                           QStringLiteral("Отримати результат"));
    toResults_->setEnabled(false);

    addStopwatch({"Label16", {12840, 240, 615, 495}, kCentred,
                  "Label17", {13440, 240, 255, 495},
                  "Label18", {13560, 240, 615, 495}, kCentred,
                  timesBold(21.75), timesBold(21.75), StopwatchCounter::Hour::Wraps});
    addNotes({NotesLayout::Kind::Exercise,
              "Command5", {9840, 10080, 2055, 615}, timesBold(15.75),
              "Command66", {13440, 8880, 1335, 615}, timesBold(12),
              "Text14", {360, 960, 14415, 8535}, times(20.25), true, kLeft, QStringLiteral("notes-problems")});

    connect(back_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form1()); });
    connect(toResults_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form6()); });
}

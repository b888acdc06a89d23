#include "results/Form6.h"

#include "app/Form1.h"
#include "app/Screens.h"

#include <QLabel>
#include <QPushButton>

Form6::Form6(Screens &screens)
    : DesignScreen(QStringLiteral("Form6"), {15360, 11520}), screens_(screens)
{
    instruction_ = addLabel("Label31", {240, 600, 9135, 615}, timesBold(18),
                            QStringLiteral("Нажми кнопку результат і повідом учителя"));
    modeName_ = addLabel("Label32", {2760, 960, 3255, 495}, timesBold(20.25));
    vb::setTextColour(modeName_, vb::Red);

    exit_ = addButton("Command1", {240, 9960, 1935, 615}, timesBold(14.25), QStringLiteral("Вихід"));
    menu_ = addButton("Command2", {3240, 9960, 1935, 615}, timesBold(14.25), QStringLiteral("Меню"));
    notes_ = new NotesPanel(this, {NotesLayout::Kind::Results,
                                   "Command5", {9600, 9960, 1935, 615}, timesBold(14.25),
                                   "Command3", {12600, 9960, 2175, 615}, timesBold(11.25),
                                   "Text1", {240, 360, 14895, 9255}, times(14.25), true, kLeft,
                                   QStringLiteral("notes-results")});

    connect(exit_, &QPushButton::clicked, this, [this] { screens_.endProgram(); });
    connect(menu_, &QPushButton::clicked, this, [this] { screens_.show(screens_.form1()); });
}

#pragma once

#include "frame/ExerciseScreen.h"

class Screens;
class QPushButton;

// The multiple-choice test: five questions, four options each.
class Form2 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form2(Screens &screens);

    void load() override;

private:
    Screens &screens_;

    QPushButton *back_; // Command2 "Назад"
    QPushButton *next_; // Command1 "Наступне завдання", enabled by the marking
};

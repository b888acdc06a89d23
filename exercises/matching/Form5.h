#pragma once

#include "frame/ExerciseScreen.h"

class Screens;
class QPushButton;

// The matching exercise: drag each definition onto its term.
class Form5 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form5(Screens &screens);

private:
    Screens &screens_;

    QPushButton *back_; // Command2 "Назад"
    QPushButton *next_; // Command3 "Наступне завдання", enabled by the marking
};

#pragma once

#include "frame/ExerciseScreen.h"

class Screens;
class QPushButton;

// The calculation problems, with the on-screen calculator beside them.
class Form4 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form4(Screens &screens);

private:
    Screens &screens_;

    QPushButton *back_;      // Command1 "Назад"
    QPushButton *toResults_; // Command3 "Отримати результат", enabled by the marking
};

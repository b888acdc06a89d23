#pragma once

#include "frame/ExerciseScreen.h"

class Screens;
class QPushButton;

// The crossword: nine words, one letter per cell.
class Form3 : public ExerciseScreen
{
    Q_OBJECT
public:
    explicit Form3(Screens &screens);

    void load() override;

private:
    Screens &screens_;

    QPushButton *next_; // Command1 "Наступне завдання", enabled by the marking
    QPushButton *menu_; // Command3 "Меню"
};

#pragma once

#include "app/Module1.h"

#include <QObject>
#include <QStringList>

class DesignScreen;
class ScreenStack;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;

// The six screens of a run and the results store they share. A screen comes
// into being, hidden, the first time anything refers to it: its accessor below
// creates it, runs its Load step and starts its design-enabled timers.
// Screens are never destroyed before the program ends.
class Screens : public QObject
{
    Q_OBJECT
public:
    Screens();
    ~Screens() override;

    Module1 &results() { return results_; }
    ScreenStack &window() const { return *window_; }

    Form1 &form1();
    Form2 &form2();
    Form3 &form3();
    Form4 &form4();
    Form5 &form5();
    Form6 &form6();

    bool exists(const QString &screenName) const { return created_.contains(screenName); }
    QStringList creationOrder() const { return created_; }

    // Brings a created screen in front of the others, in the state it was left.
    void show(DesignScreen &screen);
    // Ends the program at once: nothing is asked and nothing is saved.
    void endProgram();

signals:
    void screenCreated(const QString &screenName);
    void programEnded();

private:
    template <class Form> Form &ensure(Form *&slot);

    Module1 results_;
    ScreenStack *window_;
    QStringList created_;
    Form1 *form1_ = nullptr;
    Form2 *form2_ = nullptr;
    Form3 *form3_ = nullptr;
    Form4 *form4_ = nullptr;
    Form5 *form5_ = nullptr;
    Form6 *form6_ = nullptr;
};

#include "app/Screens.h"

#include "app/Form1.h"
#include "content/CourseText.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"
#include "ui/DesignFont.h"
#include "ui/ScreenStack.h"

Screens::Screens() : window_(new ScreenStack)
{
    installFontSubstitutes();
    window_->setWindowIcon(course::programIcon());
    window_->setProgramTitle(course::programTitle());
}

Screens::~Screens()
{
    delete window_;
}

template <class Form> Form &Screens::ensure(Form *&slot)
{
    if (!slot) {
        slot = new Form(*this);
        window_->add(slot);
        created_.append(slot->objectName());
        slot->load();
        slot->startDesignTimers();
        emit screenCreated(slot->objectName());
    }
    return *slot;
}

Form1 &Screens::form1() { return ensure(form1_); }
Form2 &Screens::form2() { return ensure(form2_); }
Form3 &Screens::form3() { return ensure(form3_); }
Form4 &Screens::form4() { return ensure(form4_); }
Form5 &Screens::form5() { return ensure(form5_); }
Form6 &Screens::form6() { return ensure(form6_); }

void Screens::show(DesignScreen &screen)
{
    window_->bringToFront(&screen);
}

void Screens::endProgram()
{
    window_->hide();
    emit programEnded();
}

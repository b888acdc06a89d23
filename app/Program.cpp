#include "app/Program.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "ui/ClassicLook.h"
#include "ui/ScreenStack.h"

#include <QApplication>

std::unique_ptr<Screens> startProgram(QApplication &app)
{
    applyClassicLook();
    auto screens = std::make_unique<Screens>();
    QObject::connect(screens.get(), &Screens::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    screens->show(screens->form1());
    screens->window().showFullScreen();
    return screens;
}

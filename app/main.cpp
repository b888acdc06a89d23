#include "app/Form1.h"
#include "app/Screens.h"
#include "ui/ClassicLook.h"
#include "ui/ScreenStack.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyClassicLook();
    Screens screens;
    QObject::connect(&screens, &Screens::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    screens.show(screens.form1());
    screens.window().showFullScreen();
    return app.exec();
}

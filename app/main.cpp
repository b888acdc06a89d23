#include "app/Form1.h"
#include "app/Screens.h"
#include "ui/ScreenStack.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Screens screens;
    QObject::connect(&screens, &Screens::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    screens.show(screens.form1());
    screens.window().showFullScreen();
    return app.exec();
}

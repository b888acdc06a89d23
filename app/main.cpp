#include "app/Screens.h"
#include "ui/ClassicLook.h"
#include "ui/ScreenStack.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::applyClassicLook();
    Screens screens;
    QObject::connect(&screens, &Screens::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    screens.show(ScreenId::Start);
    screens.window().showFullScreen();
    return app.exec();
}

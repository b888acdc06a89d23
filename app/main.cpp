#include "app/Program.h"
#include "app/Screens.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<Screens> screens = startProgram(app);
    return app.exec();
}

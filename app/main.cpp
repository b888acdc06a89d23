#include "app/Program.h"
#include "app/Screens.h"
#include "journal/JournalHooks.h"
#include "ui/QtTranslation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::loadQtTranslation(app);
    if (const std::optional<int> exitCode = journal::runInsteadOfLesson(app))
        return *exitCode;
    const std::unique_ptr<Screens> screens = startProgram(app);
    return app.exec();
}

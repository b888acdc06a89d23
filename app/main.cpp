#include "app/Program.h"
#include "app/Screens.h"
#include "app/SingleLesson.h"
#include "content/CourseText.h"
#include "journal/JournalHooks.h"
#include "ui/MessageBox.h"
#include "ui/QtTranslation.h"
#include "ui/ScreenStack.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::loadQtTranslation(app);
    // The teacher's view and the command line's answers run beside a lesson.
    if (const std::optional<int> exitCode = journal::runInsteadOfLesson(app))
        return *exitCode;
    SingleLesson single(SingleLesson::sessionFolder());
    switch (single.start()) {
    case SingleLesson::Start::First:
        break;
    case SingleLesson::Start::Forwarded:
        return 0;
    case SingleLesson::Start::AlreadyOpen:
        ui::showMessage(nullptr, SingleLesson::alreadyOpenText(), course::programTitle());
        return 0;
    }
    const std::unique_ptr<Screens> screens = startProgram(app);
    QObject::connect(&single, &SingleLesson::frontRequested, &screens->window(),
                     [&window = screens->window()] { SingleLesson::bringToFront(window); });
    return app.exec();
}

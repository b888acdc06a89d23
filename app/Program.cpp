#include "app/Program.h"

#include "app/Screens.h"
#include "app/SingleLesson.h"
#include "app/Warmup.h"
#include "content/CourseText.h"
#include "frame/LessonScreen.h"
#include "journal/JournalHooks.h"
#include "journal/JournalSession.h"
#include "ui/ClassicLook.h"
#include "ui/MessageBox.h"
#include "ui/QtTranslation.h"
#include "ui/ScreenStack.h"
#include "ui/SpeedUpSwitch.h"

#include <QApplication>

#include <optional>

std::unique_ptr<Screens> startProgram(QApplication &app)
{
    // The desktop ties the running window to its menu entry, name and icon through these.
    QApplication::setApplicationName(QStringLiteral(LESSON_PROGRAM_NAME));
    QApplication::setApplicationDisplayName(course::programTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral(LESSON_APP_ID));
    ui::applyClassicLook();
    auto screens = std::make_unique<Screens>();
    // Shown first, so that the window system maps the window and makes it
    // full-screen while the start screen is made. Nothing is painted before
    // the event loop runs: the first frame is the start screen's.
    screens->window().showFullScreen();
    QObject::connect(screens.get(), &Screens::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    journal::attach(*screens, journal::lessonFolder(app), JournalSession::defaultSpool());
    screens->show(ScreenId::Start);
    // Its texts are all hidden while the opening plays: the first frame is its
    // bare ground, and the texts take their fonts just after it.
    screens->screen(ScreenId::Start).fitHiddenFontsAfterFirstPaint();
    if (!ui::switchedOff(ui::SpeedUp::Warmup))
        new Warmup(*screens); // owned by the screens
    return screens;
}

int runProgram(QApplication &app)
{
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
    return QApplication::exec();
}

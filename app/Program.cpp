#include "app/Program.h"

#include "app/Screens.h"
#include "app/Warmup.h"
#include "content/CourseText.h"
#include "journal/JournalHooks.h"
#include "journal/JournalSession.h"
#include "ui/ClassicLook.h"
#include "ui/ScreenStack.h"
#include "ui/SpeedUpSwitch.h"

#include <QApplication>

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
    if (!ui::switchedOff(ui::SpeedUp::Warmup))
        new Warmup(*screens); // owned by the screens
    return screens;
}

#include "journal/JournalHooks.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "journal/CommandLineReply.h"
#include "journal/JournalSession.h"
#include "journal/JournalSettings.h"
#include "journal/JournalView.h"
#include "journal/PupilPrompt.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>

namespace {
const QString kWaiting = QStringLiteral(
    "Журнал уроку зараз недоступний: результат збережено на цьому комп'ютері, його буде надіслано згодом.");
const QString kLost = QStringLiteral("Результат не вдалося записати в журнал уроку: покажи оцінку вчителеві.");

// The results screen is made only when it is first needed; this meets it when
// it is made and ties its "Результат" to the journal.
class ResultsWatch : public QObject
{
public:
    ResultsWatch(Screens &screens, JournalSession *session)
        : QObject(session), screens_(screens), session_(session)
    {
        connect(&screens, &Screens::screenMade, this, [this](ScreenId id, LessonScreen &screen) {
            if (id != ScreenId::Results)
                return;
            auto &results = static_cast<Form6 &>(screen);
            connect(&results, &Form6::resultsShown, session_, [this, &results] { keep(results); });
        });
    }

private:
    void keep(Form6 &results)
    {
        const JournalSession::Outcome outcome = session_->keep(screens_.results(), results.modeName());
        if (outcome == JournalSession::Outcome::Written)
            return;
        auto *line = new QLabel(outcome == JournalSession::Outcome::Waiting ? kWaiting : kLost, &results);
        line->setObjectName(QStringLiteral("JournalProblem"));
        line->setTextFormat(Qt::PlainText);
        vb::setTextColour(line, vb::Red);
        results.place(line, {240, 5880, 14895, 495}, font::timesBold(12));
        line->lower(); // under the notes panel when that is open
        line->show();
    }

    Screens &screens_;
    JournalSession *session_;
};
} // namespace

namespace journal {

void attach(Screens &screens, const QString &folder, const QString &spool)
{
    if (folder.isEmpty())
        return;
    auto *session = new JournalSession(folder, spool, &screens);
    session->setObjectName(QStringLiteral("JournalSession"));
    session->deliverWaiting();
    new ResultsWatch(screens, session);

    auto *prompt = new PupilPrompt;
    QObject::connect(prompt, &PupilPrompt::answered, session,
                     [session, &screens](const QString &name, const QString &cls) {
                         session->setPupil(name, cls);
                         screens.window().setCornerText(name + QStringLiteral(", ") + cls);
                     });
    static_cast<Form1 &>(screens.screen(ScreenId::Start)).askForPupil(prompt);
}

QString lessonFolder(const QApplication &app)
{
    return launchOf(app.arguments(), configuredFolder()).folder;
}

std::optional<int> runInsteadOfLesson(QApplication &app)
{
    const Launch launch = launchOf(app.arguments(), configuredFolder());
    switch (launch.kind) {
    case Launch::Kind::Lesson:
        return std::nullopt;
    case Launch::Kind::Help:
        replyOnCommandLine(launch.message, Reply::Help);
        return 0;
    case Launch::Kind::Fault:
        replyOnCommandLine(launch.message, Reply::Fault);
        return 2;
    case Launch::Kind::View:
        break;
    }
    // The desktop ties the view's window to the "Журнал уроку" entry, not to the lesson's.
    QGuiApplication::setDesktopFileName(QStringLiteral(LESSON_APP_ID ".journal"));
    QString folder = launch.folder;
    if (folder.isEmpty())
        folder = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Тека журналу уроку"));
    if (folder.isEmpty())
        return 0;
    JournalView view(folder);
    view.showMaximized();
    return app.exec();
}

} // namespace journal

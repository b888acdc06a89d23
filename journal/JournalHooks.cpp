#include "journal/JournalHooks.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "journal/CommandLineReply.h"
#include "journal/JournalSession.h"
#include "journal/JournalSettings.h"
#include "journal/JournalView.h"
#include "journal/PupilPrompt.h"
#include "results/Form6.h"
#include "ui/Announcer.h"
#include "ui/ScreenStack.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace {
const QString kWaiting = QStringLiteral("Журнал уроку недоступний: результат збережено на цьому комп'ютері й буде "
                                        "надіслано згодом. Покажи оцінку вчителеві.");
const QString kLost = QStringLiteral("Результат не вдалося записати в журнал уроку: покажи оцінку вчителеві.");

// What "Вихід" on the results screen does to the run's record, as a screen reader says it.
QString exitDescription(JournalSession::Outcome outcome, bool spooled)
{
    switch (outcome) {
    case JournalSession::Outcome::Written:
        return QStringLiteral("Завершує програму одразу, результат уже є в журналі уроку");
    case JournalSession::Outcome::Lost:
        return QStringLiteral("Завершує програму одразу, результат не збережено");
    default:
        return spooled ? QStringLiteral("Завершує програму одразу, результат збережено на цьому комп'ютері "
                                        "й буде надіслано в журнал уроку згодом")
                       : QStringLiteral("Завершує програму одразу, результат ще надсилається в журнал уроку");
    }
}

// The grade first: the record is kept once the grade has been painted (or,
// where no paint comes, as when the window is covered, a moment later).
class AfterPaint : public QObject
{
public:
    static constexpr int kLatestMs = 250;

    AfterPaint(QWidget *painted, std::function<void()> work) : QObject(painted), work_(std::move(work))
    {
        painted->installEventFilter(this);
        painted->update();
        QTimer::singleShot(kLatestMs, this, [this] { run(); });
    }

    void run()
    {
        if (!work_)
            return;
        const std::function<void()> work = std::exchange(work_, nullptr);
        deleteLater();
        work();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Queued, so that it runs once the paint has reached the screen.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { run(); });
        return false;
    }

private:
    std::function<void()> work_;
};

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
            connect(&results, &Form6::resultsShown, session_, [this, &results] {
                auto *grade = results.findChild<QWidget *>(QStringLiteral("Label33"));
                pending_ = new AfterPaint(grade ? grade : &results, [this, &results] {
                    session_->keep(screens_.results(), results.modeName());
                });
            });
            // "Вихід" at once after "Результат" still leaves the record in the spool.
            connect(&screens_, &Screens::programEnded, this, [this] {
                if (pending_)
                    pending_->run();
            });
            connect(session_, &JournalSession::outcomeChanged, &results,
                    [this, &results](JournalSession::Outcome outcome) { show(results, outcome); });
        });
    }

private:
    void show(Form6 &results, JournalSession::Outcome outcome)
    {
        if (auto *exit = results.findChild<QWidget *>(QStringLiteral("Command1")))
            exit->setAccessibleDescription(exitDescription(outcome, session_->spooled()));
        QString text;
        if (outcome == JournalSession::Outcome::Waiting)
            text = kWaiting;
        else if (outcome == JournalSession::Outcome::Lost)
            text = kLost;
        if (!line_ && text.isEmpty())
            return;
        if (!line_)
            line_ = problemLine(results);
        ui::announce(line_, text);
        line_->lower(); // under the notes panel when that is open
    }

    static QLabel *problemLine(Form6 &results)
    {
        auto *line = new QLabel(&results);
        line->setObjectName(QStringLiteral("JournalProblem"));
        line->setTextFormat(Qt::PlainText);
        vb::setTextColour(line, vb::Red);
        results.place(line, {240, 5880, 14895, 495}, font::timesBold(12));
        line->hide();
        ui::makeLiveNotice(line);
        return line;
    }

    Screens &screens_;
    JournalSession *session_;
    QLabel *line_ = nullptr;
    QPointer<AfterPaint> pending_;
};
} // namespace

namespace journal {

void attach(Screens &screens, const QString &folder, const QString &spool)
{
    if (folder.isEmpty())
        return;
    // The screens own the session and the session owns the watch, so neither is deleted by hand.
    auto *session = new JournalSession(folder, spool, &screens);
    session->setObjectName(QStringLiteral("JournalSession"));
    // Records left over from earlier runs go out at the start, without waiting for this run's
    // results.
    session->deliverWaiting();
    new ResultsWatch(screens, session);

    auto *prompt = new PupilPrompt;
    QObject::connect(prompt, &PupilPrompt::answered, session,
                     [session, &screens](const QString &name, const QString &cls) {
                         // The session needs the pupil for the record; the window's corner only
                         // displays the answer.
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
        folder = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Виберіть теку журналу уроку"));
    if (folder.isEmpty())
        return 0;
    JournalView view(folder);
    view.showMaximized();
    return app.exec();
}

} // namespace journal

#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "frame/LessonScreen.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <deque>
#include <map>
#include <random>

// A pupil who does anything at all, at random: clicks, double clicks, keys,
// typing, pastes, drags and the passing of time, on whatever screen is in
// front, in both study modes. After every single event the lesson must still
// keep its promises (LessonWatch). A seed replays a run exactly:
//   RANDOM_USE_SEED=N     runs that seed alone (it is printed on a failure)
//   RANDOM_USE_EVENTS=N   events per seed (scripts/random-use.sh runs long ones)
class RandomUseTest : public QObject
{
    Q_OBJECT
private slots:
    void anythingAtAll_data();
    void anythingAtAll();
};

namespace {

const QString kExit = QStringLiteral("Вихід");
const QString kDone = QStringLiteral("Готово");
const QString kResult = QStringLiteral("Результат");

// A screen if it has been made; looking does not make it.
QWidget *madeScreen(Run &run, ScreenId id)
{
    return run.screens().made(id) ? &run.screens().screen(id) : nullptr;
}

QList<QWidget *> lessonScreens(Run &run)
{
    QList<QWidget *> made;
    for (const ScreenId id : kEveryScreen) {
        if (QWidget *screen = madeScreen(run, id))
            made.append(screen);
    }
    return made;
}

// Reads the widgets numbered from to to, both included. A missing one gives a text such as "<no
// Text7>", which the cell and target checks then report as bad content instead of passing over it.
QStringList texts(QWidget *screen, const char *prefix, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i) {
        const QString name = QString::fromLatin1(prefix) + QString::number(i);
        QWidget *w = screen->findChild<QWidget *>(name);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            list << edit->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            list << label->text();
        else
            list << QStringLiteral("<no %1>").arg(name);
    }
    return list;
}

// Finds a button by its caption, not its object name, so a changed caption makes the checks report
// the button as missing.
QPushButton *buttonCaptioned(QWidget *screen, const QString &caption)
{
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// What the lesson promises whatever the pupil does. check() names the first
// broken promise, or returns an empty string.
class LessonWatch : public QObject
{
public:
    explicit LessonWatch(Run &run) : run_(run)
    {
        // The end of the program and a request to quit are kept apart: the first is allowed after
        // a press on the exit button, the second is a broken promise.
        connect(&run.screens(), &Screens::programEnded, this, [this] { ended_ = true; });
        connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] { quitAsked_ = true; });
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitAsked_ = true; });
        // A filter on the application object sees events for every object in its thread, which is
        // how a Quit event is noticed whoever it is sent to.
        qApp->installEventFilter(this);
    }
    ~LessonWatch() override { qApp->removeEventFilter(this); }

    // Before each event: forget which button the last one pressed.
    void beforeEvent()
    {
        // Without this an exit press from an earlier event could excuse a program that ended for
        // another reason.
        pressed_.clear();
        watchButtons();
    }
    bool ended() const { return ended_; }

    // Call it once after each event, with beforeEvent() before that event. It also moves the
    // watcher's memory on, since some of the checks store what they see for later comparison.
    QString check()
    {
        // Decided first, so that the screens are not examined once the program has ended.
        if (ended_)
            return pressed_ == kExit
                ? QString()
                : QStringLiteral("the program ended, but the last press was \"%1\", not \"Вихід\"").arg(pressed_);
        if (quitAsked_)
            return QStringLiteral("the application was asked to quit");
        // The list is built before the loop starts, so all six checks run even if the first finds
        // a fault; each must therefore cope with a screen that is missing.
        for (const auto &broken :
             {frontScreen(), crosswordCells(), testMarks(), matchingTargets(), marking(), resultsTable()})
            if (!broken.isEmpty())
                return broken;
        return {};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is noted and passed on, so watching does not change what the program does.
        if (event->type() == QEvent::Quit)
            quitAsked_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    // Run again before every event, because screens made later bring new buttons. The set keeps a
    // button from being connected twice.
    void watchButtons()
    {
        for (QAbstractButton *b : run_.screens().window().findChildren<QAbstractButton *>()) {
            if (watched_.contains(b))
                continue;
            watched_.insert(b);
            connect(b, &QAbstractButton::clicked, this, [this, b] { pressed_ = b->text(); });
        }
    }

    QString frontScreen()
    {
        const ScreenStack &window = run_.screens().window();
        if (!window.isVisible())
            return QStringLiteral("the program's window is gone");
        const DesignScreen *front = run_.front();
        if (!front || !front->isVisible())
            return QStringLiteral("no screen is in front");
        // Other lesson screens may exist, but they must be hidden while one is in front.
        for (QWidget *screen : lessonScreens(run_))
            if (screen != front && screen->isVisible())
                return QStringLiteral("%1 shows beside %2").arg(screen->objectName(), front->objectName());
        // Noted only after the checks above have passed, so a screen counts as seen when it was
        // properly shown.
        seen_.insert(front->objectName());
        return {};
    }

    QString crosswordCells()
    {
        QWidget *form = madeScreen(run_, ScreenId::Crossword);
        if (!form)
            return {};
        const QStringList cells = texts(form, "Text", 1, 56);
        // Characters, not UTF-16 units: a pasted emoji is one character.
        for (int i = 0; i < cells.size(); ++i)
            if (cells[i].toUcs4().size() > 1)
                return QStringLiteral("crossword cell Text%1 holds \"%2\"").arg(i + 1).arg(cells[i]);
        return {};
    }

    QString testMarks()
    {
        QWidget *form = madeScreen(run_, ScreenId::Test);
        if (!form)
            return {};
        const QStringList cells = texts(form, "Text", 1, 20);
        for (int q = 0; q < 5; ++q) {
            int marks = 0;
            for (int option = 0; option < 4; ++option) {
                const QString &cell = cells[q * 4 + option];
                if (!cell.isEmpty() && cell != QLatin1String("+"))
                    return QStringLiteral("test cell Text%1 holds \"%2\"").arg(q * 4 + option + 1).arg(cell);
                marks += cell.isEmpty() ? 0 : 1;
            }
            if (marks > 1)
                return QStringLiteral("question %1 of the test has %2 marks").arg(q + 1).arg(marks);
        }
        return {};
    }

    QString matchingTargets()
    {
        QWidget *form = madeScreen(run_, ScreenId::Matching);
        if (!form)
            return {};
        const QStringList definitions = texts(form, "Label", 6, 10);
        const QStringList targets = texts(form, "Label", 13, 17);
        for (int row = 0; row < targets.size(); ++row)
            if (!targets[row].isEmpty() && !definitions.contains(targets[row]))
                return QStringLiteral("matching target Label%1 holds \"%2\", no definition")
                    .arg(row + 13)
                    .arg(targets[row]);
        return {};
    }

    // Each exercise's "Готово" marks once: once disabled it stays so, and its
    // record in the store keeps the values of that marking.
    QString marking()
    {
        for (const lessonmap::Exercise &e : lessonmap::kExercises) {
            QWidget *form = madeScreen(run_, e.id);
            if (!form)
                continue;
            const QString name = QString::fromLatin1(e.screen);
            const TaskResult Module1::*record = e.record;
            QPushButton *done = buttonCaptioned(form, kDone);
            if (!done)
                return QStringLiteral("%1 has no \"Готово\"").arg(name);
            const TaskResult &now = run_.results().*record;
            auto marked = marked_.find(name);
            if (marked == marked_.end()) {
                if (!done->isEnabled())
                    marked_.emplace(name, now);
                continue;
            }
            if (done->isEnabled())
                return QStringLiteral("\"Готово\" of %1 is enabled again after the marking").arg(name);
            const TaskResult &then = marked->second;
            if (now.Correct != then.Correct || now.Percent != then.Percent || now.Seconds != then.Seconds
                || now.Minutes != then.Minutes)
                return QStringLiteral("the record of %1 changed after its marking").arg(name);
        }
        return {};
    }

    // After "Результат" the table, the grade and its band stay as computed.
    QString resultsTable()
    {
        QWidget *form = madeScreen(run_, ScreenId::Results);
        if (!form)
            return {};
        QPushButton *result = buttonCaptioned(form, kResult);
        if (!result)
            return QStringLiteral("Form6 has no \"Результат\"");
        QStringList now;
        for (const QLabel *label : form->findChildren<QLabel *>())
            now << label->objectName() + QLatin1Char('=') + label->text() + QLatin1Char(' ')
                    + label->palette().color(label->backgroundRole()).name();
        if (results_.isEmpty()) {
            if (!result->isEnabled())
                results_ = now;
            return {};
        }
        if (result->isEnabled())
            return QStringLiteral("\"Результат\" is enabled again");
        for (int i = 0; i < now.size(); ++i)
            if (i >= results_.size() || now[i] != results_[i])
                return QStringLiteral("the results screen changed after \"Результат\": %1").arg(now[i]);
        return {};
    }

    Run &run_;
    bool ended_ = false;
    bool quitAsked_ = false;
    QString pressed_;
    // Only compared as keys, never followed: the buttons belong to their screens.
    QSet<QAbstractButton *> watched_;
    std::map<QString, TaskResult> marked_;
    QStringList results_;

public:
    QSet<QString> seen_; // the screens that have been in front
    // Up to four marked exercises, and one more once the results table has been computed.
    int markings() const { return int(marked_.size()) + (results_.isEmpty() ? 0 : 1); }
};

// Answers the program's one message box ("Ділення на 0") as a pupil would,
// with the mouse or a key, once the box is on the screen.
class MessageAnswerer : public QObject
{
public:
    explicit MessageAnswerer(std::mt19937 &random) : random_(random) { qApp->installEventFilter(this); }
    ~MessageAnswerer() override { qApp->removeEventFilter(this); }
    int answered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                // Drawn when the box appears, not when it is answered, so the draw keeps its place
                // in the generator's sequence.
                const unsigned way = random_() % 3;
                // Queued, because the box is still being shown at this point; the answer comes
                // from the next turn of an event loop, which also runs while a modal box waits.
                // With the box as context, the call is dropped if the box is destroyed first.
                QMetaObject::invokeMethod(
                    box,
                    [this, box, way] {
                        ++answered;
                        QAbstractButton *ok = box->button(QMessageBox::Ok);
                        if (way == 0 && ok)
                            QTest::mouseClick(ok, Qt::LeftButton);
                        else
                            QTest::keyClick(box, way == 1 ? Qt::Key_Return : Qt::Key_Escape);
                        // If the chosen way did not close the box, OK is clicked directly, so the
                        // run does not hang on it.
                        if (box->isVisible() && ok)
                            ok->click();
                    },
                    Qt::QueuedConnection);
            }
        return QObject::eventFilter(watched, event);
    }

private:
    std::mt19937 &random_;
};

// The pupil. Each act() is one real event through the window, as the window
// system would deliver it, and returns a line that says what it was.
class Pupil
{
public:
    Pupil(std::mt19937 &random) : random_(random) {}

    QString act(Run &run)
    {
        run_ = &run;
        // The rolls split as 0-35 click (0-3 of them double), 36-55 key, 56-65 typing, 66-73
        // paste, 74-87 drag and 88-99 time, that is 36, 20, 10, 8, 14 and 12 in a hundred.
        const unsigned roll = pick(100);
        if (roll < 36)
            return clickSomething(roll < 4);
        if (roll < 56)
            return pressKey();
        if (roll < 66)
            return typeSomething();
        if (roll < 74)
            return paste();
        if (roll < 88)
            return drag();
        return passTime();
    }

    // A first event in a run that chooses the mode.
    QString chooseMode(Run &run, bool learning)
    {
        run_ = &run;
        QWidget *button = run.screens()
                              .screen(ScreenId::Start)
                              .findChild<QWidget *>(QString::fromLatin1(learning ? lessonmap::Menu::learning
                                                                                 : lessonmap::Menu::testing));
        if (!button || !button->isVisible() || !button->isEnabled())
            return QStringLiteral("mode already chosen");
        clickIn(button);
        return QStringLiteral("click %1").arg(button->objectName());
    }

private:
    // Gives 0 to n - 1, and 0 for n = 0 without using up a draw.
    unsigned pick(unsigned n) { return n ? random_() % n : 0; }
    // The list must not be empty: pick(0) gives 0, and there is no element 0 to return. Callers
    // with lists built at run time test for that first.
    template <class T> const T &pickFrom(const QList<T> &list)
    {
        return list.at(qsizetype(pick(unsigned(list.size()))));
    }

    QWindow *window() const { return run_->screens().window().windowHandle(); }
    QWidget *front() const { return run_->front(); }

    static bool isExit(const QWidget *w)
    {
        auto *b = qobject_cast<const QAbstractButton *>(w);
        return b && b->text() == kExit;
    }

    // Every control that can be seen on the front screen; buttons count thrice,
    // since most of what a pupil does starts at one.
    QList<QWidget *> visibleControls() const
    {
        QList<QWidget *> list;
        for (QWidget *w : front()->findChildren<QWidget *>()) {
            // Only direct children of the front screen count, so the inner parts of a compound
            // control do not add to its weight. A size of zero is left out because no point lies
            // inside it.
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || w->parentWidget() != front())
                continue;
            list << w;
            if (qobject_cast<QAbstractButton *>(w))
                list << w << w;
        }
        return list;
    }

    QPoint anyPointIn(const QWidget *w)
    {
        // Offsets run from 0 to width - 1 and height - 1, then are turned into window coordinates,
        // which the simulated mouse events expect.
        const QPoint local(int(pick(unsigned(w->width()))), int(pick(unsigned(w->height()))));
        return w->mapTo(w->window(), local);
    }

    // A point on the front screen: on a control most of the time. "Вихід" is
    // let through rarely, so that a run lasts long enough to get somewhere.
    QPoint somewhere()
    {
        for (;;) {
            const QList<QWidget *> controls = visibleControls();
            QPoint p;
            // One time in five the point may lie anywhere on the screen, which also reaches the
            // gaps between controls.
            if (pick(5) == 0 || controls.isEmpty())
                p = anyPointIn(front());
            else
                p = anyPointIn(pickFrom(controls));
            const QWidget *under = run_->screens().window().childAt(p);
            // Tested on what really lies under the point, since a point drawn for the whole screen
            // can hit the exit button too. Such a point is kept one time in 25; otherwise a new
            // one is drawn.
            if (!isExit(under) || pick(25) == 0)
                return p;
        }
    }

    // Sent to the window and not to the widget, so Qt itself finds the target, and a control
    // covered by another does not get the click.
    void clickIn(QWidget *w) { QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, anyPointIn(w)); }

    QString clickSomething(bool twice)
    {
        const QPoint p = somewhere();
        // Looked up before the click, because the click may bring another screen to the front.
        const QWidget *under = run_->screens().window().childAt(p);
        const QString what = under ? under->objectName() : QStringLiteral("nothing");
        if (twice)
            QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, p);
        else
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, p);
        return QStringLiteral("%1 at %2,%3 (%4)")
            .arg(twice ? "double click" : "click")
            .arg(p.x())
            .arg(p.y())
            .arg(what);
    }

    // A key as a keyboard gives it: no context-menu keys, which would open a
    // menu that waits for the real pointer.
    QString pressKey()
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        // Tab and Space are listed twice to make them twice as likely.
        static const QList<Key> keys = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Return, Qt::NoModifier, "Return"},
            {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        };
        const Key &k = pickFrom(keys);
        QString text;
        // These keys carry text on a real keyboard as well; a line edit, for one, inserts a space
        // from the event's text and not from its key code.
        if (k.key == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        else if (k.key == Qt::Key_Escape)
            text = QStringLiteral("\x1b");
        QTest::sendKeyEvent(QTest::Click, window(), k.key, text, k.modifiers);
        // The focus is read after the key was sent, so for Tab the line names the control that was
        // reached, not the one that was left.
        return QStringLiteral("key %1 on %2").arg(QLatin1String(k.name), focusName());
    }

    // A few characters typed: letters of the crossword's words in either case,
    // the answers' digits and signs, and odd ones.
    QString typeSomething()
    {
        static const QStringList tokens = {
            QStringLiteral("/"),      QStringLiteral("+"),     QStringLiteral("*"),
            QStringLiteral("0"),      QStringLiteral("14948"), QStringLiteral("29235,"),
            QStringLiteral("ВАЛЮТА"), QStringLiteral("Індія"), QStringLiteral("1")};
        if (pick(3) == 0) {
            // Over what the box held: all of it selected, then the new text.
            const QString token = pickFrom(tokens);
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_A, QString(), Qt::ControlModifier);
            // The character travels as the event's text under an unknown key code, so no table
            // from letters to keys is needed for Cyrillic.
            for (const QChar c : token)
                QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            return QStringLiteral("type \"%1\" over all on %2").arg(token, focusName());
        }
        static const QString alphabet = QStringLiteral("ВАЛЮТЕКСПОРІМГШДНЬЦЯФвалютекспорімгшднцяфьиИїЇєЄ'"
                                                       "0123456789,.+-*/ 2+!?abcAZiI");
        // Three times in four the length is 1 or 2, otherwise 1 to 8: mostly single cells, now and
        // then a longer run.
        const unsigned length = 1 + pick(pick(4) == 0 ? 8 : 2);
        QString typed;
        for (unsigned i = 0; i < length; ++i) {
            const QString c(alphabet.at(qsizetype(pick(unsigned(alphabet.size())))));
            typed += c;
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, c, Qt::NoModifier);
        }
        return QStringLiteral("type \"%1\" on %2").arg(typed, focusName());
    }

    QString paste()
    {
        // Includes texts a one-character or one-line field must cut or refuse: several letters, a
        // line break, a tab, nothing, 200 digits, and an emoji that is one character but two
        // UTF-16 units.
        static const QStringList clips = {
            QStringLiteral("Т"),
            QStringLiteral("ВАЛЮТА"),
            QStringLiteral("аб"),
            QStringLiteral("29235,"),
            QStringLiteral("14948"),
            QStringLiteral("+"),
            QStringLiteral("Індія"),
            QStringLiteral(" "),
            QStringLiteral("1\n2"),
            QString(),
            QStringLiteral("\t"),
            QStringLiteral("/"),
            QStringLiteral("0"),
            QStringLiteral("😀"),
            QString(200, QLatin1Char('9')),
        };
        const QString clip = pickFrom(clips);
        // The text stays on the clipboard, so a later Ctrl+V or Shift+Insert from pressKey() can
        // paste it again.
        QGuiApplication::clipboard()->setText(clip);
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_V, QString(), Qt::ControlModifier);
        return QStringLiteral("paste \"%1\" on %2").arg(clip.left(20), focusName());
    }

    // Press, move, release. Never from a notes or about box: a press on its
    // selected text starts the toolkit's own drag, which waits for a real pointer.
    QString drag()
    {
        QPoint from;
        // Up to 20 tries to find a start outside a text box; (-1, -1) marks a refused point, and
        // is what remains if all of them fail.
        for (int i = 0; i < 20; ++i) {
            from = somewhere();
            if (!insideTextBox(run_->screens().window().childAt(from)))
                break;
            from = QPoint(-1, -1);
        }
        if (from.x() < 0)
            return QStringLiteral("no drag");
        const QPoint to = somewhere();
        QWindow *w = window();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        // From 0 to 5 moves; with none, the button is released at the target without any move
        // before it.
        const int steps = int(pick(6));
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(w, from + (to - from) * i / steps);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
        return QStringLiteral("drag %1,%2 to %3,%4 in %5 steps")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y())
            .arg(steps);
    }

    // Climbs through the parents because the widget under the pointer is usually the text edit's
    // viewport, not the QTextEdit itself.
    static bool insideTextBox(const QWidget *w)
    {
        for (; w; w = w->parentWidget())
            if (qobject_cast<const QTextEdit *>(w))
                return true;
        return false;
    }

    // Time passes on any screen made so far: a tick, a minute, or a long while.
    QString passTime()
    {
        QList<Timer *> timers;
        // Takes the timers of hidden screens too, so time can also pass on a screen that is not in
        // front.
        for (QWidget *screen : lessonScreens(*run_))
            timers << screen->findChildren<Timer *>(Qt::FindDirectChildrenOnly);
        if (timers.isEmpty())
            return QStringLiteral("no timer");
        Timer *timer = pickFrom(timers);
        static const QList<int> spans = {1, 1, 2, 7, 60, 61, 600, 3600};
        const int n = pickFrom(spans);
        // Calls tick() directly instead of waiting, so even 3600 ticks cost no real time and do
        // not depend on the clock.
        for (int i = 0; i < n; ++i)
            timer->tick();
        return QStringLiteral("%1 ticks of %2.%3").arg(n).arg(timer->parent()->objectName(), timer->objectName());
    }

    static QString focusName()
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("nothing");
    }

    std::mt19937 &random_;
    // Set by act() and chooseMode() before any helper uses it; the Run belongs to the test and
    // must outlive the call.
    Run *run_ = nullptr;
};

// Falls back when the variable is unset or is not a whole number; an explicit 0 is kept.
int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

void RandomUseTest::anythingAtAll_data()
{
    QTest::addColumn<uint>("seed");
    // A seed from the environment replaces the built-in ones, so a replay runs just that one row.
    if (qEnvironmentVariableIsSet("RANDOM_USE_SEED")) {
        const uint seed = qEnvironmentVariable("RANDOM_USE_SEED").toUInt();
        // clang-format off
        QTest::addRow("seed_%u", seed) << seed;
        // clang-format on
        return;
    }
    // clang-format off
    for (const uint seed : {1u, 2u, 3u})
        QTest::addRow("seed_%u", seed) << seed;
    // clang-format on
}

void RandomUseTest::anythingAtAll()
{
    QFETCH(const uint, seed);
    const int events = fromEnvironment("RANDOM_USE_EVENTS", 2000);
    // The standard fixes the sequence of mt19937 for a given seed, which replaying relies on.
    std::mt19937 random(seed);
    MessageAnswerer answerer(random);
    Pupil pupil(random);
    QSet<QString> seen;
    int runs = 0;
    int markings = 0;
    // Odd seeds begin with Command12 and even ones with Command11; the mode then alternates from
    // run to run.
    bool learning = seed % 2 == 0;
    std::deque<QString> lately; // the last events, for the failure message

    // There is no step here: the inner loop advances the same counter, so all runs of a seed share
    // one budget of events.
    for (int event = 0; event < events;) {
        // A new run of the program, after "Вихід": the other mode this time.
        auto run = std::make_unique<Run>();
        // Declared after the run and so destroyed before it, as the watcher holds a reference to
        // it.
        auto watch = std::make_unique<LessonWatch>(*run);
        ++runs;
        // The click that chooses the mode is not counted as an event, but it goes into the history
        // so that a failure message can show it.
        lately.push_back(pupil.chooseMode(*run, learning));
        learning = !learning;
        // The event that ends the program is still checked: ended() is asked only afterwards, when
        // the next round would start.
        for (; event < events && !watch->ended(); ++event) {
            watch->beforeEvent();
            lately.push_back(pupil.act(*run));
            if (lately.size() > 12)
                lately.pop_front();
            const QString broken = watch->check();
            if (!broken.isEmpty()) {
                QStringList story(lately.begin(), lately.end());
                // arg() fills both places marked %1 with the seed. Events are counted from 0, so a
                // failure at event 41 asks for 42 events, which makes the failing one the last of
                // the replay.
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4\n"
                                                "replay with RANDOM_USE_SEED=%1 RANDOM_USE_EVENTS=%5")
                                     .arg(seed)
                                     .arg(event)
                                     .arg(broken, story.join(QStringLiteral("\n  ")))
                                     .arg(event + 1)));
            }
        }
        // Collected here because the watcher and its run are gone when this round ends.
        seen += watch->seen_;
        markings += watch->markings();
    }
    qInfo("seed %u: %d events in %d runs, %d markings, %d message boxes answered, screens in front: %s", seed,
          events, runs, markings, answerer.answered,
          qPrintable(QStringList(seen.begin(), seen.end()).join(QLatin1Char(' '))));
    // A pupil who never left the start screen would prove nothing.
    if (events >= 1000)
        QCOMPARE(seen.size(), 6);
}

// Widgets, focus and the clipboard need a full QApplication, which this main function creates.
QTEST_MAIN(RandomUseTest)
#include "tst_randomuse.moc"

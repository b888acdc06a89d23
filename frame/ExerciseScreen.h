#pragma once

#include "app/Module1.h"
#include "frame/LessonScreen.h"
#include "frame/Marking.h"
#include "frame/Stopwatch.h"

#include <QHash>
#include <QStringList>

class QLabel;
class QPushButton;

// What every exercise screen shares: its stopwatch, started when the screen
// is created, its notes panel, and the end of "Готово", which closes the
// exercise once and for all.
class ExerciseScreen : public LessonScreen
{
    Q_OBJECT
public:
    // `record` is the exercise's place in the results store.
    explicit ExerciseScreen(TaskResult &record);

    Stopwatch &stopwatch() const { return *stopwatch_; }

    void startDesignTimers() override { stopwatch_->start(); }

protected:
    // Called by each screen at the place of these controls in its layout table.
    void addStopwatch(const StopwatchLayout &layout) { stopwatch_ = new Stopwatch(this, layout); }
    // "Готово": it marks the exercise, once.
    QPushButton *addDoneButton(const char *name, TwipRect r, const DesignFont &f);
    // The way on to the next screen, disabled until "Готово".
    QPushButton *addWayOn(const char *name, TwipRect r, const DesignFont &f, const QString &caption,
                          ScreenId next);

    // The sentence that says when to press "Готово".
    QLabel *
    addDoneHint(const char *name, TwipRect r,
                const QString &text = QStringLiteral("Кнопку \"Готово\" нажимай після виконання завдання."));

    // The lines where the screen's marking writes the count and the percentage;
    // the way on, which takes the focus after "Готово", describes itself by them.
    void readResultFrom(QLabel *count, QLabel *percent);
    // Writes the score on those lines, each after its lead words.
    void showScore(const QString &countLead, const QString &percentLead, const Score &score);

    // Called by markAnswers() for each marked control, in reading order: from
    // then on its spoken name ends with "правильно" or "неправильно", and the
    // way on lists the wrong ones by `spoken` after the count, each text once.
    void tellVerdict(QWidget *control, bool right, const QString &spoken);
    // `name` as `control` should be named: with its verdict once it has one.
    // A screen that names a control again after marking names it through this.
    QString judgedName(const QWidget *control, const QString &name) const;

    // The screen's own part of "Готово", in the order of its design: read the
    // answers, apply the exercise's rule, colour the right items, write the
    // count and the percentage.
    virtual Score markAnswers() = 0;

private:
    void finishExercise();

    TaskResult &record_;
    Stopwatch *stopwatch_ = nullptr;
    QPushButton *done_ = nullptr;
    QPushButton *wayOn_ = nullptr;
    QLabel *count_ = nullptr;
    QLabel *percent_ = nullptr;
    QHash<const QWidget *, bool> verdicts_;
    QStringList wrongItems_;
};

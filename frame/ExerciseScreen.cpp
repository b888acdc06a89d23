#include "frame/ExerciseScreen.h"

#include "app/NumberFormat.h"

#include <QLabel>
#include <QPushButton>

ExerciseScreen::ExerciseScreen(TaskResult &record) : record_(record)
{}

QLabel *ExerciseScreen::addDoneHint(const char *name, TwipRect r, const QString &text)
{
    return addLabel(name, r, font::times(12), text, kCentred);
}

QPushButton *ExerciseScreen::addDoneButton(const char *name, TwipRect r, const DesignFont &f)
{
    done_ = addButton(name, r, f, QStringLiteral("Готово"));
    connect(done_, &QPushButton::clicked, this, &ExerciseScreen::finishExercise);
    return done_;
}

QPushButton *ExerciseScreen::addWayOn(const char *name, TwipRect r, const DesignFont &f, const QString &caption,
                                      ScreenId next)
{
    wayOn_ = addButton(name, r, f, caption);
    wayOn_->setEnabled(false);
    leadTo(wayOn_, next);
    return wayOn_;
}

void ExerciseScreen::readResultFrom(QLabel *count, QLabel *percent)
{
    count_ = count;
    percent_ = percent;
}

void ExerciseScreen::showScore(const QString &countLead, const QString &percentLead, const Score &score)
{
    count_->setText(countLead + numfmt::countText(score.correct));
    percent_->setText(percentLead + numfmt::percentText(score.percent));
}

void ExerciseScreen::finishExercise()
{
    const Score score = markAnswers();
    // One step, with no tick between: the stored time is the one the stopwatch stops at.
    stopwatch_->stop();
    record_ = {score.correct, score.percent, stopwatch_->seconds(), stopwatch_->minutes()};
    if (items_)
        *items_ = score.items;
    done_->setEnabled(false);
    wayOn_->setEnabled(true);
    // Screen readers speak what takes the focus, never a label that changes
    // away from it: the way on carries the result.
    if (count_ && percent_) {
        QString percent = percent_->text().simplified();
        if (!percent.isEmpty())
            percent[0] = percent[0].toLower();
        wayOn_->setAccessibleDescription(count_->text().simplified() + QStringLiteral(", ") + percent);
    }
    wayOn_->setFocus(Qt::OtherFocusReason);
}

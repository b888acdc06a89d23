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

void ExerciseScreen::tellVerdict(QWidget *control, bool right, const QString &spoken)
{
    verdicts_.insert(control, right);
    if (!right && !wrongItems_.contains(spoken))
        wrongItems_ << spoken;
    control->setAccessibleName(judgedName(control, control->accessibleName()));
}

QString ExerciseScreen::judgedName(const QWidget *control, const QString &name) const
{
    const auto verdict = verdicts_.constFind(control);
    if (verdict == verdicts_.constEnd())
        return name;
    const QString said = *verdict ? QStringLiteral(", правильно") : QStringLiteral(", неправильно");
    return name.endsWith(said) ? name : name + said;
}

void ExerciseScreen::finishExercise()
{
    const Score score = markAnswers();
    // One step, with no tick between: the stored time is the one the stopwatch stops at.
    stopwatch_->stop();
    record_ = {score.correct, score.percent, stopwatch_->seconds(), stopwatch_->minutes()};
    done_->setEnabled(false);
    wayOn_->setEnabled(true);
    // Screen readers speak what takes the focus, never a label that changes
    // away from it: the way on carries the result.
    if (count_ && percent_) {
        QString percent = percent_->text().simplified();
        if (!percent.isEmpty())
            percent[0] = percent[0].toLower();
        QString result = count_->text().simplified() + QStringLiteral(", ") + percent;
        if (!wrongItems_.isEmpty())
            result += QStringLiteral(", неправильно ") + wrongItems_.join(QStringLiteral(", "));
        wayOn_->setAccessibleDescription(result);
    }
    wayOn_->setFocus(Qt::OtherFocusReason);
}

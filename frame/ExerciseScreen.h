#pragma once

#include "app/Module1.h"
#include "frame/NotesPanel.h"
#include "frame/Stopwatch.h"
#include "ui/DesignScreen.h"

// What every exercise screen shares: its stopwatch, started when the screen
// is created, and its notes panel.
class ExerciseScreen : public DesignScreen
{
    Q_OBJECT
public:
    using DesignScreen::DesignScreen;

    Stopwatch &stopwatch() const { return *stopwatch_; }
    NotesPanel &notes() const { return *notes_; }

    void startDesignTimers() override { stopwatch_->start(); }

protected:
    // Writes the exercise's record in one step, with the time its stopwatch shows.
    void storeResult(TaskResult &record, std::uint8_t correct, float percent) const
    {
        record = {correct, percent, stopwatch_->seconds(), stopwatch_->minutes()};
    }

    // Called by each screen at the place of these controls in its layout table.
    void addStopwatch(const StopwatchLayout &layout) { stopwatch_ = new Stopwatch(this, layout); }
    void addNotes(const NotesLayout &layout) { notes_ = new NotesPanel(this, layout); }

private:
    Stopwatch *stopwatch_ = nullptr;
    NotesPanel *notes_ = nullptr;
};

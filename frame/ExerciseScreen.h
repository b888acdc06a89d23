#pragma once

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
    // Called by each screen at the place of these controls in its layout table.
    void addStopwatch(const StopwatchLayout &layout) { stopwatch_ = new Stopwatch(this, layout); }
    void addNotes(const NotesLayout &layout) { notes_ = new NotesPanel(this, layout); }

private:
    Stopwatch *stopwatch_ = nullptr;
    NotesPanel *notes_ = nullptr;
};

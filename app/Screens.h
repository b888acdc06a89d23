#pragma once

#include "app/Module1.h"
#include "app/ScreenId.h"
#include "app/StudyMode.h"
#include "ui/DesignScreen.h"
#include "ui/ScreenAhead.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class LessonScreen;
class ScreenStack;

// The six screens of a run and the results store they share. A screen comes
// into being, hidden, the first time anything refers to it: screen() creates
// it, runs its Load step and starts its design-enabled timers. Screens are
// never destroyed before the program ends.
class Screens : public QObject
{
    Q_OBJECT
public:
    Screens();
    ~Screens() override;

    Module1 &results() { return results_; }
    ScreenStack &window() const { return *window_; }

    LessonScreen &screen(ScreenId id);
    // What a screen not made yet will draw at its first showing and how many
    // text boxes it makes, read off a copy of it that is made on a results
    // store of its own, never shown, and gone on return; the copy lays out
    // ahead the texts it would draw in a window of `size`, for the screen's
    // own controls to take. Nothing for the start screen.
    struct Design {
        std::vector<ahead::DrawnText> texts; // its controls' fonts and texts at that size
        int textBoxes = 0;
        std::vector<TextPicture::Order> pictures; // the pictures its large texts will be drawn from
    };
    static Design designOf(ScreenId id, QSize size);
    // The screen that carries a design name ("Form1".."Form6"), if any does.
    static std::optional<ScreenId> identityOf(const QString &designName);
    static QString designNameOf(ScreenId id);

    // The screens "Навчання" makes, in the order it makes them: the first
    // reference to a screen makes it, so this is the order they come into being.
    static constexpr std::array kLearningOrder = {ScreenId::Results, ScreenId::Test, ScreenId::Crossword,
                                                  ScreenId::Problems, ScreenId::Matching};

    bool made(ScreenId id) const { return screens_.at(std::size_t(id)) != nullptr; }
    bool exists(const QString &screenName) const { return created_.contains(screenName); }
    QStringList creationOrder() const { return created_; }

    // Brings a screen in front of the others, in the state it was left,
    // creating it first if it is not there yet.
    void show(ScreenId id);
    void show(DesignScreen &screen);
    // Ends the program at once: nothing is asked and nothing is saved.
    void endProgram();

signals:
    void programEnded();
    // A screen has just been made (loaded, its design timers running).
    void screenMade(ScreenId id, LessonScreen &screen);

private:
    // What the mode chosen on the start screen does to the other screens.
    void applyStudyMode(StudyMode mode);

    Module1 results_;
    ScreenStack *window_;
    QStringList created_;
    std::vector<LessonScreen *> screens_; // by ScreenId, null until made
};

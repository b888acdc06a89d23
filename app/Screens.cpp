#include "app/Screens.h"

#include "app/Form1.h"
#include "content/CourseText.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"
#include "ui/DesignFont.h"
#include "ui/ScreenStack.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
struct ScreenEntry {
    ScreenId id;
    const char *designName;
    // The screen on a results store; the start screen keeps no results.
    LessonScreen *(*make)(Module1 &store);
};

// An exercise screen, given its record in the results store.
template <class Exercise, TaskResult Module1::*record> LessonScreen *exercise(Module1 &store)
{
    auto *screen = new Exercise(store.*record);
    screen->keepItemsIn(store.*lesson::answersOf(record));
    return screen;
}

// Every screen of the program, once, in the order of ScreenId.
constexpr ScreenEntry kScreens[] = {
    {ScreenId::Start, "Form1", [](Module1 &) -> LessonScreen * { return new Form1; }},
    {ScreenId::Matching, "Form5", exercise<Form5, &Module1::MatchingResult>},
    {ScreenId::Crossword, "Form3", exercise<Form3, &Module1::CrosswordResult>},
    {ScreenId::Test, "Form2", exercise<Form2, &Module1::TestResult>},
    {ScreenId::Problems, "Form4", exercise<Form4, &Module1::ProblemsResult>},
    {ScreenId::Results, "Form6", [](Module1 &store) -> LessonScreen * { return new Form6(store); }},
};

constexpr bool followsEveryScreen()
{
    if (std::size(kScreens) != kEveryScreen.size())
        return false;
    for (std::size_t i = 0; i < kEveryScreen.size(); ++i)
        if (kScreens[i].id != kEveryScreen[i] || kEveryScreen[i] != ScreenId(i))
            return false;
    return true;
}
static_assert(followsEveryScreen(), "kScreens is indexed by ScreenId and lists every screen once");
static_assert(Screens::kLearningOrder.front() == ScreenId::Results,
              "the results screen takes the mode's name before the other screens are made");

const ScreenEntry &entryOf(ScreenId id)
{
    return kScreens[std::size_t(id)];
}

// A screen, or a copy of one, made once the design's faces are in: Qt keeps
// the first face it finds for a font, so the faces come before any text.
LessonScreen *makeScreen(ScreenId id, Module1 &store)
{
    [[maybe_unused]] static const bool facesIn = (font::installSubstitutes(), true);
    return entryOf(id).make(store);
}
} // namespace

Screens::Screens() : window_(new ScreenStack), screens_(std::size(kScreens), nullptr)
{
    window_->setWindowIcon(course::programIcon());
    window_->setProgramTitle(course::programTitle());
}

Screens::~Screens()
{
    // The members are destroyed after this body, so results_ still exists while the window is
    // being torn down.
    delete window_;
}

LessonScreen &Screens::screen(ScreenId id)
{
    LessonScreen *&slot = screens_.at(std::size_t(id));
    if (!slot) {
        slot = makeScreen(id, results_);
        slot->setObjectName(designNameOf(id));
        if (id == ScreenId::Start)
            connect(static_cast<Form1 *>(slot), &Form1::modeChosen, this, &Screens::applyStudyMode);
        connect(slot, &LessonScreen::showRequested, this, qOverload<ScreenId>(&Screens::show));
        connect(slot, &LessonScreen::endRequested, this, &Screens::endProgram);
        window_->add(slot);
        created_.append(slot->objectName());
        slot->load();
        slot->fitFontsToTexts();
        slot->startDesignTimers();
        emit screenMade(id, *slot);
    }
    return *slot;
}

Screens::Design Screens::designOf(ScreenId id, QSize size)
{
    if (id == ScreenId::Start)
        return {};
    Module1 scratch;
    const std::unique_ptr<LessonScreen> sketch(makeScreen(id, scratch));
    sketch->load();
    std::vector<TextPicture::Order> pictures = ahead::layOutTextsAt(*sketch, size);
    return {ahead::drawnTexts(*sketch), ahead::textBoxCount(*sketch), std::move(pictures)};
}

std::optional<ScreenId> Screens::identityOf(const QString &designName)
{
    // The match is exact and case-sensitive: "Form5" gives Matching, while "form5" or "Form7"
    // gives nothing.
    const auto it = std::find_if(std::begin(kScreens), std::end(kScreens),
                                 [&](const ScreenEntry &e) { return designName == QLatin1String(e.designName); });
    if (it == std::end(kScreens))
        return std::nullopt;
    return it->id;
}

QString Screens::designNameOf(ScreenId id)
{
    return QString::fromLatin1(entryOf(id).designName);
}

void Screens::applyStudyMode(StudyMode mode)
{
    const QString name = studyModeName(mode);
    if (mode == StudyMode::Testing) {
        // Only the results screen takes part in testing mode, and so only it is made here.
        LessonScreen &results = screen(ScreenId::Results);
        results.withholdNotes();
        results.showStudyMode(name);
        return;
    }
    screen(ScreenId::Results).showStudyMode(name);
    for (const ScreenId id : kLearningOrder)
        screen(id).offerNotes();
}

void Screens::show(ScreenId id)
{
    show(screen(id));
}

void Screens::show(DesignScreen &screen)
{
    window_->bringToFront(&screen);
}

void Screens::endProgram()
{
    // Hidden first, so the window is gone before any listener reacts to the end of the program.
    window_->hide();
    emit programEnded();
}

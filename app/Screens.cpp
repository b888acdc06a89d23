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
    LessonScreen *(*make)(Screens &screens);
    // The same screen on a results store of its own; none for the start screen.
    LessonScreen *(*makeOn)(Module1 &store);
};

// An exercise screen, given its record in the results store.
template <class Exercise, TaskResult Module1::*record> LessonScreen *exerciseOn(Module1 &store)
{
    auto *screen = new Exercise(store.*record);
    screen->keepItemsIn(store.*lesson::answersOf(record));
    return screen;
}
template <class Exercise, TaskResult Module1::*record> LessonScreen *exercise(Screens &screens)
{
    return exerciseOn<Exercise, record>(screens.results());
}
LessonScreen *resultsOn(Module1 &store)
{
    return new Form6(store);
}

// Every screen of the program, once, in the order of ScreenId.
constexpr ScreenEntry kScreens[] = {
    {ScreenId::Start, "Form1", [](Screens &s) -> LessonScreen * { return new Form1(s); }, nullptr},
    {ScreenId::Matching, "Form5", exercise<Form5, &Module1::MatchingResult>,
     exerciseOn<Form5, &Module1::MatchingResult>},
    {ScreenId::Crossword, "Form3", exercise<Form3, &Module1::CrosswordResult>,
     exerciseOn<Form3, &Module1::CrosswordResult>},
    {ScreenId::Test, "Form2", exercise<Form2, &Module1::TestResult>, exerciseOn<Form2, &Module1::TestResult>},
    {ScreenId::Problems, "Form4", exercise<Form4, &Module1::ProblemsResult>,
     exerciseOn<Form4, &Module1::ProblemsResult>},
    {ScreenId::Results, "Form6", [](Screens &s) -> LessonScreen * { return resultsOn(s.results()); }, resultsOn},
};

constexpr bool inIdentityOrder()
{
    for (std::size_t i = 0; i < std::size(kScreens); ++i)
        if (kScreens[i].id != ScreenId(i))
            return false;
    return true;
}
static_assert(inIdentityOrder(), "kScreens is indexed by ScreenId");

const ScreenEntry &entryOf(ScreenId id)
{
    return kScreens[std::size_t(id)];
}
} // namespace

Screens::Screens() : window_(new ScreenStack), screens_(std::size(kScreens), nullptr)
{
    font::installSubstitutes();
    window_->setWindowIcon(course::programIcon());
    window_->setProgramTitle(course::programTitle());
}

Screens::~Screens()
{
    delete window_;
}

LessonScreen &Screens::screen(ScreenId id)
{
    LessonScreen *&slot = screens_.at(std::size_t(id));
    if (!slot) {
        const ScreenEntry &entry = entryOf(id);
        slot = entry.make(*this);
        slot->setObjectName(QString::fromLatin1(entry.designName));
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
    const ScreenEntry &entry = entryOf(id);
    if (!entry.makeOn)
        return {};
    Module1 scratch;
    const std::unique_ptr<LessonScreen> sketch(entry.makeOn(scratch));
    sketch->load();
    std::vector<TextPicture::Order> pictures = sketch->layOutTextsAheadAt(size);
    return {sketch->drawnTexts(), sketch->textBoxCount(), std::move(pictures)};
}

std::optional<ScreenId> Screens::identityOf(const QString &designName)
{
    const auto it = std::find_if(std::begin(kScreens), std::end(kScreens),
                                 [&](const ScreenEntry &e) { return designName == QLatin1String(e.designName); });
    if (it == std::end(kScreens))
        return std::nullopt;
    return it->id;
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
    window_->hide();
    emit programEnded();
}

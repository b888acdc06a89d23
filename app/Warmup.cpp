#include "app/Warmup.h"

#include "app/Screens.h"
#include "frame/LessonScreen.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

namespace {
// In the order a pupil first opens them: the start screen's menu comes at the
// end of the animation, the results screen with either mode, and "Завдання 1"
// leads through the exercises in this order.
constexpr ScreenId kReadingOrder[] = {ScreenId::Start,     ScreenId::Results, ScreenId::Matching,
                                      ScreenId::Crossword, ScreenId::Test,    ScreenId::Problems};
constexpr std::size_t kThirdStage = 2;
} // namespace

Warmup::Warmup(Screens &screens)
    : QObject(&screens), screens_(screens), toRead_(std::begin(kReadingOrder), std::end(kReadingOrder))
{
    const LessonScreen &start = screens.screen(ScreenId::Start);
    for (const char *name : {"Timer1", "Timer2", "Timer3", "Timer4"})
        stages_.emplace_back(start.findChild<Timer *>(QLatin1String(name), Qt::FindDirectChildrenOnly));
    for (std::size_t stage = 0; stage < stages_.size(); ++stage) {
        if (stages_[stage] && stage != kThirdStage)
            connect(stages_[stage], &QTimer::timeout, this, &Warmup::afterTick);
    }
}

bool Warmup::animationOver() const
{
    for (const QPointer<Timer> &timer : stages_) {
        if (timer && timer->isEnabled())
            return false;
    }
    return true;
}

void Warmup::afterTick()
{
    // Queued, so that the slice follows the tick's own work instead of delaying it.
    if (done() || sliceQueued_)
        return;
    sliceQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        sliceQueued_ = false;
        const QPointer<Timer> &third = stages_.at(kThirdStage);
        if (third && third->isEnabled())
            return;
        runSlice();
        if (!done() && animationOver())
            afterTick();
    });
}

void Warmup::runSlice()
{
    if (!toRead_.empty()) {
        const ScreenId id = toRead_.front();
        toRead_.erase(toRead_.begin());
        // The start screen is read as it stands, the others while they are not made.
        if (id == ScreenId::Start || !screens_.made(id))
            read(id);
    } else if (!boxesMade_) {
        // Not while screens are still read: their copies would take the boxes.
        int wanted = 0;
        for (const auto &[id, boxes] : boxesWanted_)
            wanted += screens_.made(id) ? 0 : boxes;
        boxes_.fill(wanted);
        boxesMade_ = true;
    } else if (!glyphs_.done()) {
        glyphs_.runSlice(kSliceMs);
    } else {
        makePictures(kSliceMs);
    }
    if (done() && !finished_) {
        finished_ = true;
        emit finished();
    }
}

void Warmup::read(ScreenId id)
{
    // A full-screen window may not have reached the size of its screen yet.
    const ScreenStack &window = screens_.window();
    const QScreen *display = window.screen();
    const bool full = window.isFullScreen() && display;
    const QSize size = full ? display->size() : window.size();
    if (id == ScreenId::Start) {
        // The start screen is there already: what its menu will show, as it stands.
        const DesignScreen &start = screens_.screen(id);
        if (start.size() != size)
            return;
        for (DesignScreen::PictureToCome &picture : start.picturesToCome()) {
            pictures_.push_back({std::move(picture.picture), [control = picture.control] {
                                     return control && (control->isHidden() || !control->isEnabled());
                                 }});
        }
        return;
    }
    Screens::Design design = Screens::designOf(id, size);
    for (const DesignScreen::DrawnText &drawn : design.texts)
        glyphs_.add(drawn.font, drawn.text);
    boxesWanted_.emplace_back(id, design.textBoxes);
    for (TextPicture::Order &picture : design.pictures)
        pictures_.push_back({std::move(picture), [this, id] { return !screens_.made(id); }});
}

void Warmup::makePictures(double budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        // A control shown meanwhile draws its own.
        if (const Picture &picture = pictures_.front(); picture.toCome())
            TextPicture::makeAhead(picture.order);
        pictures_.pop_front();
    } while (!pictures_.empty() && double(clock.nsecsElapsed()) / 1e6 < budgetMs);
}

#include "app/Warmup.h"

#include "app/Form1.h"
#include "app/Screens.h"
#include "frame/LessonScreen.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

Warmup::Warmup(Screens &screens) : QObject(&screens), screens_(screens)
{
    // The start screen's menu comes at the end of the animation, then the
    // screens in the order "Навчання" makes them: the results screen, which
    // either mode makes, first.
    toRead_.push_back(ScreenId::Start);
    toRead_.insert(toRead_.end(), Screens::kLearningOrder.begin(), Screens::kLearningOrder.end());
    const auto &start = static_cast<const Form1 &>(screens.screen(ScreenId::Start));
    for (Timer *stage : start.openingStages()) {
        stages_.emplace_back(stage);
        if (hasRoom(*stage))
            connect(stage, &QTimer::timeout, this, &Warmup::afterTick);
    }
}

bool Warmup::hasRoom(const Timer &stage)
{
    return stage.interval() >= kRoomMs;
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
        for (const QPointer<Timer> &stage : stages_) {
            if (stage && stage->isEnabled() && !hasRoom(*stage))
                return;
        }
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
        for (ahead::PictureToCome &picture : ahead::picturesToCome(start)) {
            pictures_.push_back({std::move(picture.picture), [control = picture.control] {
                                     return control && (control->isHidden() || !control->isEnabled());
                                 }});
        }
        return;
    }
    Screens::Design design = Screens::designOf(id, size);
    for (const ahead::DrawnText &drawn : design.texts)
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

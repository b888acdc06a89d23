#include "ui/ScreenAhead.h"

#include "ui/DesignScreen.h"
#include "ui/ShownText.h"
#include "ui/TextAhead.h"

#include <QLineEdit>

#include <algorithm>

namespace ahead {

std::vector<DrawnText> drawnTexts(const DesignScreen &screen)
{
    std::vector<DrawnText> texts;
    for (const bool hidden : {false, true}) {
        for (const DesignScreen::Placement &p : screen.placements()) {
            if (p.widget && p.hasFont && p.widget->isHidden() == hidden)
                texts.push_back({screen.fontOf(p), ui::shownText(p.widget)});
        }
    }
    return texts;
}

int textBoxCount(const DesignScreen &screen)
{
    const std::vector<DesignScreen::Placement> &placed = screen.placements();
    return int(std::count_if(placed.begin(), placed.end(), [](const DesignScreen::Placement &p) {
        return qobject_cast<const QLineEdit *>(p.widget.data()) != nullptr;
    }));
}

std::vector<TextPicture::Order> layOutTextsAt(DesignScreen &screen, QSize size)
{
    screen.takeSize(size);
    std::vector<TextPicture::Order> pictures;
    for (const DesignScreen::Placement &p : screen.placements()) {
        const auto *control = dynamic_cast<const TextAhead *>(p.widget.data());
        if (!control || p.widget->isHidden())
            continue;
        control->layOutTextAhead();
        if (std::optional<TextPicture::Order> picture = control->pictureAhead())
            pictures.push_back(std::move(*picture));
    }
    return pictures;
}

std::vector<PictureToCome> picturesToCome(const DesignScreen &screen)
{
    std::vector<PictureToCome> pictures;
    for (const DesignScreen::Placement &p : screen.placements()) {
        const auto *control = dynamic_cast<const TextAhead *>(p.widget.data());
        if (!control || (!p.widget->isHidden() && p.widget->isEnabled()))
            continue;
        if (std::optional<TextPicture::Order> picture = control->pictureAhead())
            pictures.push_back({p.widget, std::move(*picture)});
    }
    return pictures;
}

} // namespace ahead

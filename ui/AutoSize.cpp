#include "ui/AutoSize.h"

#include "ui/DesignScreen.h"

#include <QLabel>

#include <cmath>

namespace ui {

void fitWidthToCaption(DesignScreen &screen, QLabel *label)
{
    // The font is rounded to whole pixels at every scale: measure it as shown,
    // then carry the width back into twips.
    const int pixels = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    TwipRect r = screen.designRect(label);
    r.width = int(std::ceil(pixels * kTwipsPerPixel / screen.scale()));
    screen.setDesignRect(label, r);
}

} // namespace ui

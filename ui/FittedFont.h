#pragma once

#include "ui/DesignFont.h"

#include <QFont>
#include <QSizeF>
#include <QString>

namespace font {

// The font in which a text that wraps in a box scaled from the design breaks
// at the design's words. Qt draws fonts at whole pixel sizes only, so a font
// scaled by the screen's factor is rounded and its text comes out relatively
// wider or narrower than its box: lines would break at other words than at
// 1024×768, and the last could fall out of the box. Of the whole-pixel sizes
// next to the exact one, the rounded first, and then of those sizes stretched
// by a per cent or two to the exact width, the first that breaks the text as
// in the design (`designArea`, at scale 1) and takes no more of `area` than the
// design takes of its own; the rounded size when none does. Text large enough
// to be drawn from a picture keeps the rounded size. `flags` are those of
// KeptText::draw.
QFont fitted(const DesignFont &font, double scale, const QString &text, int flags, QSizeF designArea, QSizeF area);

} // namespace font

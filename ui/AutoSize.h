#pragma once

class DesignScreen;
class QLabel;

namespace ui {

// A label that sizes itself to its caption: its left edge stays where the
// design put it and its width becomes that of the caption in its font.
void fitWidthToCaption(DesignScreen &screen, QLabel *label);

} // namespace ui

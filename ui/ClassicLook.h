#pragma once

namespace ui {

// The look the screens were designed in: square sunken text boxes and
// bevelled buttons painted in their face colour (Qt's "Windows" style).
void applyClassicLook();

} // namespace ui

#pragma once

#include <QBackingStore>

class QPaintDevice;
class QPainter;

namespace ui {

// Whether a widget in its paintEvent paints into its window's own buffer, not
// into a grab or a render, from what the widget tells of itself: its
// backingStore(), redirected(nullptr) and sharedPainter().
inline bool paintsIntoWindow(QBackingStore *store, const QPaintDevice *target, const QPainter *shared)
{
    return store && !shared && target == store->paintDevice();
}

} // namespace ui

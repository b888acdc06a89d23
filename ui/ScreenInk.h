#pragma once

#include <QColor>
#include <QObject>
#include <QRegion>

class QWidget;

// Where a screen, as the window last showed it, may show anything but its
// plain background colour.
//
// Bringing a screen to the front repaints the whole window, and at 3840x2160
// filling the background is a good part of that. Where the screen behind
// showed nothing but the background colour that the new one shares, the
// window already holds the right pixels, and the new screen need not fill
// them again. The screen behind tells which those are: all but the places
// where its controls have stood since it was last drawn there, and what it
// drew itself.
//
// Controls are followed as they are shown, moved and resized; the record of a
// place is cleared only when the screen is drawn into its window again there.
class ScreenInk : public QObject
{
public:
    explicit ScreenInk(QWidget &screen);

    // The screen has just been drawn into its window over `area`, in its
    // background colour but for its visible controls and for `own`, which it
    // drew itself.
    void drawnInWindow(const QRegion &area, const QRegion &own);
    // What of the screen the window shows as nothing but `background`: what
    // it has drawn there in that colour since the screen was last shown,
    // resized or recoloured, and no control has covered since.
    QRegion plain(const QColor &background) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forget();
    void follow(QObject *child);

    QWidget &screen_;
    QRegion inked_;
    QRegion undrawn_; // not yet drawn into the window since shown, resized or recoloured
    QColor colour_;
};

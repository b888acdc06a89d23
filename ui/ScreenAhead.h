#pragma once

#include "ui/TextPicture.h"

#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>

#include <vector>

class DesignScreen;
class QWidget;

// What a screen will draw, read off its placements for the warm-up: its fonts
// and texts, its text boxes and the pictures of its large texts.
namespace ahead {

// The font a control draws in at the screen's present size, and its text.
struct DrawnText {
    QFont font;
    QString text;
};
// What the screen draws as its controls stand, then what its hidden controls
// would draw once shown (a mode or a button may show them): the fonts and
// texts of its next showings, each part in design order.
std::vector<DrawnText> drawnTexts(const DesignScreen &screen);
// How many text boxes the screen has made (addTextBox), shown or not.
int textBoxCount(const DesignScreen &screen);
// Gives the screen the size of a window of `size` and lays out ahead the texts
// it would draw there (TextAhead), for a copy of the screen that is never
// shown; returns the pictures its texts would be drawn from, to be made ahead.
std::vector<TextPicture::Order> layOutTextsAt(DesignScreen &screen, QSize size);

// A picture that a control hidden or disabled now will draw its text from.
struct PictureToCome {
    QPointer<QWidget> control;
    TextPicture::Order picture;
};
// The pictures that the controls hidden or disabled now will draw their texts
// from once shown and enabled (TextAhead), at the screen's present size.
std::vector<PictureToCome> picturesToCome(const DesignScreen &screen);

} // namespace ahead

#pragma once

#include <QString>

class QWidget;

// A widget whose showing screen readers speak as news, as they do a
// notification: what appears on a screen away from the focus is heard too.
namespace ui {

// Makes `widget` such a notice; what is spoken is its accessible name.
void makeLiveNotice(QWidget *widget);

// Says `text` through the notice now: the notice takes it as its name (and as
// its text, when it is a label) and is shown again, so that even the same
// words said twice are heard twice.
void announce(QWidget *notice, const QString &text);

} // namespace ui

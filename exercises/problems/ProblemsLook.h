#pragma once

#include "ui/DesignScreen.h"

#include <QLineEdit>

namespace problems {

// A box of the problems screen, for an answer or for the calculator: red bold
// text on the system's window colour.
inline QLineEdit *addRedBox(DesignScreen &screen, const char *name, TwipRect r,
                            Qt::Alignment align = Qt::AlignLeft)
{
    QLineEdit *box = screen.addTextBox(name, r, font::timesBold(15.75));
    vb::setTextColour(box, vb::Red);
    vb::setBackColour(box, vb::WindowBackground);
    box->setAlignment(align | Qt::AlignVCenter);
    return box;
}

} // namespace problems

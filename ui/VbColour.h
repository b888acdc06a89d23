#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

// Colours are written as the design gives them, &H00BBGGRR& (blue in the high
// byte, red in the low byte). Values with the high byte 0x80 name system colours.
using VbColour = quint32;

namespace vb {
constexpr VbColour Black = 0x00000000;
constexpr VbColour Red = 0x000000FF;
constexpr VbColour Green = 0x0000FF00;
constexpr VbColour Blue = 0x00FF0000;
constexpr VbColour Yellow = 0x0000FFFF;
constexpr VbColour White = 0x00FFFFFF;
constexpr VbColour DarkGreen = 0x00008000;
constexpr VbColour PaleGreen = 0x0080FF80;
constexpr VbColour GrayText = 0x00808080;

constexpr VbColour WindowBackground = 0x80000005;
constexpr VbColour WindowText = 0x80000008;
constexpr VbColour HighlightText = 0x8000000E;

constexpr bool isSystem(VbColour c)
{
    return (c & 0xFF000000u) == 0x80000000u;
}

// The colour a value stands for; system colours come from the application palette.
QColor toQColor(VbColour c);
// The design value of a colour, never a system one (for reading back what a control shows).
VbColour fromQColor(const QColor &c);

// Text colour of a label, text box, list or button.
void setTextColour(QWidget *w, VbColour c);
VbColour textColour(const QWidget *w);
// Opaque background (a label's BackColor, a text box's or a button's face).
void setBackColour(QWidget *w, VbColour c);
VbColour backColour(const QWidget *w);
// A standard control in the system's own face and text colours, in place of the
// screen's green that a child would otherwise inherit.
void useSystemColours(QWidget *w);
} // namespace vb

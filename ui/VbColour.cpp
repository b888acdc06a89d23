/*
 * Converts between 0x00BBGGRR design values and Qt colours and applies them through widget
 * palettes. The setters fill several roles at once, so one call suits labels, buttons and text
 * boxes; the getters pick one of those roles by widget type. System values are resolved when set,
 * so reading back gives plain RGB.
 */
#include "ui/VbColour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace vb {

QColor toQColor(VbColour c)
{
    if (isSystem(c)) {
        const QPalette pal = QApplication::palette();
        switch (c) {
        case WindowBackground:
            return pal.color(QPalette::Base);
        case WindowText:
            return pal.color(QPalette::Text);
        case HighlightText:
            return pal.color(QPalette::HighlightedText);
        default:
            return pal.color(QPalette::WindowText);
        }
    }
    // Red is the low byte: 0x0000FFFF gives red 255, green 255, blue 0. A non-system high byte is
    // ignored.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

VbColour fromQColor(const QColor &c)
{
    // Alpha is dropped and the high byte stays zero, so the result never tests as a system value.
    return VbColour(c.red()) | (VbColour(c.green()) << 8) | (VbColour(c.blue()) << 16);
}

void setTextColour(QWidget *w, VbColour c)
{
    QPalette pal = w->palette();
    const QColor colour = toQColor(c);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, colour);
        pal.setColor(group, QPalette::Text, colour);
        pal.setColor(group, QPalette::ButtonText, colour);
    }
    // Read-only text boxes keep their colour when disabled by nothing but the design.
    pal.setColor(QPalette::Disabled, QPalette::Text, colour);
    // ButtonText is left out, so a disabled button keeps its existing disabled colour.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    w->setPalette(pal);
}

VbColour textColour(const QWidget *w)
{
    const auto role = qobject_cast<const QLabel *>(w) ? QPalette::WindowText
        : qobject_cast<const QAbstractButton *>(w)    ? QPalette::ButtonText
                                                      : QPalette::Text;
    // Reads the Active group, so disabling the widget does not change the answer.
    return fromQColor(w->palette().color(QPalette::Active, role));
}

void setBackColour(QWidget *w, VbColour c)
{
    QPalette pal = w->palette();
    const QColor colour = toQColor(c);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, colour);
        pal.setColor(group, QPalette::Base, colour);
        pal.setColor(group, QPalette::Button, colour);
    }
    w->setPalette(pal);
    // A plain label paints no background of its own unless told to fill it.
    if (qobject_cast<QLabel *>(w))
        w->setAutoFillBackground(true);
}

VbColour backColour(const QWidget *w)
{
    const auto role = qobject_cast<const QLabel *>(w) ? QPalette::Window
        : qobject_cast<const QAbstractButton *>(w)    ? QPalette::Button
                                                      : QPalette::Base;
    return fromQColor(w->palette().color(QPalette::Active, role));
}

void useSystemColours(QWidget *w)
{
    const QPalette system = QApplication::palette();
    QPalette pal = w->palette();
    // Base and Text stay as they were, so a text box keeps its own colours.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
            pal.setColor(group, role, system.color(group, role));
    w->setPalette(pal);
}

} // namespace vb

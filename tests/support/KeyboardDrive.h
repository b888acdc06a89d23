#pragma once

#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

// The keyboard as the pupil uses it: every key goes to the control that has the focus.

// The control with the keyboard focus, or null.
QWidget *focused();
// Presses Tab until the named control of `screen` has the focus; false when a
// whole round of the Tab chain never reaches it.
bool tabTo(QWidget *screen, const QString &name);
// A press and release of one key on the focused control.
void pressKey(Qt::Key key);
// Types text into the focused control one character at a time, Cyrillic included.
void typeText(const QString &text);
// Types text key by key into one control, whether or not it has the focus.
void typeKeys(QWidget *w, const QString &text);

// The mouse and the keyboard together: clicks into the box, waits for it to take
// the focus (once the window is active) and types the text key by key.
void typeInto(QLineEdit *box, const QString &text);
// The same into the named box of `screen`, checking that the box then holds the text.
void typeInto(QWidget *screen, const QString &box, const QString &text);
// The journal's prompt on the start screen: the pupil's name and class typed, then accepted.
void namePupil(QWidget *menu, const QString &name, const QString &className);
// The keyboard alone: Tab to the named box, type the text, check the box holds it.
void tabAndTypeInto(QWidget *screen, const QString &box, const QString &text);

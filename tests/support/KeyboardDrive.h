#pragma once

#include <QString>
#include <Qt>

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

#pragma once

#include <memory>

class QApplication;
class Screens;

// What main() does with the application object: Qt's own texts in Ukrainian,
// the teacher's view or the command line's answer in place of a lesson, one
// lesson a session, then the lesson until "Вихід". The benchmark's first frame
// starts the program through the same call, so that it times the whole start.
int runProgram(QApplication &app);

// The lesson itself: the classic look, the screens of the run with the start
// screen shown full-screen, and the end of the event loop when "Вихід" is
// pressed. Tests and the benchmark's driver start a lesson through it.
std::unique_ptr<Screens> startProgram(QApplication &app);

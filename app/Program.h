#pragma once

#include <memory>

class QApplication;
class Screens;

// Everything main() does once the application object exists: the classic look,
// the screens of the run with the start screen shown full-screen, and the end of
// the event loop when "Вихід" is pressed. The benchmark starts the program
// through the same call, so that what it times is the program's own start.
std::unique_ptr<Screens> startProgram(QApplication &app);

#pragma once

#include <QString>

#include <optional>

class QApplication;
class Screens;

namespace journal {

// Turns the journal on for a run when `folder` is not empty: the start screen
// asks for the pupil, every screen shows who it is, and "Результат" leaves the
// record. With an empty folder nothing is added and nothing is written.
void attach(Screens &screens, const QString &folder, const QString &spool);

// The journal folder for the lesson: --journal DIR, else the system-wide setting.
QString lessonFolder(const QApplication &app);

// The command line asks for something other than the lesson (the teacher's
// view, the usage text or a malformed option): runs it and gives its exit code.
std::optional<int> runInsteadOfLesson(QApplication &app);

} // namespace journal

#pragma once

#include <QString>

namespace journal {

enum class Reply {
    Help,  // the answer asked for: standard output
    Fault, // what is wrong with the command line: standard error
};

// Says `text` where the person who typed the command line reads it. On Linux
// that is standard output or error. A Windows program of the GUI subsystem has
// no console: there the text goes to a standard handle it was given (a file or
// a pipe), else to the console of the program that started it, else into a
// message box.
void replyOnCommandLine(const QString &text, Reply kind);

} // namespace journal

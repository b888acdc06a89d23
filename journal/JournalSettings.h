#pragma once

#include <QString>
#include <QStringList>

// How the journal is turned on, and what the command line asks the program to be.
namespace journal {

// The system-wide setting a school sets once for a room: on Debian the key
// Folder in the group [Journal] of /etc/xdg/economics-lesson/economics.conf, on
// Windows the value Folder under HKEY_LOCAL_MACHINE\Software\economics-lesson\economics\Journal.
inline constexpr char kSettingsOrganisation[] = "economics-lesson";
inline constexpr char kSettingsApplication[] = "economics";
inline constexpr char kSettingsKey[] = "Journal/Folder";

// The folder from the system-wide setting; empty when none is set. Only reads.
QString configuredFolder();

struct Launch {
    enum class Kind {
        Lesson, // the lesson; with the journal on when `folder` is not empty
        View,   // the teacher's view of `folder`
        Help,   // print `message` and end
        Fault,  // a malformed command line: print `message` and end with an error
    };
    Kind kind = Kind::Lesson;
    QString folder;
    QString message;
};

// --journal DIR (or --journal=DIR) over the system-wide setting `configured`;
// --journal-view [DIR], by default the configured folder; --help. Other
// arguments are left alone, as the program has always left them.
Launch launchOf(const QStringList &arguments, const QString &configured);

} // namespace journal

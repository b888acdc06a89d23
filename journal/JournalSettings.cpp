/*
 * Decides from the command line and the machine-wide setting what the program starts as and which
 * folder it uses. configuredFolder reads the setting; launchOf is handed its value and touches
 * neither settings nor disk, so its answer depends on its arguments alone. Help, the view and a
 * missing folder return at once, so the first of these on the line wins, while a valid --journal
 * only changes the launch and lets the scan go on.
 */
#include "journal/JournalSettings.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kJournal = QStringLiteral("--journal");
const QString kView = QStringLiteral("--journal-view");

QString usage()
{
    return QStringLiteral("Usage: economics [--journal DIR]\n"
                          "       economics --journal-view [DIR]\n"
                          "  --journal DIR         keep each run's results in the folder DIR\n"
                          "  --journal-view [DIR]  show the results kept in DIR (by default the folder\n"
                          "                        of the system-wide setting)\n");
}
} // namespace

namespace journal {

QString configuredFolder()
{
    const QSettings settings(QSettings::SystemScope, QString::fromLatin1(kSettingsOrganisation),
                             QString::fromLatin1(kSettingsApplication));
    return settings.value(QString::fromLatin1(kSettingsKey)).toString().trimmed();
}

Launch launchOf(const QStringList &arguments, const QString &configured)
{
    // The configured folder is the starting value; each --journal replaces it, so the last one
    // given counts.
    Launch launch{Launch::Kind::Lesson, configured, {}};
    const auto needsFolder = [](const QString &option) {
        return Launch{Launch::Kind::Fault, {}, option + QStringLiteral(" needs a folder\n") + usage()};
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A next word that begins with '-' is taken for an option, so a path beginning with '-'
        // has to be given in the form --journal=DIR.
        const bool hasNext = i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'));
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return {Launch::Kind::Help, {}, usage()};
        if (arg == kView || arg.startsWith(kView + QLatin1Char('='))) {
            // Without a folder of its own the view opens the room's, from the system-wide setting.
            QString folder = arg == kView ? (hasNext ? arguments.at(i + 1) : configured)
                                          : arg.mid(kView.size() + 1);
            if (arg != kView && folder.isEmpty())
                return needsFolder(kView);
            return {Launch::Kind::View, QDir::fromNativeSeparators(folder), {}};
        }
        if (arg == kJournal) {
            if (!hasNext || arguments.at(i + 1).isEmpty())
                return needsFolder(kJournal);
            // Stepping over the folder keeps the loop from reading it as an argument of its own.
            launch.folder = arguments.at(++i);
        } else if (arg.startsWith(kJournal + QLatin1Char('='))) {
            launch.folder = arg.mid(kJournal.size() + 1);
            if (launch.folder.isEmpty())
                return needsFolder(kJournal);
        }
    }
    launch.folder = QDir::fromNativeSeparators(launch.folder);
    return launch;
}

} // namespace journal

#include "journal/JournalSettings.h"

#include <QDir>
#include <QSettings>

namespace {
const QString kJournal = QStringLiteral("--journal");
const QString kView = QStringLiteral("--journal-view");

QString usage()
{
    return QStringLiteral("Usage: economics [--journal DIR]\n"
                          "       economics --journal-view DIR\n"
                          "  --journal DIR       keep each run's results in the folder DIR\n"
                          "  --journal-view DIR  show the results kept in the folder DIR\n");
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
    Launch launch;
    launch.folder = configured;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        for (const QString &option : {kJournal, kView}) {
            QString value;
            if (arg == option) {
                if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                    return {Launch::Kind::Fault, {}, option + QStringLiteral(" needs a folder\n") + usage()};
                value = arguments.at(++i);
            } else if (arg.startsWith(option + QLatin1Char('='))) {
                value = arg.mid(option.size() + 1);
                if (value.isEmpty())
                    return {Launch::Kind::Fault, {}, option + QStringLiteral(" needs a folder\n") + usage()};
            } else {
                continue;
            }
            launch.kind = option == kView ? Launch::Kind::View : launch.kind;
            launch.folder = QDir::fromNativeSeparators(value);
            if (launch.kind == Launch::Kind::View)
                return launch;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return {Launch::Kind::Help, {}, usage()};
    }
    launch.folder = QDir::fromNativeSeparators(launch.folder);
    return launch;
}

} // namespace journal

#include "journal/JournalSettings.h"

#include <QDir>
#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
const QString kJournal = QStringLiteral("--journal");
const QString kView = QStringLiteral("--journal-view");

QString usage()
{
    return QStringLiteral("Використання:\n"
                          "  economics [--journal ТЕКА]\n"
                          "  economics --journal-view [ТЕКА]\n"
                          "\n"
                          "--journal ТЕКА — записувати результати кожного уроку в теку ТЕКА.\n"
                          "--journal-view [ТЕКА] — показати результати, записані в теці ТЕКА "
                          "(без неї — у теці з налаштувань комп’ютера).\n"
                          "--help, /? — показати цю довідку.\n");
}
} // namespace

namespace journal {

#ifdef Q_OS_WIN
// QSettings opens its registry key for writing where it may, and so creates an
// empty key under HKEY_LOCAL_MACHINE that outlives every uninstall: the value
// is read here with read access only.
QString configuredFolder()
{
    const std::wstring key = QStringLiteral("Software\\%1\\%2\\%3")
                                 .arg(QLatin1String(kSettingsOrganisation), QLatin1String(kSettingsApplication),
                                      QString::fromLatin1(kSettingsKey).section(QLatin1Char('/'), 0, 0))
                                 .toStdWString();
    const std::wstring name = QString::fromLatin1(kSettingsKey).section(QLatin1Char('/'), 1).toStdWString();
    constexpr DWORD kFlags = RRF_RT_REG_SZ;
    DWORD bytes = 0;
    LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), kFlags, nullptr, nullptr, &bytes);
    if (status == ERROR_FILE_NOT_FOUND)
        return {};
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    if (status == ERROR_SUCCESS) {
        bytes = DWORD(value.size() * sizeof(wchar_t));
        status = RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), kFlags, nullptr, value.data(),
                              &bytes);
    }
    if (status != ERROR_SUCCESS) {
        qWarning("The journal's setting in the registry cannot be read (error %ld): the journal stays off",
                 long(status));
        return {};
    }
    value.resize(wcsnlen(value.c_str(), value.size()));
    return QString::fromStdWString(value).trimmed();
}
#else
QString configuredFolder()
{
    const QSettings settings(QSettings::SystemScope, QString::fromLatin1(kSettingsOrganisation),
                             QString::fromLatin1(kSettingsApplication));
    return settings.value(QString::fromLatin1(kSettingsKey)).toString().trimmed();
}
#endif

Launch launchOf(const QStringList &arguments, const QString &configured)
{
    Launch launch{Launch::Kind::Lesson, configured, {}};
    const auto needsFolder = [](const QString &option) {
        return Launch{Launch::Kind::Fault,
                      {},
                      QStringLiteral("Після %1 потрібно вказати теку журналу.\n\n").arg(option) + usage()};
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const bool hasNext = i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'));
        // "/?" is how Windows asks a program for its help.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h") || arg == QLatin1String("/?"))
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

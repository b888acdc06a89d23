#include "journal/JournalSettings.h"

#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class JournalSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void readingLeavesTheRegistryAlone();
};

void JournalSettingsTest::readingLeavesTheRegistryAlone()
{
#ifndef Q_OS_WIN
    QSKIP("Only on Windows is the school's setting a registry value");
#else
    // Where no school has set the journal, reading the setting finds nothing and
    // makes nothing: an empty key would outlive every uninstall.
    const wchar_t *program = L"Software\\economics-lesson\\economics";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, program, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        QSKIP("This machine has the program's key already");
    }
    QCOMPARE(journal::configuredFolder(), QString());
    QCOMPARE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, program, 0, KEY_READ, &key), LSTATUS(ERROR_FILE_NOT_FOUND));
#endif
}

QTEST_GUILESS_MAIN(JournalSettingsTest)
#include "tst_journal_settings.moc"

# shellcheck shell=bash
# Sourced by scripts/windows-package.sh: the MSI's texts in Ukrainian and what wixl
# 0.101 cannot write itself.
#
# wixl writes its tables in code page 0, which has no Cyrillic letters, and
# crashes on a non-ASCII message: the MSI is given the Cyrillic code page, and
# then every name and message a person reads is written in (Windows-1251, so
# the apostrophe is the typographic one and no arrow appears). Shortcut names
# carry a short 8.3 name first, as Windows Installer wants.

msi_in_ukrainian() { # MSI WORK_DIR TITLE JOURNAL_TITLE
    local msi="$1" work="$2" title="$3" journal_title="$4" suminfo subject author uuid
    local lesson_comment="Урок шкільного курсу економіки"
    local journal_comment="Для вчителя: результати уроку економіки, збережені комп’ютерами класу"
    local downgrade="На цьому комп’ютері вже встановлено новішу версію програми «$title». Щоб установити цю версію, спершу видаліть новішу."
    local setup_installed="Програму «$title» на цьому комп’ютері вже встановлено програмою встановлення (setup.exe). Обидва способи встановлення разом не працюють: оновіть програму новішою програмою встановлення або спершу видаліть її в розділі «Програми» параметрів Windows."
    printf '\n\n1251\t_ForceCodepage\n' >"$work/_ForceCodepage.idt"
    msibuild "$msi" -i "$work/_ForceCodepage.idt" \
        -q "UPDATE Property SET Value='$title' WHERE Property='ProductName'" \
        -q "UPDATE Shortcut SET Name='LESSON|$title', Description='$lesson_comment' WHERE Shortcut='StartMenuShortcut'" \
        -q "UPDATE Shortcut SET Name='LESSON|$title', Description='$lesson_comment' WHERE Shortcut='DesktopShortcut'" \
        -q "UPDATE Shortcut SET Name='JOURNAL|$journal_title', Description='$journal_comment' WHERE Shortcut='JournalShortcut'" \
        -q "UPDATE LaunchCondition SET Description='$downgrade' WHERE Condition='NOT WIX_DOWNGRADE_DETECTED'" \
        -q "UPDATE LaunchCondition SET Description='$setup_installed' WHERE Condition='Installed OR NOT SETUP_PROGRAM_INSTALLED'" \
        -q "UPDATE Component SET Condition='DESKTOP_SHORTCUT AND DESKTOP_SHORTCUT <> \"0\"' WHERE Component='DesktopShortcut'" \
        -q "UPDATE CustomAction SET Type=51 WHERE Action='SetInstallLocation'"
    # The summary's language, which wixl leaves at English whatever Languages says.
    suminfo="$(msiinfo suminfo "$msi")"
    subject="$(sed -n 's/^Subject: //p' <<<"$suminfo")"
    author="$(sed -n 's/^Author: //p' <<<"$suminfo")"
    uuid="$(sed -n 's/^Revision number (UUID): //p' <<<"$suminfo")"
    msibuild "$msi" -s "$subject" "$author" "x64;1058" "$uuid"

    # What was written is read back: a text that did not take is a failure here.
    local shortcuts conditions components
    shortcuts="$(msiinfo export "$msi" Shortcut)"
    conditions="$(msiinfo export "$msi" LaunchCondition)"
    components="$(msiinfo export "$msi" Component)"
    for t in "LESSON|$title"$'\t'"StartMenuShortcut" "JOURNAL|$journal_title" "$journal_comment" "$lesson_comment"; do
        grep -qF "$t" <<<"$shortcuts" || { echo "windows: the MSI's shortcuts lack $t" >&2; return 1; }
    done
    for t in "$downgrade" "$setup_installed"; do
        grep -qF "$t" <<<"$conditions" || { echo "windows: the MSI lacks the message $t" >&2; return 1; }
    done
    grep -q '^DesktopShortcut.*DESKTOP_SHORTCUT <> "0"' <<<"$components" ||
        { echo "windows: the MSI's desktop shortcut has no condition" >&2; return 1; }
    msiinfo suminfo "$msi" | grep -qx 'Template: x64;1058' ||
        { echo "windows: the MSI's summary is not in Ukrainian" >&2; return 1; }
}

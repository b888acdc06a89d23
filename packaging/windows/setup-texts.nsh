; Every text the set-up program and its uninstaller show, in our own words:
; NSIS's stock Ukrainian has misspellings and cannot decline the program's
; name, so the name stands in quotes after a noun that takes the case.
; Included by setup.nsi after its languages, with TITLE and JOURNAL_TITLE defined.

; The title bar of every page (MUI2 shows no subcaptions).
LangString CAPTION ${LANG_UKRAINIAN} "Встановлення програми «${TITLE}»"
LangString CAPTION ${LANG_ENGLISH} "${TITLE} Setup"
LangString UNCAPTION ${LANG_UKRAINIAN} "Видалення програми «${TITLE}»"
LangString UNCAPTION ${LANG_ENGLISH} "${TITLE} Uninstall"

LangString ABORT_WARNING ${LANG_UKRAINIAN} "Скасувати встановлення програми «${TITLE}»?"
LangString ABORT_WARNING ${LANG_ENGLISH} "Cancel the installation of ${TITLE}?"

; Welcome.
LangString WELCOME_TITLE ${LANG_UKRAINIAN} "Встановлення уроку економіки «${TITLE}»"
LangString WELCOME_TITLE ${LANG_ENGLISH} "Installing the economics lesson ${TITLE}"
LangString WELCOME_TEXT ${LANG_UKRAINIAN} "Ця програма встановить на комп’ютер урок «${TITLE}» для всіх його користувачів, а також «${JOURNAL_TITLE}» — перегляд результатів уроку для вчителя.$\r$\n$\r$\nНатисніть «Далі», щоб продовжити."
LangString WELCOME_TEXT ${LANG_ENGLISH} "This will install the lesson ${TITLE} on this computer for all its users, and the teacher's view of the lesson's results.$\r$\n$\r$\nClick Next to continue."

; Components: only the desktop shortcut can be left out.
LangString COMPONENTS_HEADER ${LANG_UKRAINIAN} "Ярлики"
LangString COMPONENTS_HEADER ${LANG_ENGLISH} "Shortcuts"
LangString COMPONENTS_SUBHEADER ${LANG_UKRAINIAN} "Виберіть, де будуть ярлики уроку."
LangString COMPONENTS_SUBHEADER ${LANG_ENGLISH} "Where the lesson's shortcut goes."
LangString COMPONENTS_TOP ${LANG_UKRAINIAN} "Урок завжди можна запустити з меню «Пуск». Зніміть позначку, якщо ярлик на робочому столі не потрібен. Натисніть «Далі», щоб продовжити."
LangString COMPONENTS_TOP ${LANG_ENGLISH} "The lesson can always be started from the Start menu. Untick the desktop shortcut if it is not wanted. Click Next to continue."
LangString COMPONENTS_LIST ${LANG_UKRAINIAN} "Додатково:"
LangString COMPONENTS_LIST ${LANG_ENGLISH} "Also:"
LangString DESKTOP_SHORTCUT ${LANG_UKRAINIAN} "Ярлик на робочому столі"
LangString DESKTOP_SHORTCUT ${LANG_ENGLISH} "Desktop shortcut"

; Folder.
LangString FOLDER_HEADER ${LANG_UKRAINIAN} "Тека програми"
LangString FOLDER_HEADER ${LANG_ENGLISH} "Program folder"
LangString FOLDER_SUBHEADER ${LANG_UKRAINIAN} "Куди встановити програму «${TITLE}»."
LangString FOLDER_SUBHEADER ${LANG_ENGLISH} "Where to install ${TITLE}."
LangString FOLDER_TOP ${LANG_UKRAINIAN} "Програму буде встановлено в цю теку. Щоб вибрати іншу, натисніть «Огляд…». Натисніть «Встановити», щоб почати встановлення."
LangString FOLDER_TOP ${LANG_ENGLISH} "The program will be installed in this folder. To choose another, click Browse. Click Install to start the installation."
LangString FOLDER_FIELD ${LANG_UKRAINIAN} "Тека програми"
LangString FOLDER_FIELD ${LANG_ENGLISH} "Destination folder"
; NSIS's own strings: the dialog behind "Огляд…", its button, and the space
; the program takes ("Необхідно місця: 25.0 Мб").
LangString ^DirBrowseText ${LANG_UKRAINIAN} "Виберіть теку для програми «${TITLE}»:"
LangString ^BrowseBtn ${LANG_UKRAINIAN} "О&гляд…"
LangString ^SpaceRequired ${LANG_UKRAINIAN} "Потрібно місця: "
LangString ^SpaceAvailable ${LANG_UKRAINIAN} "Вільно: "
LangString ^Byte ${LANG_UKRAINIAN} "Б"

; Progress.
LangString INSTALLING_HEADER ${LANG_UKRAINIAN} "Копіювання файлів"
LangString INSTALLING_HEADER ${LANG_ENGLISH} "Copying files"
LangString INSTALLING_SUBHEADER ${LANG_UKRAINIAN} "Зачекайте, поки програму «${TITLE}» буде встановлено."
LangString INSTALLING_SUBHEADER ${LANG_ENGLISH} "Please wait while ${TITLE} is installed."
LangString INSTALLING_STATUS ${LANG_UKRAINIAN} "Копіювання файлів програми…"
LangString INSTALLING_STATUS ${LANG_ENGLISH} "Copying the program's files…"
LangString INSTALLED_HEADER ${LANG_UKRAINIAN} "Встановлення завершено"
LangString INSTALLED_HEADER ${LANG_ENGLISH} "Installation complete"
LangString INSTALLED_SUBHEADER ${LANG_UKRAINIAN} "Програму «${TITLE}» встановлено."
LangString INSTALLED_SUBHEADER ${LANG_ENGLISH} "${TITLE} has been installed."
LangString ABORTED_HEADER ${LANG_UKRAINIAN} "Встановлення перервано"
LangString ABORTED_HEADER ${LANG_ENGLISH} "Installation aborted"
LangString ABORTED_SUBHEADER ${LANG_UKRAINIAN} "Програму «${TITLE}» не встановлено."
LangString ABORTED_SUBHEADER ${LANG_ENGLISH} "${TITLE} has not been installed."

; Finish.
LangString FINISH_TITLE ${LANG_UKRAINIAN} "Програму «${TITLE}» встановлено"
LangString FINISH_TITLE ${LANG_ENGLISH} "${TITLE} is installed"
LangString FINISH_TEXT ${LANG_UKRAINIAN} "Урок запускають з меню «Пуск» або ярликом на робочому столі, а результати учнів учитель переглядає через пункт «${JOURNAL_TITLE}» у меню «Пуск».$\r$\n$\r$\nНатисніть «Готово», щоб закрити це вікно."
LangString FINISH_TEXT ${LANG_ENGLISH} "Start the lesson from the Start menu or its desktop shortcut; the teacher sees the pupils' results in the Start menu's ${JOURNAL_TITLE}.$\r$\n$\r$\nClick Finish to close this window."
LangString FINISH_RUN ${LANG_UKRAINIAN} "Запустити урок зараз"
LangString FINISH_RUN ${LANG_ENGLISH} "Start the lesson now"
LangString FINISH_BUTTON ${LANG_UKRAINIAN} "Готово"
LangString FINISH_BUTTON ${LANG_ENGLISH} "&Finish"

; The uninstaller: confirmation, progress and its end.
LangString CONFIRM_HEADER ${LANG_UKRAINIAN} "Видалення програми «${TITLE}»"
LangString CONFIRM_HEADER ${LANG_ENGLISH} "Uninstall ${TITLE}"
LangString CONFIRM_SUBHEADER ${LANG_UKRAINIAN} "Програму буде видалено з цього комп’ютера."
LangString CONFIRM_SUBHEADER ${LANG_ENGLISH} "The program will be removed from this computer."
LangString CONFIRM_TOP ${LANG_UKRAINIAN} "Програму «${TITLE}» буде видалено з цієї теки разом з ярликами. Результати уроку в журналі залишаться."
LangString CONFIRM_TOP ${LANG_ENGLISH} "${TITLE} will be removed from this folder with its shortcuts. The lesson's results in the journal stay."
LangString CONFIRM_FIELD ${LANG_UKRAINIAN} "Тека програми:"
LangString CONFIRM_FIELD ${LANG_ENGLISH} "Program folder:"
LangString UNINSTALLING_HEADER ${LANG_UKRAINIAN} "Видалення файлів"
LangString UNINSTALLING_HEADER ${LANG_ENGLISH} "Removing files"
LangString UNINSTALLING_SUBHEADER ${LANG_UKRAINIAN} "Зачекайте, поки програму «${TITLE}» буде видалено."
LangString UNINSTALLING_SUBHEADER ${LANG_ENGLISH} "Please wait while ${TITLE} is removed."
LangString UNINSTALLING_STATUS ${LANG_UKRAINIAN} "Видалення файлів програми…"
LangString UNINSTALLING_STATUS ${LANG_ENGLISH} "Removing the program's files…"
LangString UNINSTALLED_HEADER ${LANG_UKRAINIAN} "Видалення завершено"
LangString UNINSTALLED_HEADER ${LANG_ENGLISH} "Uninstall complete"
LangString UNINSTALLED_SUBHEADER ${LANG_UKRAINIAN} "Програму «${TITLE}» видалено з комп’ютера."
LangString UNINSTALLED_SUBHEADER ${LANG_ENGLISH} "${TITLE} has been removed from this computer."
LangString UNABORTED_HEADER ${LANG_UKRAINIAN} "Видалення перервано"
LangString UNABORTED_HEADER ${LANG_ENGLISH} "Uninstall aborted"
LangString UNABORTED_SUBHEADER ${LANG_UKRAINIAN} "Програму «${TITLE}» видалено не повністю."
LangString UNABORTED_SUBHEADER ${LANG_ENGLISH} "${TITLE} has not been removed completely."

; The shortcuts' comments, as Explorer shows them on hovering.
LangString LESSON_COMMENT ${LANG_UKRAINIAN} "Урок шкільного курсу економіки"
LangString LESSON_COMMENT ${LANG_ENGLISH} "A lesson of the school economics course"
LangString JOURNAL_COMMENT ${LANG_UKRAINIAN} "Для вчителя: результати уроку економіки, збережені комп’ютерами класу"
LangString JOURNAL_COMMENT ${LANG_ENGLISH} "For the teacher: the economics lesson's results kept by the room's computers"

; The set-up program and the MSI must not both own the folder.
LangString MSI_INSTALLED ${LANG_UKRAINIAN} "Програму «${TITLE}» на цьому комп’ютері вже встановлено з пакета MSI (так її розгортають через групову політику).$\r$\n$\r$\nОбидва способи встановлення разом не працюють: оновіть програму новішим пакетом MSI або спершу видаліть її в «Параметри» → «Програми»."
LangString MSI_INSTALLED ${LANG_ENGLISH} "${TITLE} is already installed on this computer from its MSI package (as Group Policy deploys it).$\r$\n$\r$\nThe two ways of installing cannot be used together: update it with a newer MSI package, or remove it first in Settings → Apps."

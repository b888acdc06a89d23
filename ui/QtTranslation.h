#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace ui {

// Where Qt's own Ukrainian texts are looked for, in order: translations/ beside
// the program (the Windows folder), then Qt's own translations folder.
QStringList qtTranslationFolders();

// Loads Qt's own texts in Ukrainian (the text boxes' context menus, the file
// and print dialogs), whatever the machine's locale, since the whole interface
// is Ukrainian. Returns the file loaded; empty, with a warning, when none was.
QString loadQtTranslation(QCoreApplication &app);

} // namespace ui

#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString kFile = QStringLiteral("qtbase_uk.qm");
} // namespace

namespace ui {

QStringList qtTranslationFolders()
{
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString loadQtTranslation(QCoreApplication &app)
{
    for (const QString &folder : qtTranslationFolders()) {
        const QString path = QDir(folder).filePath(kFile);
        if (!QFile::exists(path))
            continue;
        auto *translator = new QTranslator(&app);
        if (translator->load(path) && QCoreApplication::installTranslator(translator))
            return path;
        qWarning("Cannot load Qt's Ukrainian texts from %s", qUtf8Printable(path));
        delete translator;
    }
    qWarning("Qt's Ukrainian texts (%s) are in none of: %s", qUtf8Printable(kFile),
             qUtf8Printable(qtTranslationFolders().join(QStringLiteral(", "))));
    return {};
}

} // namespace ui

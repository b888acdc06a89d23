#include "ui/DesignFaces.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

namespace {
// Every style of the two families, so that no style falls back to another copy.
constexpr const char *kFaceFiles[] = {
    "LiberationSerif-Regular.ttf",    "LiberationSerif-Bold.ttf",      "LiberationSerif-Italic.ttf",
    "LiberationSerif-BoldItalic.ttf", "LiberationSans-Regular.ttf",    "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf",      "LiberationSans-BoldItalic.ttf",
};

QStringList loadFrom(const QString &folder)
{
    QStringList failed;
    if (folder.isEmpty())
        return failed;
    // Qt lets a face registered later take the place of an earlier one of the
    // same family and style. Faces added before Qt has read the system's list
    // would be replaced by the system's own once it does: it reads them first.
    QFontDatabase::families();
    const QDir dir(folder);
    for (const char *file : kFaceFiles) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        if (QFontDatabase::addApplicationFont(path) < 0)
            failed.append(path);
    }
    if (!failed.isEmpty())
        qWarning("Cannot load the design's faces, the system's are drawn instead: %s",
                 qUtf8Printable(failed.join(QStringLiteral(", "))));
    return failed;
}
} // namespace

namespace font {

QString facesFolder()
{
#ifdef LESSON_FONT_DIR
    return QStringLiteral(LESSON_FONT_DIR);
#else
    return {};
#endif
}

QStringList loadDesignFaces()
{
    static const QStringList failed = loadFrom(facesFolder());
    return failed;
}

} // namespace font

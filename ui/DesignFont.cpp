#include "ui/DesignFont.h"

#include "ui/DesignFaces.h"

#include <algorithm>
#include <cmath>

namespace {

// On Windows "MS Sans Serif" is a bitmap face, drawn only at a few sizes below
// 18 px; "Microsoft Sans Serif" is its TrueType twin with the same metrics.
QString platformFamily(const QString &family)
{
#ifdef Q_OS_WIN
    if (family == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Microsoft Sans Serif");
#endif
    return family;
}

} // namespace

double DesignFont::exactPixels(double scale) const
{
    return points * 96.0 / 72.0 * scale;
}

QFont DesignFont::at(double scale) const
{
    return atPixels(int(std::lround(exactPixels(scale))));
}

QFont DesignFont::atPixels(int pixels) const
{
    QFont f(platformFamily(family));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
#ifdef Q_OS_WIN
    // Windows hints glyphs to whole pixels, which makes the text about 1 % wider
    // than designed: a caption then wraps and is clipped. Unhinted glyphs keep
    // their fractional advances, and the lines break where they do on Linux.
    f.setHintingPreference(QFont::PreferNoHinting);
#endif
    return f;
}

namespace font {

void installSubstitutes()
{
    loadDesignFaces();
    // Liberation Serif and Sans have the metrics of Times New Roman and Arial.
    // Tahoma and MS Sans Serif have no metric twin; Liberation Sans is the closest
    // face that still fits their boxes (DejaVu Sans, the fallback, is too wide).
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace font

#pragma once

#include <QFont>
#include <QString>

// A font as the design names it: family and point size at 96 dots per inch.
// It is sized from the design, scaled with the screen, never from the platform's DPI.
struct DesignFont {
    QString family = QStringLiteral("Times New Roman");
    double points = 12.0;
    bool bold = false;
    bool italic = false;

    // The font scaled by `scale`, rounded to whole pixels, as Qt draws fonts.
    QFont at(double scale) const;
    // The font drawn at this many pixels (at least 1), antialiased, in the family
    // the platform draws the design's with: on Windows "MS Sans Serif" is drawn
    // as its TrueType twin "Microsoft Sans Serif", and glyphs are unhinted there.
    QFont atPixels(int pixels) const;
    // Its size in pixels scaled by `scale`, before rounding.
    double exactPixels(double scale) const;
};

// The design's fonts by name and size.
namespace font {

inline DesignFont times(double pt)
{
    return {QStringLiteral("Times New Roman"), pt, false, false};
}
inline DesignFont timesBold(double pt)
{
    return {QStringLiteral("Times New Roman"), pt, true, false};
}
inline DesignFont timesBoldItalic(double pt)
{
    return {QStringLiteral("Times New Roman"), pt, true, true};
}
inline DesignFont arialBold(double pt)
{
    return {QStringLiteral("Arial"), pt, true, false};
}
inline DesignFont tahomaBold(double pt)
{
    return {QStringLiteral("Tahoma"), pt, true, false};
}
inline DesignFont msSansSerif(double pt)
{
    return {QStringLiteral("MS Sans Serif"), pt, false, false};
}
inline DesignFont msSansSerifBold(double pt)
{
    return {QStringLiteral("MS Sans Serif"), pt, true, false};
}

// Loads the design's faces (loadDesignFaces; none on Windows, which draws its
// own) and maps each Windows family of the design to the Liberation face it is
// drawn with where the system lacks it; once, before any text is drawn.
void installSubstitutes();

} // namespace font

#pragma once

#include <QString>
#include <QStringList>

namespace font {

// The folder of the Liberation 2 files that the design's fonts are drawn with;
// empty where the system's own Times New Roman and Arial are used (Windows).
QString facesFolder();

// Loads the Liberation 2 files from facesFolder() as the program's own faces,
// once. Another copy of Liberation installed on the machine (the 1.07 faces,
// which come with Wine) shares their family names and differs in every glyph;
// faces loaded by the program take the place of system faces of the same
// family and style, so text is drawn from these files whatever else is there.
// Returns the files that could not be loaded; empty when all were.
QStringList loadDesignFaces();

} // namespace font

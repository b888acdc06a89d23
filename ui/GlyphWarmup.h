#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <deque>
#include <vector>

// Readies fonts and glyphs before they are first drawn. The first text drawn in
// a font at a new size makes Qt load the font at that size, and every glyph
// drawn for the first time is rasterised by FreeType: on a 3840x2160 screen,
// where the design's fonts are 60 to 270 pixels high, that is most of what the
// first showing of a screen costs. Drawing the same texts in the same fonts
// once, off the screen, leaves the fonts loaded and the glyphs in the font
// engines' caches, which the widgets' own painting then shares.
//
// Texts are queued and drawn in slices of a given length, between other work.
class GlyphWarmup
{
public:
    GlyphWarmup();

    void add(const QFont &font, const QString &text);
    bool done() const { return queue_.empty(); }
    // Draws queued texts until `budgetMs` have passed (at least one text).
    void runSlice(double budgetMs);
    // The fonts drawn so far; keeping them keeps their engines, and so their
    // glyphs, from being dropped by Qt's font cache before they are needed.
    const std::vector<QFont> &fonts() const { return kept_; }

private:
    void draw(const QFont &font, const QString &text);

    struct Item {
        QFont font;
        QString text;
    };
    std::deque<Item> queue_;
    std::vector<QFont> kept_;
    QImage canvas_;
};

#include "ui/FittedFont.h"

#include "ui/KeptText.h"
#include "ui/TextPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Where the lines that show some of the text begin: the empty lines after it
// count for nothing, and fewer or more of them fit in a box than in another.
std::vector<int> wordLines(const KeptText::Breaks &breaks, const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    std::vector<int> starts;
    std::copy_if(breaks.starts.begin(), breaks.starts.end(), std::back_inserter(starts),
                 [end](int start) { return start < end; });
    return starts;
}
} // namespace

namespace font {

QFont fitted(const DesignFont &font, double scale, const QString &text, int flags, QSizeF designArea, QSizeF area)
{
    const QFont rounded = font.at(scale);
    // Large text is drawn from a picture made ahead (TextPicture) and is never
    // more than a line or two: it keeps the rounded size.
    if (scale == 1.0 || !(flags & Qt::TextWordWrap) || !KeptText::handles(text, rounded, flags)
        || TextPicture::pays(rounded))
        return rounded;
    const KeptText::Breaks design = KeptText::breaks(font.at(1.0), designArea, flags, text);
    const std::vector<int> designWords = wordLines(design, text);
    const double exact = font.exactPixels(scale);
    const int nearest = int(std::lround(exact));
    const int below = int(std::floor(exact));
    // Whole-pixel sizes first; then the nearest sizes drawn a per cent or two
    // narrower or wider, as wide as the exact size would draw.
    std::vector<QFont> candidates;
    const auto offer = [&](int size, int stretch) {
        if (size < 1 || stretch < 50 || stretch > 200)
            return;
        QFont f = font.atPixels(size);
        if (stretch != 100)
            f.setStretch(stretch);
        if (std::find(candidates.begin(), candidates.end(), f) == candidates.end())
            candidates.push_back(f);
    };
    for (const int size : {nearest, below, below + 1, below - 1})
        offer(size, 100);
    for (const int size : {nearest, below, below + 1}) {
        const double stretch = 100.0 * exact / size;
        offer(size, int(std::floor(stretch)));
        offer(size, int(std::ceil(stretch)));
    }
    const auto takesNoMore = [&](qreal taken, qreal designed, qreal room, qreal designRoom) {
        return taken <= room || taken * designRoom <= designed * room;
    };
    for (const QFont &candidate : candidates) {
        const KeptText::Breaks lines = KeptText::breaks(candidate, area, flags, text);
        const std::vector<int> words = wordLines(lines, text);
        if (words.empty() || words != designWords)
            continue;
        if (takesNoMore(lines.width, design.width, area.width(), designArea.width())
            && takesNoMore(lines.bottoms.at(words.size() - 1), design.bottoms.at(words.size() - 1), area.height(),
                           designArea.height()))
            return candidate;
    }
    return rounded;
}

} // namespace font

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
    std::vector<int> sizes{nearest};
    for (const int size : {below, below + 1, below - 1}) {
        if (size >= 1 && std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            sizes.push_back(size);
    }
    const auto takesNoMore = [&](qreal taken, qreal designed, qreal room, qreal designRoom) {
        return taken <= room || taken * designRoom <= designed * room;
    };
    for (const int size : sizes) {
        const QFont candidate = font.atPixels(size);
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

#include "ui/TextSegments.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

namespace {

// The places where segments of the given kind meet, from 0 to the text's length.
QList<int> cuts(const QString &text, QAccessible::TextBoundaryType type)
{
    QList<int> at{0};
    const auto add = [&at](int p) {
        if (p > at.back())
            at.push_back(p);
    };
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        for (int p = text.indexOf(QChar::LineFeed); p >= 0; p = text.indexOf(QChar::LineFeed, p + 1))
            add(p + 1);
    } else if (type != QAccessible::NoBoundary) {
        const QTextBoundaryFinder::BoundaryType finderType = type == QAccessible::WordBoundary
            ? QTextBoundaryFinder::Word
            : type == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                    : QTextBoundaryFinder::Grapheme;
        // A word runs from its first letter to the next word's first letter, the
        // gap after it included, as Orca expects of a word move over several words.
        const bool everyBoundary = finderType != QTextBoundaryFinder::Word;
        QTextBoundaryFinder finder(finderType, text);
        // Each step moves forward, and past the end the finder answers -1.
        while (finder.toNextBoundary() > 0) {
            if (everyBoundary || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                add(int(finder.position()));
        }
    }
    add(int(text.size()));
    return at;
}

} // namespace

TextSegment textSegment(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {};
    if (type == QAccessible::NoBoundary)
        return side == Side::At ? TextSegment{0, length} : TextSegment{};

    const QList<int> at = cuts(text, type);
    const int segments = int(at.size()) - 1;
    // The segment holding offset; at the end a character is the empty one after the last.
    int index = int(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    if (offset == length && (type != QAccessible::CharBoundary) && segments > 0)
        index = segments - 1;
    else if (offset == length)
        index = segments;

    const int wanted = index + (side == Side::Before ? -1 : side == Side::After ? 1 : 0);
    if (wanted == segments && side == Side::At)
        return {length, length};
    if (wanted < 0 || wanted >= segments)
        return {};
    return {at.at(wanted), at.at(wanted + 1)};
}

} // namespace ui

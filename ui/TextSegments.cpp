#include "ui/TextSegments.h"

#include <QByteArrayView>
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
    } else if (type == QAccessible::WordBoundary) {
        // Ctrl+Right takes the caret over a run of letters or a run of the
        // punctuation marks Qt counts as separators, then over the spaces after
        // it: a word is what one such move passes over, so that a screen reader
        // asked for it after the move finds the word the caret has just crossed.
        const auto separator = [](QChar c) {
            return c.unicode() < 128
                && QByteArrayView(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(char(c.unicode()));
        };
        const int length = int(text.size());
        // An apostrophe between two letters is part of the word ("комп'ютерна"):
        // the boxes' own word moves (ui::moveByWholeWords) take it so too.
        const auto separatorAt = [&](int p) {
            const QChar c = text.at(p);
            const bool inWord = c == QLatin1Char('\'') && p > 0 && p + 1 < length && text.at(p - 1).isLetter()
                && text.at(p + 1).isLetter();
            return separator(c) && !inWord;
        };
        // A multi-line box stops at each paragraph's end, then at the next one's start.
        const auto space = [](QChar c) { return c.isSpace() && c != QChar::LineFeed; };
        for (int p = 0; p < length;) {
            if (text.at(p) == QChar::LineFeed) {
                ++p;
            } else if (separatorAt(p)) {
                while (p < length && separatorAt(p))
                    ++p;
            } else {
                while (p < length && !text.at(p).isSpace() && !separatorAt(p))
                    ++p;
            }
            while (p < length && space(text.at(p)))
                ++p;
            add(p);
        }
    } else if (type != QAccessible::NoBoundary) {
        const QTextBoundaryFinder::BoundaryType finderType = type == QAccessible::SentenceBoundary
            ? QTextBoundaryFinder::Sentence
            : QTextBoundaryFinder::Grapheme;
        QTextBoundaryFinder finder(finderType, text);
        // Each step moves forward, and past the end the finder answers -1.
        while (finder.toNextBoundary() > 0)
            add(int(finder.position()));
    }
    add(int(text.size()));
    return at;
}

} // namespace

namespace {

TextSegment segmentOf(const QList<int> &at, int offset, bool emptyAtEnd, Side side)
{
    const int length = at.back();
    if (offset < 0 || offset > length)
        return {};
    const int segments = int(at.size()) - 1;
    // The segment holding offset; at the end a character is the empty one after the last.
    int index = int(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    if (offset == length)
        index = emptyAtEnd || segments == 0 ? segments : segments - 1;

    const int wanted = index + (side == Side::Before ? -1 : side == Side::After ? 1 : 0);
    if (wanted == segments && side == Side::At)
        return {length, length};
    if (wanted < 0 || wanted >= segments)
        return {};
    return {at.at(wanted), at.at(wanted + 1)};
}

} // namespace

TextSegment textSegment(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side)
{
    const int length = int(text.size());
    if (type == QAccessible::NoBoundary)
        return offset < 0 || offset > length ? TextSegment{}
            : side == Side::At               ? TextSegment{0, length}
                                             : TextSegment{};
    return segmentOf(cuts(text, type), offset, type == QAccessible::CharBoundary, side);
}

QList<int> segmentCuts(const QString &text, QAccessible::TextBoundaryType type)
{
    return cuts(text, type);
}

TextSegment segmentAmong(const QList<int> &cuts, int offset, Side side, bool emptyAtEnd)
{
    return segmentOf(cuts, offset, emptyAtEnd, side);
}

} // namespace ui

#include "exercises/crossword/CrosswordGrid.h"

#include <iterator>
#include <string>

namespace {
struct Row {
    int firstColumn;
    const char16_t *answer;
};

constexpr Row kRows[] = {
    {4, u"ВАЛЮТА"},  {4, u"ЕКСПОРТ"},     {4, u"ІМПОРТ"}, {8, u"ГРОШІ"},
    {4, u"ДЕМПІНГ"}, {2, u"ДЕВАЛЬВАЦІЯ"}, {6, u"САЛЬДО"}, {1, u"ІНФЛЯЦІЯ"},
};

// Worked out at compile time: 6 + 7 + 6 + 5 + 7 + 11 + 6 + 8 = 56, so a changed answer has to keep
// kCellCount in step.
constexpr int cellsOf(const Row (&rows)[std::size(kRows)])
{
    int cells = 0;
    for (const Row &r : rows)
        cells += int(std::char_traits<char16_t>::length(r.answer));
    return cells;
}
static_assert(std::size(kRows) + 1 == CrosswordGrid::kWordCount, "a word a row, and one down");
static_assert(cellsOf(kRows) == CrosswordGrid::kCellCount);
} // namespace

bool CrosswordCell::accepts(const QString &text) const
{
    return text.size() == 1 && (text.at(0) == letter || text.at(0) == smallLetter());
}

const CrosswordGrid &CrosswordGrid::instance()
{
    static const CrosswordGrid grid;
    return grid;
}

CrosswordGrid::CrosswordGrid()
{
    CrosswordWord down{kWordCount, CrosswordWord::Direction::Down, {}, {}};
    int row = 0;
    for (const Row &r : kRows) {
        ++row;
        CrosswordWord across{row, CrosswordWord::Direction::Across, {}, QString::fromUtf16(r.answer)};
        for (int i = 0; i < across.answer.size(); ++i) {
            const CrosswordCell c{int(cells_.size()) + 1, row, r.firstColumn + i, across.answer.at(i)};
            cells_.push_back(c);
            across.cells.push_back(c.number);
            // In row 1 the word starts at column 4, so column 8 holds its fifth letter: cell 5
            // belongs to words 1 and 9.
            if (c.column == kDownColumn) {
                down.cells.push_back(c.number);
                down.answer.append(c.letter);
            }
        }
        words_.push_back(std::move(across));
    }
    words_.push_back(std::move(down));
}

namespace crossword {

CrosswordMarking mark(const CrosswordGrid &grid, const QStringList &texts)
{
    std::array<bool, CrosswordGrid::kCellCount> rightCells{};
    std::array<bool, CrosswordGrid::kWordCount> solvedWords{};
    std::array<QString, CrosswordGrid::kWordCount> words;
    // Across words first, then the down word: a crossing cell is judged for each of its words.
    for (const CrosswordWord &word : grid.words()) {
        bool solved = true;
        for (int n : word.cells) {
            const bool right = n <= texts.size() && grid.cell(n).accepts(texts.at(n - 1));
            rightCells[std::size_t(n - 1)] = right;
            solved = solved && right;
            const QString text = n <= texts.size() ? texts.at(n - 1) : QString();
            words[std::size_t(word.number - 1)] += text.isEmpty() ? kEmptyCell : text;
        }
        solvedWords[std::size_t(word.number - 1)] = solved;
    }
    return {scoring::tally(solvedWords, words), rightCells};
}

} // namespace crossword

#pragma once

#include "app/Module1.h"
#include "frame/Marking.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One box of the grid; the box of cell N is the text box TextN.
struct CrosswordCell {
    int number;   // 1..56, in reading order
    int row;      // 1..8
    int column;   // 1..12
    QChar letter; // the capital answer letter

    QChar smallLetter() const { return letter.toLower(); }
    // Right only when the whole text is the capital or the small answer letter.
    bool accepts(const QString &text) const;
};

struct CrosswordWord {
    enum class Direction { Across, Down };

    int number; // 1..9
    Direction direction;
    std::vector<int> cells; // cell numbers, in reading order of the word
    QString answer;         // the capital letters of those cells, in that order
};

// The fixed grid: eight words across, one per row, and a ninth down column 8.
class CrosswordGrid
{
public:
    static constexpr int kCellCount = 56;
    static constexpr int kWordCount = lesson::itemsOf(&Module1::CrosswordResult);
    static constexpr int kDownColumn = 8;

    // The one grid of the program, made on first use.
    static const CrosswordGrid &instance();

    const std::vector<CrosswordCell> &cells() const { return cells_; }
    const std::vector<CrosswordWord> &words() const { return words_; }
    const CrosswordCell &cell(int number) const { return cells_.at(std::size_t(number - 1)); }
    const CrosswordWord &word(int number) const { return words_.at(std::size_t(number - 1)); }

    // Where the cursor goes after a letter: the next cell by number, from the last back to the first.
    static int successor(int number) { return number % kCellCount + 1; }

private:
    CrosswordGrid();

    std::vector<CrosswordCell> cells_;
    std::vector<CrosswordWord> words_;
};

// The verdict of "Готово": the items are the words (right[N - 1] for word N),
// and each cell is right when its letter is. A word's answer is its cells'
// texts in its reading order, an empty cell standing as kEmptyCell.
struct CrosswordMarking : Marking<CrosswordGrid::kWordCount> {
    std::array<bool, CrosswordGrid::kCellCount> rightCells{}; // index N - 1
};

namespace crossword {

inline constexpr QChar kEmptyCell = QLatin1Char(' ');

// Marks the texts of the 56 cells (texts[N - 1] is cell N).
CrosswordMarking mark(const CrosswordGrid &grid, const QStringList &texts);

} // namespace crossword

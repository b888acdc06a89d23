#include "app/NumberFormat.h"
#include "exercises/crossword/CrosswordGrid.h"

#include <QTest>

#include <algorithm>

// The grid's texts in reading order, cell 1 first.
static QStringList solvedTexts()
{
    // One string per cell, not one long string, because a test may need a cell that is empty or
    // holds two characters.
    QStringList texts;
    for (const CrosswordCell &cell : CrosswordGrid::instance().cells())
        texts.append(QString(cell.letter));
    return texts;
}

class CrosswordGridTest : public QObject
{
    Q_OBJECT
private slots:
    void wordsReadTheirAnswers_data();
    void wordsReadTheirAnswers();
    void crossingsAgree();
    void lettersAreCyrillic();
    void cellsJudgedExactly_data();
    void cellsJudgedExactly();
    void crossingCellCountsForBothWords();
    void outcomes_data();
    void outcomes();
};

// The first columns make the across words meet the down word in column 8. Word 6 starts in column
// 2 and crosses at its seventh letter: 2 + 7 - 1 = 8.
void CrosswordGridTest::wordsReadTheirAnswers_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("firstColumn");
    // clang-format off
    QTest::addRow("1") << 1 << "ВАЛЮТА" << 1 << 4;
    QTest::addRow("2") << 2 << "ЕКСПОРТ" << 7 << 4;
    QTest::addRow("3") << 3 << "ІМПОРТ" << 14 << 4;
    QTest::addRow("4") << 4 << "ГРОШІ" << 20 << 8;
    QTest::addRow("5") << 5 << "ДЕМПІНГ" << 25 << 4;
    QTest::addRow("6") << 6 << "ДЕВАЛЬВАЦІЯ" << 32 << 2;
    QTest::addRow("7") << 7 << "САЛЬДО" << 43 << 6;
    QTest::addRow("8") << 8 << "ІНФЛЯЦІЯ" << 49 << 1;
    QTest::addRow("9_down") << 9 << "ТОРГІВЛЯ" << 5 << 8;
    // clang-format on
}

void CrosswordGridTest::wordsReadTheirAnswers()
{
    QFETCH(int, word);
    QFETCH(QString, answer);
    QFETCH(int, firstCell);
    QFETCH(int, firstColumn);
    const CrosswordGrid &grid = CrosswordGrid::instance();
    const CrosswordWord &w = grid.word(word);
    QCOMPARE(w.number, word);
    QCOMPARE(w.answer, answer);
    QCOMPARE(w.cells.front(), firstCell);
    QCOMPARE(grid.cell(firstCell).column, firstColumn);
    QCOMPARE(w.direction, word == 9 ? CrosswordWord::Direction::Down : CrosswordWord::Direction::Across);
    for (std::size_t i = 1; i < w.cells.size(); ++i) {
        const CrosswordCell &before = grid.cell(w.cells[i - 1]);
        const CrosswordCell &cell = grid.cell(w.cells[i]);
        // The down word keeps its column and drops a row at each step. Across words run through
        // consecutive cell numbers, and the word's number is also its row.
        if (word == 9) {
            QCOMPARE(cell.column, before.column);
            QCOMPARE(cell.row, before.row + 1);
        } else {
            QCOMPARE(cell.number, before.number + 1);
            QCOMPARE(cell.row, word);
            QCOMPARE(cell.column, before.column + 1);
        }
    }
}

void CrosswordGridTest::crossingsAgree()
{
    const CrosswordGrid &grid = CrosswordGrid::instance();
    // The across words have 6 + 7 + 6 + 5 + 7 + 11 + 6 + 8 = 56 letters, so they cover the grid
    // and the down word has no cell of its own.
    QCOMPARE(int(grid.cells().size()), 56);
    QCOMPARE(grid.word(9).cells, (std::vector<int>{5, 11, 18, 20, 29, 38, 45, 56}));
    // Each down cell is the letter its across word expects at that place.
    const QString down = QStringLiteral("ТОРГІВЛЯ");
    // Positions count from 1. In row 6 the entry is 7: word 6 starts at cell 32, so its seventh
    // cell is 38, and its seventh letter is В, the sixth letter of the down word.
    const int acrossPosition[] = {5, 5, 5, 1, 5, 7, 3, 8};
    for (int row = 1; row <= 8; ++row) {
        const CrosswordWord &across = grid.word(row);
        const int cell = grid.word(9).cells[std::size_t(row - 1)];
        QCOMPARE(across.cells[std::size_t(acrossPosition[row - 1] - 1)], cell);
        QCOMPARE(across.answer.at(acrossPosition[row - 1] - 1), down.at(row - 1));
    }
}

void CrosswordGridTest::lettersAreCyrillic()
{
    // Latin capitals can look the same as Cyrillic ones, so the code range is checked; a Latin
    // letter in the data would make a correct answer count as wrong.
    for (const CrosswordCell &cell : CrosswordGrid::instance().cells()) {
        QVERIFY2(cell.letter.unicode() >= 0x0400 && cell.letter.unicode() <= 0x04FF,
                 qPrintable(QString(cell.letter)));
        QVERIFY(cell.letter.isUpper());
        QCOMPARE(cell.smallLetter().toUpper(), cell.letter);
    }
    // The Ukrainian І is compared by code point, since on screen it cannot be told from the Latin
    // I.
    QCOMPARE(CrosswordGrid::instance().cell(14).letter.unicode(), u'\u0406');
    QCOMPARE(CrosswordGrid::instance().cell(14).smallLetter().unicode(), u'\u0456');
}

void CrosswordGridTest::cellsJudgedExactly_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    // clang-format off
    QTest::addRow("capital") << 11 << "О" << true;
    QTest::addRow("small") << 11 << "о" << true;
    QTest::addRow("latin_capital_o") << 11 << "O" << false;
    QTest::addRow("latin_small_o") << 11 << "o" << false;
    QTest::addRow("empty") << 11 << "" << false;
    // Spaces are not trimmed away: neither a lone space nor a right letter followed by one is
    // accepted.
    QTest::addRow("space") << 11 << " " << false;
    QTest::addRow("letter_and_space") << 11 << "О " << false;
    QTest::addRow("doubled") << 11 << "ОО" << false;
    QTest::addRow("ukrainian_i") << 14 << "і" << true;
    QTest::addRow("latin_i") << 14 << "i" << false;
    QTest::addRow("russian_y") << 14 << "ы" << false;
    QTest::addRow("digit") << 14 << "1" << false;
    QTest::addRow("soft_sign") << 37 << "ь" << true;
    QTest::addRow("hard_sign") << 37 << "ъ" << false;
    QTest::addRow("latin_c") << 9 << "C" << false;
    // clang-format on
}

void CrosswordGridTest::cellsJudgedExactly()
{
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QStringList texts = solvedTexts();
    texts[cell - 1] = text;
    const CrosswordMarking marking = crossword::mark(CrosswordGrid::instance(), texts);
    // The cell is judged twice, by the marking of the whole grid and by the cell itself, and the
    // two must agree.
    QCOMPARE(marking.rightCells[std::size_t(cell - 1)], right);
    QCOMPARE(CrosswordGrid::instance().cell(cell).accepts(text), right);
}

void CrosswordGridTest::crossingCellCountsForBothWords()
{
    QStringList texts = solvedTexts();
    // Cell 20 is the first letter of word 4 and the fourth of the down word. A wrong letter there
    // loses both words, 9 - 2 = 7, but only one of the 56 cells.
    texts[20 - 1] = QStringLiteral("Д");
    const CrosswordMarking marking = crossword::mark(CrosswordGrid::instance(), texts);
    QCOMPARE(marking.correct, 7);
    QVERIFY(!marking.right[4 - 1]);
    QVERIFY(!marking.right[9 - 1]);
    QVERIFY(!marking.rightCells[20 - 1]);
    QCOMPARE(std::count(marking.rightCells.begin(), marking.rightCells.end(), true), 55);
}

void CrosswordGridTest::outcomes_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");

    const CrosswordGrid &grid = CrosswordGrid::instance();
    const QString shown[] = {"0.00",  "11.11", "22.22", "33.33", "44.44",
                             "55.56", "66.67", "77.78", "88.89", "100.00"};
    const float stored[] = {0.0f,       11.111111f, 22.222221f, 33.333332f, 44.444443f,
                            55.555557f, 66.666664f, 77.77778f,  88.888885f, 100.0f};
    for (int count = 0; count <= 9; ++count) {
        // Across words 1..count solved; eight means seven across and the down word.
        QStringList texts(56);
        // For a count of 7, words 1 to 7 are filled; the down word still fails because its last
        // cell, 56, belongs to word 8.
        const int across = count == 8 ? 7 : count;
        for (int word = 1; word <= 8; ++word) {
            // For 9, filling the eight across words also completes the down word, as it consists
            // of their cells.
            if (word <= across || count == 8 || count == 9)
                for (int n : grid.word(word).cells)
                    texts[n - 1] = QString(grid.cell(n).letter);
        }
        // With every cell filled, cell 1 gets А in place of В. That breaks word 1 alone, leaving
        // seven across words and the down word.
        if (count == 8)
            texts[1 - 1] = QStringLiteral("А");
        // clang-format off
        QTest::addRow("count_%d", count) << texts << count << shown[count] << stored[count];
        // clang-format on
    }
}

void CrosswordGridTest::outcomes()
{
    QFETCH(QStringList, texts);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    const CrosswordMarking marking = crossword::mark(CrosswordGrid::instance(), texts);
    QCOMPARE(int(marking.correct), count);
    // The C locale gives a decimal point, so the expected texts do not depend on the machine's
    // settings.
    QCOMPARE(numfmt::fixed2(marking.percent, QLocale::c()), shown);
    QCOMPARE(marking.percent, stored);
    // The down word needs a letter from all eight rows, so it can be right only in the rows for 8
    // and 9.
    QCOMPARE(marking.right[9 - 1], count >= 8);
}

QTEST_GUILESS_MAIN(CrosswordGridTest)
#include "tst_crosswordgrid.moc"

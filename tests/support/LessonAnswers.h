#pragma once

#include "exercises/crossword/CrosswordGrid.h"

#include <QList>
#include <QString>

#include <utility>

// What a pupil who knows every answer puts in, shared by the whole-lesson tests
// so that a run by mouse and a run by keyboard give the very same answers.
namespace answers {

// Matching: each definition and the term's field it belongs in.
inline const QList<std::pair<const char *, const char *>> kRightDrops = {{"Label9", "Label13"},
                                                                         {"Label7", "Label14"},
                                                                         {"Label6", "Label15"},
                                                                         {"Label8", "Label16"},
                                                                         {"Label10", "Label17"}};

// Crossword: every cell's letter in cell order, typed in lower case; the cursor
// moves on by itself, row after row.
inline QString crosswordTyping()
{
    QString letters;
    for (const CrosswordCell &cell : CrosswordGrid::instance().cells())
        letters.append(cell.letter);
    return letters.toLower();
}

// Test: the cell of the right option of each question (a question keeps one mark).
inline const QList<const char *> kRightCells = {"Text1", "Text3", "Text8", "Text10", "Text16", "Text19"};

// Problems: the calculator's sum for the turnover (Text1 takes what it shows).
inline const QList<std::pair<const char *, const char *>> kTurnoverSum = {
    {"Text5", "14948"}, {"Text6", "+"}, {"Text7", "14287"}};

// Problems: every answer box but the turnover, as the pupil types it.
inline const QList<std::pair<const char *, QString>> kTypedAnswers = {
    {"Text2", QStringLiteral("661")},   {"Text3", QStringLiteral("20000")},  {"Text4", QStringLiteral("1890,")},
    {"Text9", QStringLiteral("Індія")}, {"Text10", QStringLiteral("ІНДІЯ")}, {"Text11", QStringLiteral("китай")},
    {"Text12", QStringLiteral("1")},    {"Text13", QStringLiteral("1")}};

} // namespace answers

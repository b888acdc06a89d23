#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/CrosswordGrid.h"
#include "exercises/crossword/Form3.h"
#include "ui/ScreenStack.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

// QTest carries table columns as QVariant values, so the type must be known to the meta-type
// system before a column can hold it.
Q_DECLARE_METATYPE(TwipRect)

namespace {
// The whole grid in reading order, as a pupil types it from cell 1.
QString solvedGrid()
{
    // Cell n ends up at index n - 1, an offset that withCell() and the marking rows depend on.
    QString letters;
    for (const CrosswordCell &cell : CrosswordGrid::instance().cells())
        letters.append(cell.letter);
    return letters;
}

// The string comes in by value, so the caller's grid stays as it was. The text should be one
// character long: withCell(solved, 11, "O") swaps index 10, and a longer text would push every
// later letter into the wrong cell.
QString withCell(QString letters, int number, const QString &text)
{
    return letters.replace(number - 1, 1, text);
}

// The placeholder lets a comparison made without any focus fail with a readable message instead of
// dereferencing null.
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// One key press into the focused control: a single character is typed as text,
// anything longer names a key ("Home", "Ctrl+V").
void press(const QString &step)
{
    // The target is looked up afresh for every key, because the previous key may have moved the
    // focus to another cell.
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "nothing has the keyboard focus");
    // A character beyond the basic plane takes two QChars, a surrogate pair, and must still count
    // as one typed character rather than as a key name.
    if (step.size() == 1 || (step.size() == 2 && step.at(0).isHighSurrogate())) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, step, Qt::NoModifier);
    } else {
        // "Ctrl+V" parses to one combination, key V with the Control modifier; an unknown name is
        // caught by the next check instead of sending a meaningless key.
        const QKeyCombination key = QKeySequence(step)[0];
        QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
        QTest::keyClick(w, key.key(), key.keyboardModifiers());
    }
}

// Types letters into the cells from the focused one on; '_' presses Tab instead.
void typeLetters(const QString &letters)
{
    for (QChar c : letters) {
        // The string is walked by QChar, so it suits letters that fit in one unit. No click is
        // needed between letters, since the screen itself advances the focus.
        press(c == QLatin1Char('_') ? QStringLiteral("Tab") : QString(c));
        // A failed QVERIFY2 returns only from press(), so the loop has to ask whether the test has
        // failed before it sends more keys.
        if (QTest::currentTestFailed())
            return;
    }
}
} // namespace

class CrosswordTest : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void cellsLookAlike();
    void clueListOneLinePerWord();
    void letterEntry_data();
    void letterEntry();
    void successor_data();
    void successor();
    void typingARowFillsTheWord();
    void retypingAWordReplacesItsLetters_data();
    void retypingAWordReplacesItsLetters();
    void tabOrder_data();
    void tabOrder();
    void returningFindsTheFocusWhereItWasLeft();
    void marking_data();
    void marking();
    void editingAfterMarking();

private:
    // Opens the crossword from the menu in the given mode, with the window active
    // so that the focus can be watched; null if it does not come to the front.
    Form3 *open(Run &run, lessonmap::Mode mode = lessonmap::Mode::Testing);
};

// A null return stands for failure, because QVERIFY cannot be used in a function that returns a
// value; callers check the pointer before using it.
Form3 *CrosswordTest::open(Run &run, lessonmap::Mode mode)
{
    Form3 &form = lessonmap::open<Form3>(run, mode);
    if (run.front() != &form || !QTest::qWaitForWindowActive(&run.screens().window()))
        return nullptr;
    return &form;
}

void CrosswordTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TwipRect>("rect");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::addRow("cell_1") << "Text1" << TwipRect{1680, 2520, 495, 495} << "";
    // Columns and rows are 480 twips apart, counted from 240 across and 2520 down. Cell 11 is in
    // column 8 of row 2, so its left is 240 + 7 * 480 = 3600 and its top 2520 + 480 = 3000. Cells
    // are at least 495 wide and high, so neighbours overlap by a thin edge.
    QTest::addRow("cell_11_taller") << "Text11" << TwipRect{3600, 3000, 495, 525} << "";
    QTest::addRow("cell_42") << "Text42" << TwipRect{5520, 4920, 495, 495} << "";
    QTest::addRow("cell_49") << "Text49" << TwipRect{240, 5880, 495, 495} << "";
    QTest::addRow("cell_56") << "Text56" << TwipRect{3600, 5880, 495, 495} << "";
    QTest::addRow("number_1") << "Label1(0)" << TwipRect{1440, 2520, 375, 375} << "1";
    QTest::addRow("number_3") << "Label1(2)" << TwipRect{1440, 3480, 375, 495} << "3";
    QTest::addRow("number_8") << "Label1(7)" << TwipRect{0, 5880, 375, 495} << "8";
    QTest::addRow("number_9") << "Label1(8)" << TwipRect{3600, 2160, 495, 495} << "9";
    QTest::addRow("title") << "Label2" << TwipRect{3840, 240, 7215, 1095} << "Розгадай кросворд";
    QTest::addRow("hint") << "Label15" << TwipRect{240, 6960, 6495, 975}
                          << "Для переміщення курсору використовуй мишку або  клавішу Tab";
    QTest::addRow("done") << "Command2" << TwipRect{7080, 10320, 1815, 615} << "Готово";
    // Both result labels exist from the start but stay empty until the grid is marked.
    QTest::addRow("count") << "Label13" << TwipRect{1920, 8160, 3855, 615} << "";
    QTest::addRow("percent") << "Label14" << TwipRect{1920, 9000, 3855, 615} << "";
    QTest::addRow("reminder") << "Label22" << TwipRect{5040, 11040, 5895, 375}
                              << "Кнопку \"Готово\" нажимай після виконання завдання.";
    // clang-format on
}

void CrosswordTest::layout()
{
    QFETCH(QString, name);
    QFETCH(TwipRect, rect);
    QFETCH(QString, text);
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    QCOMPARE(run.screens().window().windowTitle(), QString("Завдання 2"));
    QWidget *w = control(form, name);
    QVERIFY(w);
    QVERIFY(shown(w));
    // The comparison is made in design units, so the expected numbers do not depend on how the
    // window is scaled.
    const TwipRect actual = form->designRect(w);
    QCOMPARE(actual, rect);
    // Reading the text as a property lets one table serve line edits, labels and buttons, which
    // have no common text() method.
    QCOMPARE(w->property("text").toString(), text);
}

void CrosswordTest::cellsLookAlike()
{
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    for (int n = 1; n <= 56; ++n) {
        auto *cell = control<QLineEdit>(form, QStringLiteral("Text%1").arg(n));
        QVERIFY(cell);
        // The control found by name and the one from cell() must be the same object, as the other
        // tests use both ways to reach a cell.
        QCOMPARE(cell, form->cell(n));
        QCOMPARE(vb::backColour(cell), vb::White);
        // Red is the colour before marking too, so a red cell alone does not show that an answer
        // was judged wrong.
        QCOMPARE(vb::textColour(cell), vb::Red);
        QCOMPARE(cell->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(cell->font().family(), QString("Tahoma"));
        QVERIFY(cell->font().bold());
        QCOMPARE(cell->font().pixelSize(), 21);
        QVERIFY(cell->text().isEmpty());
        QVERIFY(!cell->isReadOnly());
    }
    // A click on a corner that a word number overlaps still reaches the cell.
    const QRect first = form->toPixels({1680, 2520, 495, 495});
    // Label1(0) spans 1440 to 1815 twips and the cell starts at 1680 with the same top, so they
    // share a strip 135 twips wide. The click is aimed into that strip.
    clickAt(form, first.topLeft() + QPoint(3, 3));
    QTRY_COMPARE(focusName(), QString("Text1"));
}

void CrosswordTest::clueListOneLinePerWord()
{
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    auto *clues = control<QLabel>(form, "Label3");
    QVERIFY(clues);
    const QString caption = clues->text();
    QVERIFY(caption.endsWith(QStringLiteral(".\r\n\r\n")));
    // Matches a line feed without a carriage return before it, or a carriage return without a line
    // feed after it, so mixed line endings fail.
    QVERIFY(!caption.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
    QStringList lines = caption.split(QStringLiteral("\r\n"));
    // Nine clues plus two empty strings, because the caption closes with two line breaks and
    // split() keeps the empty parts after them.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), QString());
    for (int i = 0; i < 9; ++i) {
        const QString prefix = QString::number(i + 1) + QLatin1Char('.');
        QVERIFY2(lines.at(i).startsWith(prefix), qPrintable(lines.at(i)));
        // The character straight after "1." must be a capital, so a space between number and clue
        // would fail here.
        QVERIFY2(lines.at(i).at(prefix.size()).isUpper(), qPrintable(lines.at(i)));
    }

    // A carriage return draws nothing: the caption looks as it would with bare line feeds.
    QLabel plain(form);
    // Everything that affects drawing is copied from the real label, so that the carriage returns
    // are the only difference left between the two images. The copy is a local declared after run,
    // and so leaves the form's children before run is destroyed.
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(clues->alignment());
    plain.setFont(clues->font());
    plain.setPalette(clues->palette());
    plain.setGeometry(clues->geometry());
    plain.setText(QString(caption).remove(QLatin1Char('\r')));
    QCOMPARE(clues->grab().toImage(), plain.grab().toImage());
    // All nine fit; only the closing empty lines may fall below the label.
    const QFontMetrics metrics(clues->font());
    // Trimming drops the closing empty lines, so just the nine clues are measured, wrapped at the
    // label's real width.
    const QRect used = metrics.boundingRect(clues->rect(), Qt::TextWordWrap, plain.text().trimmed());
    QVERIFY2(used.height() <= clues->height(), qPrintable(QString::number(used.height())));
}

void CrosswordTest::letterEntry_data()
{
    QTest::addColumn<QString>("before");    // what cell 3 holds before
    QTest::addColumn<QStringList>("steps"); // keys, or "=text" for the program's assignment
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("focus");

    // clang-format off
    QTest::addRow("letter_into_empty") << "" << QStringList{"в"} << "" << "в" << "Text4";
    QTest::addRow("latin_letter") << "" << QStringList{"q"} << "" << "q" << "Text4";
    QTest::addRow("after_End_replaces") << "в" << QStringList{"End", "а"} << "" << "а" << "Text4";
    QTest::addRow("second_after_a_click") << "в" << QStringList{"Right", "а"} << "" << "" << "Text4";
    QTest::addRow("second_before") << "в" << QStringList{"Home", "а"} << "" << "" << "Text4";
    QTest::addRow("over_selection") << "в" << QStringList{"Ctrl+A", "а"} << "" << "а" << "Text4";
    QTest::addRow("space_refused") << "" << QStringList{" "} << "" << "" << "Text3";
    QTest::addRow("space_over_letter_refused") << "в" << QStringList{"Ctrl+A", " "} << "" << "в" << "Text3";
    QTest::addRow("digit_kept") << "" << QStringList{"7"} << "" << "7" << "Text4";
    QTest::addRow("sign_kept") << "" << QStringList{"-"} << "" << "-" << "Text4";
    QTest::addRow("paste_two") << "" << QStringList{"Ctrl+V"} << "ва" << "" << "Text4";
    QTest::addRow("paste_one") << "" << QStringList{"Ctrl+V"} << "в" << "в" << "Text4";
    QTest::addRow("paste_one_astral") << "" << QStringList{"Ctrl+V"} << "😀" << "😀" << "Text4";
    QTest::addRow("delete_only_letter") << "в" << QStringList{"End", "Backspace"} << "" << "" << "Text3";
    QTest::addRow("program_sets_empty") << "в" << QStringList{"="} << "" << "" << "Text3";
    QTest::addRow("program_sets_letter") << "" << QStringList{"=в"} << "" << "в" << "Text4";
    QTest::addRow("program_sets_two") << "" << QStringList{"=ва"} << "" << "" << "Text4";
    // clang-format on
}

void CrosswordTest::letterEntry()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, focus);
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    QLineEdit *cell = form->cell(3);
    // The starting letter is typed, not assigned, and that moves the focus to cell 4. The click
    // further down brings it back to cell 3 before the steps run.
    if (!before.isEmpty()) {
        click(cell);
        QTRY_COMPARE(focusName(), QString("Text3"));
        press(before);
        QCOMPARE(cell->text(), before);
    }
    click(cell);
    QTRY_COMPARE(focusName(), QString("Text3"));
    // The clipboard is shared by the whole process, so each row sets it, even to empty, and
    // nothing carries over from the row before.
    QApplication::clipboard()->setText(clipboard);

    for (const QString &step : std::as_const(steps)) {
        // This test has to come first: a lone "=" is one character long, and press() would type it
        // into the cell.
        if (step.startsWith(QLatin1Char('=')))
            cell->setText(step.mid(1));
        else
            press(step);
    }
    QCOMPARE(cell->text(), after);
    QCOMPARE(focusName(), focus);
    // Surplus characters must vanish, not spill into the next cell: pasting "ва" into cell 3
    // leaves cell 4 empty.
    QVERIFY(form->cell(4)->text().isEmpty());
    QVERIFY(form->cell(2)->text().isEmpty());
}

void CrosswordTest::successor_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // clang-format off
    QTest::addRow("within_row") << 1 << 2;
    // Cell 5 also starts the down word, whose next cell is 11, but typing follows the row and goes
    // to 6.
    QTest::addRow("down_cell_goes_across") << 5 << 6;
    QTest::addRow("end_of_row_1") << 6 << 7;
    QTest::addRow("end_of_row_2") << 13 << 14;
    QTest::addRow("start_of_word_4") << 20 << 21;
    QTest::addRow("last_to_first") << 56 << 1;
    // clang-format on
}

void CrosswordTest::successor()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // The rule is checked first as a plain function and then through the screen, so a failure
    // shows which of the two is off.
    QCOMPARE(CrosswordGrid::successor(from), to);
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    click(form->cell(from));
    QTRY_COMPARE(focusName(), QStringLiteral("Text%1").arg(from));
    // The same letter is used for every start cell, right or wrong for the answer, since the focus
    // must advance either way.
    press(QStringLiteral("г"));
    QCOMPARE(form->cell(from)->text(), QString("г"));
    QCOMPARE(focusName(), QStringLiteral("Text%1").arg(to));
}

void CrosswordTest::typingARowFillsTheWord()
{
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    click(form->cell(7));
    QTRY_COMPARE(focusName(), QString("Text7"));
    // Thirteen letters fill cells 7 to 19: seven for word 2 and six for word 3. Typing runs on
    // from cell 13 to 14 across the row end, and the small letters are kept as typed.
    typeLetters(QStringLiteral("експортімпорт"));
    const QString expected = QStringLiteral("експортімпорт");
    for (int n = 7; n <= 19; ++n)
        QCOMPARE(form->cell(n)->text(), QString(expected.at(n - 7)));
    QCOMPARE(focusName(), QString("Text20"));
    QVERIFY(form->cell(6)->text().isEmpty());
    QVERIFY(form->cell(20)->text().isEmpty());
}

void CrosswordTest::retypingAWordReplacesItsLetters_data()
{
    QTest::addColumn<QStringList>("back"); // keys from cell 7 back to the word's first letter
    // clang-format off
    QTest::addRow("shift_tab") << QStringList(6, QStringLiteral("Shift+Tab"));
    QTest::addRow("click_then_End") << QStringList{"click", "End"};
    // clang-format on
}

// Correcting a filled word letter by letter: each letter typed replaces the one
// in its cell, the program's hand-on to the next cell included.
void CrosswordTest::retypingAWordReplacesItsLetters()
{
    QFETCH(QStringList, back);
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    click(form->cell(1));
    QTRY_COMPARE(focusName(), QString("Text1"));
    typeLetters(QStringLiteral("валюта"));
    QCOMPARE(focusName(), QString("Text7"));
    for (const QString &step : std::as_const(back)) {
        if (step == QLatin1String("click"))
            click(form->cell(1));
        else
            press(step);
    }
    QTRY_COMPARE(focusName(), QString("Text1"));
    typeLetters(QStringLiteral("ВАЛ"));
    const QString expected = QStringLiteral("ВАЛюта");
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(form->cell(n)->text(), QString(expected.at(n - 1)));
    QCOMPARE(focusName(), QString("Text4"));
    // The letter handed on to is selected, as Tab selects it.
    QTRY_COMPARE(form->cell(4)->selectedText(), QString("ю"));
}

void CrosswordTest::tabOrder_data()
{
    QTest::addColumn<lessonmap::Mode>("mode");
    QTest::addColumn<bool>("markFirst");
    QTest::addColumn<bool>("openNotes");
    QTest::addColumn<QStringList>("cycle"); // the Tab cycle, from the first control on

    QStringList cells;
    for (int n = 1; n <= 56; ++n)
        cells << QStringLiteral("Text%1").arg(n);
    // clang-format off
    QTest::addRow("testing") << lessonmap::Mode::Testing << false << false
                             << (QStringList{"Command2"} + cells + QStringList{"Command3"});
    // "Command4" is a Tab stop in learning mode and is missing from the testing cycle.
    QTest::addRow("learning") << lessonmap::Mode::Learning << false << false
                              << (QStringList{"Command2"} + cells + QStringList{"Command3", "Command4"});
    // clang-format on
    // "Готово" is greyed once it has marked the grid.
    // clang-format off
    QTest::addRow("learning_marked") << lessonmap::Mode::Learning << true << false
                                     << (QStringList{"Command1"} + cells
                                         + QStringList{"Command3", "Command4"});
    // clang-format on
    // The open notes cover the grid; "Конспект" is greyed while they are open.
    // clang-format off
    QTest::addRow("notes_open") << lessonmap::Mode::Learning << false << true
                                << QStringList{"Command2", "Command3", "Text57", "Command6"};
    // clang-format on
}

// Walks the Tab key round twice and looks for the expected cycle inside the walk, so the starting
// control does not matter as long as it belongs to the cycle.
void CrosswordTest::tabOrder()
{
    QFETCH(lessonmap::Mode, mode);
    QFETCH(bool, markFirst);
    QFETCH(bool, openNotes);
    QFETCH(QStringList, cycle);
    Run run;
    Form3 *form = open(run, mode);
    QVERIFY(form);
    QTRY_COMPARE(focusName(), QString("Text1"));
    if (markFirst) {
        click(control<QPushButton>(form, "Command2"));
        QVERIFY(!control<QPushButton>(form, "Command2")->isEnabled());
    }
    if (openNotes) {
        click(control<QPushButton>(form, "Command4"));
        QVERIFY(shown(control<QTextEdit>(form, "Text57")));
    }

    QStringList seen{focusName()};
    // Two rounds leave enough names after the first hit. In testing mode the cycle has 58 stops,
    // giving 117 names; "Command2" first appears at index 57, and the 59 names needed from there
    // end at index 115.
    for (int i = 0; i < 2 * cycle.size(); ++i) {
        press(QStringLiteral("Tab"));
        seen << focusName();
    }
    const qsizetype start = seen.indexOf(cycle.first());
    QVERIFY2(start >= 0, qPrintable(seen.join(u' ')));
    // One name more than the cycle is compared, which proves that the last control leads back to
    // the first.
    QCOMPARE(seen.mid(start, cycle.size() + 1), cycle + QStringList{cycle.first()});
}

void CrosswordTest::returningFindsTheFocusWhereItWasLeft()
{
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    click(form->cell(9));
    QTRY_COMPARE(focusName(), QString("Text9"));
    // "Меню" takes the focus with the click that leaves the screen.
    click(control<QPushButton>(form, "Command3"));
    QCOMPARE(run.front()->objectName(), QString("Form1"));
    QVERIFY(!form->isAncestorOf(QApplication::focusWidget()));
    // Opening the exercise again must bring back the same form object, not a new one.
    lessonmap::open(run, lessonmap::exercise(ScreenId::Crossword));
    QCOMPARE(run.front(), form);
    // The focus returns to "Command3", not to cell 9, because the button was the last control to
    // hold it.
    QTRY_COMPARE(focusName(), QString("Command3"));
}

void CrosswordTest::marking_data()
{
    QTest::addColumn<QString>("letters"); // typed from cell 1; '_' leaves a cell empty
    QTest::addColumn<QList<int>>("redCells");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("percent"); // as shown, with a decimal comma
    QTest::addColumn<float>("stored");

    QList<int> all;
    for (int n = 1; n <= 56; ++n)
        all << n;
    QList<int> allButWord6;
    // Word 6 fills cells 32 to 42. Its cell 38 also belongs to the down word, yet it turns green
    // even though that word is wrong.
    for (int n : all)
        if (n < 32 || n > 42)
            allButWord6 << n;
    const QString solved = solvedGrid();
    QString mixedCase = solved;
    // Even indices are the odd cell numbers, so small and capital letters alternate over the grid.
    for (qsizetype i = 0; i < mixedCase.size(); i += 2)
        mixedCase[i] = mixedCase[i].toLower();
    // 31 blanks, 11 letters and 14 blanks make 56 steps, one for each cell.
    const QString word6Alone = QString(31, u'_') + QStringLiteral("девальвація") + QString(14, u'_');

    // clang-format off
    QTest::addRow("all_empty") << QString(56, u'_') << all << 0 << "0,00" << 0.0f;
    QTest::addRow("whole_grid") << solved << QList<int>{} << 9 << "100,00" << 100.0f;
    QTest::addRow("mixed_case") << mixedCase << QList<int>{} << 9 << "100,00" << 100.0f;
    // Cell 11 lies in word 2 and in the down word, so one wrong letter costs two words: 7 of 9 is
    // 77.78 percent. The Latin O looks the same as the right letter.
    QTest::addRow("latin_o_in_cell_11") << withCell(solved, 11, "O") << QList<int>{11} << 7 << "77,78" << 77.77778f;
    QTest::addRow("wrong_cell_20") << withCell(solved, 20, "Д") << QList<int>{20} << 7 << "77,78" << 77.77778f;
    QTest::addRow("latin_i_in_cell_29") << withCell(solved, 29, "I") << QList<int>{29} << 7 << "77,78" << 77.77778f;
    QTest::addRow("word_6_alone") << word6Alone << allButWord6 << 1 << "11,11" << 11.111111f;
    // Cell 1 belongs to word 1 alone, so a blank there costs a single word: 8 of 9 is 88.89
    // percent.
    QTest::addRow("all_but_cell_1") << withCell(solved, 1, "_") << QList<int>{1} << 8 << "88,89" << 88.888885f;
    // clang-format on
}

void CrosswordTest::marking()
{
    QFETCH(QString, letters);
    QFETCH(QList<int>, redCells);
    QFETCH(int, count);
    QFETCH(QString, percent);
    QFETCH(float, stored);
    // Sets the locale for the whole test, so that the percentage is shown with a decimal comma on
    // every machine.
    LocaleScope ukrainian{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    click(form->cell(1));
    QTRY_COMPARE(focusName(), QString("Text1"));
    typeLetters(letters);
    // The time must pass before the button is clicked, as marking fixes it: 75 ticks become 1
    // minute and 15 seconds below.
    tick(form, "Timer1", 75);

    auto *done = control<QPushButton>(form, "Command2");
    auto *next = control<QPushButton>(form, "Command1");
    QVERIFY(!next->isEnabled());
    click(done);

    for (int n = 1; n <= 56; ++n)
        QCOMPARE(vb::textColour(form->cell(n)), redCells.contains(n) ? vb::Red : vb::Green);
    QCOMPARE(control<QLabel>(form, "Label13")->text(), QStringLiteral("Правильних слів %1").arg(count));
    QCOMPARE(control<QLabel>(form, "Label14")->text(), QStringLiteral("Відсоток  %1%").arg(percent));
    const TaskResult &result = run.results().CrosswordResult;
    QCOMPARE(int(result.Correct), count);
    QCOMPARE(result.Percent, stored);
    QCOMPARE(int(result.Minutes), 1);
    QCOMPARE(int(result.Seconds), 15);
    QCOMPARE(control<QLabel>(form, "Label16")->text(), QString("01"));
    QCOMPARE(control<QLabel>(form, "Label18")->text(), QString("15"));
    QVERIFY(!done->isEnabled());
    QVERIFY(next->isEnabled());
    // Marking the crossword must not touch the results of the other exercises.
    QCOMPARE(run.results().MatchingResult.Correct, 0);
    QCOMPARE(run.results().TestResult.Correct, 0);
}

void CrosswordTest::editingAfterMarking()
{
    Run run;
    Form3 *form = open(run);
    QVERIFY(form);
    click(form->cell(1));
    QTRY_COMPARE(focusName(), QString("Text1"));
    typeLetters(QStringLiteral("валютаX"));
    tick(form, "Timer1", 3);
    click(control<QPushButton>(form, "Command2"));
    const TaskResult marked = run.results().CrosswordResult;
    QCOMPARE(int(marked.Correct), 1);
    QCOMPARE(vb::textColour(form->cell(7)), vb::Red);

    // The rule still holds; colours, labels, result and time stay as marked.
    click(form->cell(7));
    QTRY_COMPARE(focusName(), QString("Text7"));
    press(QStringLiteral("Backspace"));
    QCOMPARE(focusName(), QString("Text7"));
    typeLetters(QStringLiteral("експорт"));
    QCOMPARE(focusName(), QString("Text14"));
    click(form->cell(2));
    press(QStringLiteral("Home"));
    press(QStringLiteral("б"));
    QVERIFY(form->cell(2)->text().isEmpty());
    QCOMPARE(focusName(), QString("Text3"));
    QCOMPARE(vb::textColour(form->cell(2)), vb::Green);
    QCOMPARE(vb::textColour(form->cell(7)), vb::Red);

    click(control<QPushButton>(form, "Command2"));
    tick(form, "Timer1", 5);
    QCOMPARE(control<QLabel>(form, "Label13")->text(), QString("Правильних слів 1"));
    QCOMPARE(control<QLabel>(form, "Label18")->text(), QString("03"));
    const TaskResult &now = run.results().CrosswordResult;
    QCOMPARE(now.Correct, marked.Correct);
    QCOMPARE(now.Percent, marked.Percent);
    QCOMPARE(now.Seconds, std::uint8_t(3));
}

QTEST_MAIN(CrosswordTest)
#include "tst_crossword.moc"

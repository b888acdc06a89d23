#include "exercises/crossword/Form3.h"

#include "content/CourseText.h"
#include "exercises/crossword/CrosswordGrid.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace font;

namespace {
// The pitch is 15 twips less than the size, so neighbouring boxes overlap by that much instead of
// leaving a gap.
constexpr int kCellPitch = 480;
constexpr int kCellSize = 495;

TwipRect cellRect(const CrosswordCell &cell)
{
    // Cell 11 is a little taller than the others.
    const int height = cell.number == 11 ? 525 : kCellSize;
    // Columns and rows count from 1: cell 1, in row 1 and column 4, lands at 240 + 480 * 3 = 1680
    // across and 2520 down.
    return {240 + kCellPitch * (cell.column - 1), 2520 + kCellPitch * (cell.row - 1), kCellSize, height};
}

struct NumberLabel {
    TwipRect rect;
    double points;
};

// Entry i belongs to word i + 1. The last one stands above column 8, whose left edge is 240 + 480
// * 7 = 3600; from 2160 it reaches down to 2655 and so overlaps the top 135 twips of cell 5.
constexpr NumberLabel kNumberLabels[] = {
    {{1440, 2520, 375, 375}, 14.25}, {{1440, 3000, 375, 495}, 14.25}, {{1440, 3480, 375, 495}, 12},
    {{3240, 3960, 375, 495}, 14.25}, {{1440, 4440, 375, 495}, 14.25}, {{480, 4920, 375, 495}, 14.25},
    {{2280, 5400, 375, 495}, 14.25}, {{0, 5880, 375, 495}, 14.25},    {{3600, 2160, 495, 495}, 14.25},
};
static_assert(std::size(kNumberLabels) == CrosswordGrid::kWordCount);

// Each line is "N.definition"; CR LF ends every line, and the last one twice.
QString clueCaption(const QStringList &definitions)
{
    const QString crlf = QStringLiteral("\r\n");
    QString caption;
    for (int i = 0; i < definitions.size(); ++i)
        caption += QString::number(i + 1) + QLatin1Char('.') + definitions.at(i) + crlf;
    return caption + crlf;
}

// "6 літер", "3 літери", "1 літера": the count as Ukrainian agrees a noun with it.
QString letterCount(qsizetype n)
{
    // The last two digits are needed as well as the last one, because 11 to 14 are exceptions: 11
    // gives "11 літер", but 21 gives "21 літера".
    const qsizetype lastTwo = n % 100;
    const qsizetype last = n % 10;
    QString noun = QStringLiteral("літер");
    if (last == 1 && lastTwo != 11)
        noun = QStringLiteral("літера");
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        noun = QStringLiteral("літери");
    return QString::number(n) + QLatin1Char(' ') + noun;
}

// A pasted character outside the Basic Multilingual Plane still counts as one.
qsizetype characterCount(const QString &text)
{
    // A surrogate pair is two QChars. Leaving out its low half makes the pair count once, so
    // enterLetter() does not take it for two characters.
    qsizetype count = 0;
    for (QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}
} // namespace

Form3::Form3(TaskResult &record) : ExerciseScreen(record)
{
    setWindowTitle(QStringLiteral("Завдання 2"));

    next_ = addWayOn("Command1", {13080, 10320, 2055, 615}, timesBold(12), QStringLiteral("Наступне завдання"),
                     ScreenId::Test);
    menu_ = addButton("Command3", {1080, 10320, 1695, 495}, timesBold(15.75), QStringLiteral("Меню"));

    addStopwatch({.minutes = {"Label16", {12480, 480, 615, 615}, kLeft},
                  .colon = {"Label17", {13080, 480, 255, 615}},
                  .seconds = {"Label18", {13320, 480, 615, 615}, kLeft},
                  .digitsFont = timesBold(26.25),
                  .colonFont = timesBold(21.75),
                  .hour = StopwatchCounter::Hour::Wraps});
    addNotes({.kind = NotesLayout::Kind::Exercise,
              .open = {"Command4", {9960, 10320, 2055, 615}, timesBold(15.75)},
              .close = {"Command6", {13440, 8400, 1455, 615}, timesBold(12)},
              .box = {"Text57", {240, 1680, 14655, 7335}, times(20.25)},
              .scrollBar = ScrollBar::None,
              .textAlign = kCentred,
              .textName = QStringLiteral("notes-crossword")});

    addGrid();

    title_ = addLabel("Label2", {3840, 240, 7215, 1095}, timesBold(36), QStringLiteral("Розгадай кросворд"));
    vb::setTextColour(title_, vb::Red);
    clues_ = addLabel("Label3", {7560, 1920, 6735, 6255}, times(15.75),
                      clueCaption(course::lines(QStringLiteral("crossword-clues"))));
    hint_ = addLabel("Label15", {240, 6960, 6495, 975}, timesBold(15.75),
                     QStringLiteral("Для переміщення курсору використовуй мишку або  клавішу Tab"), kCentred);
    vb::setTextColour(hint_, vb::DarkGreen);
    sayOnArrival(hint_);

    done_ = addDoneButton("Command2", {7080, 10320, 1815, 615}, timesBold(15.75));
    count_ = addLabel("Label13", {1920, 8160, 3855, 615}, timesBold(20.25));
    vb::setTextColour(count_, vb::Red);
    percent_ = addLabel("Label14", {1920, 9000, 3855, 615}, timesBold(18));
    vb::setTextColour(percent_, vb::Red);
    reminder_ = addDoneHint("Label22", {5040, 11040, 5895, 375});
    // Labels lie under the text boxes, so a click on a corner that a word number overlaps reaches the cell.
    for (QLabel *label : numbers_)
        label->lower();
    for (QLabel *label : {title_, clues_, hint_, count_, percent_, reminder_})
        label->lower();

    QList<QWidget *> focusOrder{next_, done_};
    for (QLineEdit *box : cells_)
        focusOrder.append(box);
    setTabChain(focusOrder << menu_ << notesTabChain());

    leadTo(menu_, ScreenId::Start);
    setUpAccess();
}

// The 56 cells in number order, then the nine word numbers.
void Form3::addGrid()
{
    for (const CrosswordCell &c : CrosswordGrid::instance().cells()) {
        const QByteArray name = "Text" + QByteArray::number(c.number);
        QLineEdit *box = addTextBox(name.constData(), cellRect(c), tahomaBold(15.75));
        box->setAlignment(Qt::AlignCenter);
        vb::setBackColour(box, vb::White);
        vb::setTextColour(box, vb::Red);
        cells_.at(std::size_t(c.number - 1)) = box;
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, n = c.number] { enterLetter(n); });
    }

    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const QByteArray name = "Label1(" + QByteArray::number(int(i)) + ')';
        const NumberLabel &n = kNumberLabels[i];
        numbers_.at(i) = addLabel(name.constData(), n.rect, arialBold(n.points), QString::number(i + 1), kCentred);
    }
}

// Each cell is described by the clues of its words and named by them (nameCells).
void Form3::setUpAccess()
{
    setAccessibleName(title_->text());
    const QStringList clues = course::lines(QStringLiteral("crossword-clues"));
    std::array<QStringList, CrosswordGrid::kCellCount> descriptions;
    for (const CrosswordWord &word : CrosswordGrid::instance().words()) {
        for (int n : word.cells) {
            if (word.number <= clues.size())
                descriptions.at(std::size_t(n - 1))
                    << QStringLiteral("%1. %2").arg(word.number).arg(clues.at(word.number - 1));
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_.at(i)->setAccessibleDescription(descriptions.at(i).join(QLatin1Char(' ')));
    nameCells();
    readResultFrom(count_, percent_);
}

// A cell is named by its word with the word's length and by its place in the
// word, a crossing cell by both words; once marked, each word's part says
// whether that word is right.
void Form3::nameCells(const CrosswordMarking *marking)
{
    std::array<QStringList, CrosswordGrid::kCellCount> names;
    for (const CrosswordWord &word : CrosswordGrid::instance().words()) {
        for (std::size_t i = 0; i < word.cells.size(); ++i) {
            QStringList &parts = names.at(std::size_t(word.cells[i] - 1));
            QString part = QStringLiteral("%1 %2, %3, літера %4")
                               .arg(parts.isEmpty() ? QStringLiteral("Слово") : QStringLiteral("слово"))
                               .arg(word.number)
                               .arg(letterCount(qsizetype(word.cells.size())))
                               .arg(i + 1);
            if (marking)
                part += marking->right.at(std::size_t(word.number - 1)) ? QStringLiteral(", правильно")
                                                                        : QStringLiteral(", неправильно");
            parts << part;
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_.at(i)->setAccessibleName(names.at(i).join(QStringLiteral(", ")));
}

// Resets the stopwatch alone; the texts of the cells are not touched here.
void Form3::load()
{
    stopwatch().zero();
}

// Prefers the widget remembered by hideEvent(), then the way on once it is enabled, then cell 1.
// lastFocus_ is null before the first departure and after its widget is destroyed. isHidden() asks
// whether the widget itself was hidden, not whether its parent is, so a remembered cell still
// passes while the whole screen is out of view.
QWidget *Form3::arrivalFocus() const
{
    QWidget *target = lastFocus_;
    // Not "Готово", which would mark the untouched grid: the work starts at cell 1.
    if (!target || !target->isEnabled() || target->isHidden() || target->focusPolicy() == Qt::NoFocus)
        target = next_->isEnabled() ? static_cast<QWidget *>(next_) : cell(1);
    return target;
}

QWidget *Form3::workStart() const
{
    return cell(1);
}

// If focusWidget() gives nothing below this screen, the widget remembered earlier is kept. The
// base class gets the event in either case.
void Form3::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = focusWidget(); focus && isAncestorOf(focus))
        lastFocus_ = focus;
    ExerciseScreen::hideEvent(event);
}

void Form3::enterLetter(int number)
{
    QLineEdit *box = cell(number);
    const qsizetype length = characterCount(box->text());
    // Handed on as Tab hands on: the next cell's letter is selected, so that a
    // word typed over a filled one replaces its letters one by one.
    if (length >= 1)
        cell(CrosswordGrid::successor(number))->setFocus(Qt::TabFocusReason);
    // Two characters leave none: the cleared text comes back here empty and stops.
    if (length > 1)
        box->clear();
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || event->type() != QEvent::KeyPress)
        return ExerciseScreen::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const QList<uint> typed = QStringView(key->text()).toUcs4();
    // A typed space would fill the cell with nothing to see or hear: it is refused. Any
    // other character goes in, and the marking alone says whether it is right.
    if (!typed.isEmpty() && QChar::isSpace(char32_t(typed.first())) && QChar::isPrint(char32_t(typed.first())))
        return true;
    // End in a filled cell selects its letter, the caret after it: the next letter replaces it.
    if (key->key() == Qt::Key_End && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && characterCount(box->text()) == 1) {
        box->setSelection(0, int(box->text().size()));
        return true;
    }
    return false;
}

Score Form3::markAnswers()
{
    QStringList texts;
    for (const QLineEdit *box : cells_)
        texts.append(box->text());
    const CrosswordMarking marking = crossword::mark(CrosswordGrid::instance(), texts);

    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (marking.rightCells.at(i))
            vb::setTextColour(cells_.at(i), vb::Green);
    }
    // The way on lists the wrong words; each cell says its words' verdicts.
    for (const CrosswordWord &word : CrosswordGrid::instance().words()) {
        for (int n : word.cells)
            tellVerdict(cell(n), marking.right.at(std::size_t(word.number - 1)),
                        QStringLiteral("слово %1").arg(word.number));
    }
    nameCells(&marking);
    showScore(QStringLiteral("Правильних слів"), QStringLiteral("Відсоток  "), marking);
    return marking;
}

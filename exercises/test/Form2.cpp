#include "exercises/test/Form2.h"

#include "content/CourseText.h"
#include "exercises/test/QuestionLabel.h"
#include "exercises/test/WrongAnswersList.h"
#include "ui/Announcer.h"
#include "ui/AutoSize.h"
#include "ui/SpokenName.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

using namespace test;
using namespace font;

namespace {
struct QuestionDesign {
    const char *name;
    TwipRect rect;
    double points;
    VbColour back;
    // Cell positions are measured from the screen's corner, as rect is; addQuestions converts them
    // to the label's own corner for QuestionLabel.
    int cellsLeft;
    std::array<int, kOptions> cellTops;
};

constexpr TwipSize kCellSize{255, 285};

// The row's index, not the label's name, ties a question together: it picks the text, the four
// cells and the entry in the answer key. Label9 is row 2, so it shows test-question-3 and owns
// cells 8 to 11.
constexpr QuestionDesign kQuestionDesigns[] = {
    {"Label2", {360, 1200, 5535, 2415}, 11.25, 0x00FFFFC0, 5880, {1920, 2400, 2880, 3360}},
    {"Label7", {360, 4080, 4695, 1455}, 12, 0x0080FF80, 4800, {4560, 4800, 5040, 5280}},
    {"Label9", {480, 5880, 5415, 2295}, 12, 0x00FFFF80, 5760, {6840, 7200, 7560, 7920}},
    {"Label8", {7800, 1080, 6615, 3855}, 12, 0x0080C0FF, 14160, {2040, 2880, 3720, 4560}},
    {"Label10", {8760, 5640, 6015, 2775}, 12, 0x00FFC0C0, 14640, {6600, 7080, 7560, 8040}},
};
// addQuestions indexes the table by question with no bounds check, so a missing row has to stop
// the build.
static_assert(std::size(kQuestionDesigns) == kQuestions);
} // namespace

Form2::Form2(TaskResult &record) : ExerciseScreen(record)
{
    title_ = addLabel("Label1", {6600, 120, 1215, 735}, timesBold(27.75), QStringLiteral("Тест"));
    vb::setTextColour(title_, vb::Red);
    addQuestions();
    addResultsAndButtons();

    addStopwatch({.minutes = {"Label12", {12000, 240, 495, 495}},
                  .colon = {"Label13", {12480, 240, 375, 495}},
                  .seconds = {"Label11", {12720, 240, 615, 495}},
                  .digitsFont = timesBold(24),
                  .colonFont = timesBold(21.75),
                  .hour = StopwatchCounter::Hour::Wraps});
    addNotes({.kind = NotesLayout::Kind::Exercise,
              .open = {"Command4", {9480, 9720, 2055, 615}, timesBold(15.75)},
              .close = {"Command55", {13320, 8520, 1335, 615}, timesBold(12)},
              .box = {"Text21", {360, 960, 14655, 8175}, times(18)},
              .scrollBar = ScrollBar::Vertical,
              .textAlign = kLeft,
              .textName = QStringLiteral("notes-test")});

    // back_ exists only once addResultsAndButtons has run.
    leadTo(back_, ScreenId::Start);
    // Must come last: it reads the question texts, and notesTabChain dereferences the panel that
    // addNotes creates.
    setUpAccess();
}

// The five questions, then the twenty answer cells beside their options.
void Form2::addQuestions()
{
    for (int q = 0; q < kQuestions; ++q) {
        const QuestionDesign &d = kQuestionDesigns[q];
        // For the first question the cells begin at 5880 - 360 = 5520 twips from the label's left
        // edge, and the first cell's top is 1920 - 1200 = 720 below its top.
        QuestionLabel::Cells cells{d.cellsLeft - d.rect.left, {}, kCellSize.height};
        for (int k = 0; k < kOptions; ++k)
            cells.tops[k] = d.cellTops[k] - d.rect.top;
        auto *label = new QuestionLabel(d.name, this, cells);
        label->setText(course::text(QStringLiteral("test-question-%1").arg(q + 1)));
        vb::setTextColour(label, vb::WindowText);
        vb::setBackColour(label, d.back);
        place(label, d.rect, times(d.points));
        questions_[q] = label;
    }

    // Cell 13 belongs to question index 13 / 4 = 3 and option 13 % 4 = 1, so it stands at left
    // 14160, top 2880.
    for (int c = 0; c < kCells; ++c) {
        const QuestionDesign &d = kQuestionDesigns[questionOf(c)];
        const TwipRect rect{d.cellsLeft, d.cellTops[c % kOptions], kCellSize.width, kCellSize.height};
        QLineEdit *cell = addTextBox(qPrintable(QStringLiteral("Text%1").arg(c + 1)), rect, timesBold(12));
        // Typing cannot alter a cell, which leaves clickCell as the one place that writes its
        // text.
        cell->setReadOnly(true);
        cell->setAlignment(Qt::AlignCenter);
        vb::setTextColour(cell, vb::Red);
        vb::setBackColour(cell, vb::Yellow);
        // The filter sees the cell's events before the cell does, so eventFilter can act on them
        // or hold them back.
        cell->installEventFilter(this);
        cells_[c] = cell;
    }
}

void Form2::addResultsAndButtons()
{
    wrongList_ = addList("List1", {6240, 5520, 2055, 2550}, timesBold(15.75));
    vb::setTextColour(wrongList_, vb::Red);
    vb::setBackColour(wrongList_, vb::Green);
    // Like the design's list box: a long item is cut at the edge, not scrolled or shortened.
    wrongList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wrongList_->setTextElideMode(Qt::ElideNone);
    wrongList_->hide();

    // Both captions start empty and 120 twips wide; markAnswers writes them and then fits the
    // width to the text.
    count_ = addLabel("Label3", {5580, 8160, 120, 465}, timesBold(20.25), {}, kCentred);
    percent_ = addLabel("Label4", {5640, 8760, 120, 465}, timesBold(20.25), {}, kCentred);
    for (QLabel *label : {count_, percent_}) {
        label->setWordWrap(false);
        vb::setTextColour(label, vb::Red);
    }
    // A width fitted at one scale does not suit another, so it is fitted again after a rescale.
    // Before the marking the captions are empty and are left alone.
    connect(this, &DesignScreen::rescaled, this, [this] {
        for (QLabel *label : {count_, percent_})
            if (!label->text().isEmpty())
                ui::fitWidthToCaption(*this, label);
    });

    hint_ = addDoneHint("Label14", {4920, 10320, 5175, 375},
                        QStringLiteral("Кнопку \"Готово\" нажимай після складання тесту."));
    done_ = addDoneButton("Command3", {6360, 9720, 2055, 615}, timesBold(15.75));

    back_ = addButton("Command2", {1080, 9600, 2055, 615}, timesBold(15.75), QStringLiteral("Назад"));
    next_ = addWayOn("Command1", {12360, 9720, 2055, 615}, timesBold(12), QStringLiteral("Наступне завдання"),
                     ScreenId::Problems);
}

// Each cell is named by its question and option and described by the option's
// text, the first cell of a question by the question too; Tab goes through the
// cells question by question, then the list and the buttons.
void Form2::setUpAccess()
{
    setAccessibleName(title_->text());
    static const QRegularExpression optionLetter(QStringLiteral("^[A-D]\\)\\s*"));
    static const QRegularExpression questionNumber(QStringLiteral("^\\d+\\.\\s*"));
    QList<QWidget *> order;
    for (int c = 0; c < kCells; ++c) {
        const int q = questionOf(c);
        const int k = c % kOptions;
        cells_[c]->setAccessibleName(QStringLiteral("Питання %1, %2").arg(q + 1).arg(optionName(k)));
        const QStringList paragraphs = questions_[q]->text().split(QLatin1Char('\n'));
        if (paragraphs.size() >= kOptions) {
            QString description = paragraphs.at(paragraphs.size() - kOptions + k);
            description.remove(optionLetter);
            if (k == 0) {
                QString question = paragraphs.mid(0, paragraphs.size() - kOptions).join(QLatin1Char(' '));
                question.remove(questionNumber);
                description = question + QLatin1Char(' ') + description;
            }
            cells_[c]->setAccessibleDescription(ui::spokenName(description));
        }
        order << cells_[c];
    }
    // A question read as a whole names its options as the cells do.
    for (QuestionLabel *question : questions_) {
        QStringList said = question->text().split(QLatin1Char('\n'));
        for (qsizetype k = 0; k < kOptions && k < said.size(); ++k) {
            QString &line = said[said.size() - kOptions + k];
            line = optionName(int(k)) + QStringLiteral(", ") + line.remove(optionLetter);
        }
        for (QString &line : said)
            line = ui::spokenName(line);
        question->setAccessibleName(said.join(QLatin1Char('\n')));
    }
    wrongAnswers_ = new WrongAnswersList(wrongList_, QStringLiteral("Неправильно виконані завдання"));
    markNews_ = new Announcer(this, QStringLiteral("MarkNews"));
    order << wrongList_ << back_ << done_ << notesTabChain() << next_;
    setTabChain(order);
    readResultFrom(count_, percent_);
}

void Form2::load()
{
    stopwatch().zero();
}

QWidget *Form2::arrivalFocus() const
{
    return cells_.front(); // read-only: a key press changes nothing
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    // The position found in cells_ is also the cell number that clickCell expects. Events of other
    // watched objects go straight to the base class.
    const auto it = std::find(cells_.begin(), cells_.end(), watched);
    if (it == cells_.end())
        return ExerciseScreen::eventFilter(watched, event);
    // A click is a left press and release over the cell; the cell takes the
    // focus from the press as any text box would.
    if (event->type() == QEvent::MouseButtonRelease) {
        // Qt delivers the release to the widget that took the press even if the pointer has since
        // left it, so the position is tested too.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && (*it)->rect().contains(mouse->position().toPoint()))
            clickCell(int(it - cells_.begin()));
    }
    // Space or Enter on the focused cell is the keyboard's click.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad carries the keypad modifier, which must not count as a held
        // key. Shift, Ctrl or Alt with these keys leaves the event to the base class.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Repeats from a held key are consumed without clicking again.
            if (!key->isAutoRepeat())
                clickCell(int(it - cells_.begin()));
            return true;
        }
    }
    return ExerciseScreen::eventFilter(watched, event);
}

void Form2::clickCell(int cell)
{
    const int first = cellOf(questionOf(cell), 0);
    int before = -1;
    for (int c = first; c < first + kOptions; ++c)
        if (answers_.text(c) == kMark)
            before = c;
    answers_.click(cell);
    for (int c = first; c < first + kOptions; ++c)
        cells_[c]->setText(answers_.text(c));
    // Space on a cell is otherwise heard as "пробіл" alone.
    QString
        said = QStringLiteral("Питання %1, позначено %2").arg(questionOf(cell) + 1).arg(optionName(cell - first));
    if (before >= 0 && before != cell)
        said += QStringLiteral(", знято позначку з варіанта %1").arg(before - first + 1);
    if (marked_)
        said += QStringLiteral(", тест уже перевірено, оцінка не зміниться");
    markNews_->say(said);
}

QString Form2::optionName(int option)
{
    // The captions letter the options in Latin, which a voice reads in English
    // and a Cyrillic letter would confuse: options are told by their place.
    return QStringLiteral("варіант %1 з %2").arg(option + 1).arg(kOptions);
}

Score Form2::markAnswers()
{
    TestMarking result = test::mark(answers_);
    marked_ = true;
    wrongList_->addItems(result.listItems);
    wrongAnswers_->filled();
    for (int q = 0; q < kQuestions; ++q) {
        if (result.right[q])
            vb::setTextColour(cells_[rightCell(q)], vb::Green);
        // The verdict is heard on the pupil's mark, or, with none, where the question is read.
        int answer = cellOf(q, 0);
        for (int k = 0; k < kOptions; ++k)
            if (answers_.text(cellOf(q, k)) == kMark)
                answer = cellOf(q, k);
        tellVerdict(cells_[answer], result.right[q], QStringLiteral("питання %1").arg(q + 1));
    }
    wrongList_->setVisible(result.listShown);
    count_->setText(result.countCaption);
    ui::fitWidthToCaption(*this, count_);
    percent_->setText(result.percentCaption);
    ui::fitWidthToCaption(*this, percent_);
    return result;
}

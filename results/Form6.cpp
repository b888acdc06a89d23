#include "results/Form6.h"

#include "app/NumberFormat.h"
#include "results/Grade.h"
#include "results/ResultsSummary.h"

#include <QLabel>
#include <QPushButton>

using namespace font;

namespace {
struct HeadDesign {
    const char *name;
    int left;
    int width;
    double points;
    const char *caption;
};

// The cells below take their left edge and width from these entries too, so changing a head here
// moves or resizes its whole column.
constexpr std::array<HeadDesign, 5> kHeads{{
    {"Label21", 240, 3735, 14.25, "Завдання"},
    {"Label22", 4200, 1215, 9.75, "Загальна кількість"},
    {"Label23", 5520, 1215, 9.75, "Виконаних завдань"},
    {"Label24", 6840, 1215, 9.75, "Відсоток виконання"},
    {"Label25", 8160, 1215, 9.75, "Час вмконання"},
}};
constexpr int kHeadTop = 1560;
constexpr int kHeadHeight = 615;

// A row of the table as designed. The pointer to member selects the exercise's field in Module1;
// null marks the total, and itemsOfRow and showResults choose their source by it.
struct RowDesign {
    TaskResult Module1::*record; // the exercise whose result the row shows; none: the total
    int top;
    const char *task;
    const char *taskCaption;
    const char *items; // its caption is the number of the row's items
    const char *correct;
    const char *percent;
    const char *time;
};

// A row for each exercise, then the total.
constexpr RowDesign kRows[] = {
    {&Module1::MatchingResult, 2280, "Label1", "Встанови відповідність", "Label16", "Label2", "Label3", "Label26"},
    {&Module1::CrosswordResult, 2760, "Label4", "Відгадай кросворд", "Label17", "Label5", "Label6", "Label27"},
    {&Module1::TestResult, 3240, "Label7", "Тест", "Label18", "Label8", "Label9", "Label28"},
    {&Module1::ProblemsResult, 3720, "Label10", "Задача", "Label19", "Label11", "Label12", "Label29"},
    {nullptr, 4200, "Label13", "Всього", "Label20", "Label14", "Label15", "Label30"},
};
// Every exercise has its row, once, and the total comes last.
static_assert([] {
    // Runs at compile time. An exercise without a row gives a count of 0 and one listed twice
    // gives 2, and either stops the build.
    for (const ExerciseRecord &e : lesson::kExerciseRecords) {
        int rows = 0;
        for (const RowDesign &r : kRows)
            rows += r.record == e.record ? 1 : 0;
        if (rows != 1)
            return false;
    }
    // Four exercises matched once each plus the total make five rows, so a surplus row fails as
    // well. std::end(kRows)[-1] is the last row, which must have the null record.
    return std::size(kRows) == lesson::kExerciseRecords.size() + 1 && !std::end(kRows)[-1].record;
}());
constexpr int kRowHeight = 375;

// The total shows the number of items in the whole lesson, which has no record of its own to ask.
int itemsOfRow(const RowDesign &row)
{
    return row.record ? lesson::itemsOf(row.record) : lesson::kLessonItems;
}
} // namespace

Form6::Form6(const Module1 &results) : results_(results)
{
    instruction_ = addLabel("Label31", {240, 600, 9135, 615}, timesBold(18),
                            QStringLiteral("Нажми кнопку результат і повідом учителя"));
    sayOnArrival(instruction_); // the screen's name says what it shows, the instruction what to do
    modeName_ = addLabel("Label32", {2760, 960, 3255, 495}, timesBold(20.25));
    vb::setTextColour(modeName_, vb::Red);
    addTable();

    grade_ = addLabel("Label33", {2040, 4800, 2895, 735}, timesBold(20.25));
    vb::setTextColour(grade_, vb::Red);
    band_ = addLabel("Label34", {5280, 4800, 3135, 735}, timesBold(12));
    vb::setBackColour(band_, vb::Green);

    exit_ = addButton("Command1", {240, 9960, 1935, 615}, timesBold(14.25), QStringLiteral("Вихід"));
    menu_ = addButton("Command2", {3240, 9960, 1935, 615}, timesBold(14.25), QStringLiteral("Меню"));
    result_ = addButton("Command4", {6480, 9960, 1935, 615}, timesBold(14.25), QStringLiteral("Результат"));
    const NotesLayout notesLayout{.kind = NotesLayout::Kind::Results,
                                  .open = {"Command5", {9600, 9960, 1935, 615}, timesBold(14.25)},
                                  .close = {"Command3", {12600, 9960, 2175, 615}, timesBold(11.25)},
                                  .box = {"Text1", {240, 360, 14895, 9255}, times(14.25)},
                                  .scrollBar = ScrollBar::Vertical,
                                  .textAlign = kLeft,
                                  .textName = QStringLiteral("notes-results")};
    addNotes(notesLayout);

    connect(exit_, &QPushButton::clicked, this, &LessonScreen::endRequested);
    leadTo(menu_, ScreenId::Start);
    connect(result_, &QPushButton::clicked, this, &Form6::showResults);
    setUpAccess();
}

QLabel *Form6::addCell(const char *name, TwipRect r, const DesignFont &f, const QString &caption, VbColour text)
{
    QLabel *label = addLabel(name, r, f, caption, kCentred);
    vb::setTextColour(label, text);
    vb::setBackColour(label, vb::WindowBackground);
    return label;
}

// The column heads, then a row for each exercise and the total.
void Form6::addTable()
{
    for (std::size_t i = 0; i < kHeads.size(); ++i) {
        const HeadDesign &h = kHeads[i];
        heads_[i] = addCell(h.name, {h.left, kHeadTop, h.width, kHeadHeight}, timesBold(h.points),
                            QString::fromUtf8(h.caption), vb::WindowText);
    }
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const RowDesign &r = kRows[i];
        // Crosses a column's left edge and width with the row's top: at(1) for the row at 2280
        // gives {4200, 2280, 1215, 375}.
        const auto at = [&](std::size_t column) {
            return TwipRect{kHeads[column].left, r.top, kHeads[column].width, kRowHeight};
        };
        const DesignFont cellFont = timesBold(14.25);
        // The last three cells start empty, and nameRow leaves empty cells out of the spoken text
        // until showResults fills them.
        rows_[i] = {addCell(r.task, at(0), cellFont, QString::fromUtf8(r.taskCaption), vb::Red),
                    addCell(r.items, at(1), cellFont, QString::number(itemsOfRow(r)), vb::Red),
                    addCell(r.correct, at(2), cellFont, {}, vb::Red),
                    addCell(r.percent, at(3), cellFont, {}, vb::Red),
                    addCell(r.time, at(4), cellFont, {}, vb::Red)};
    }
}

// Each row of the table and the grade can be reached by Tab, before the buttons,
// as one reads the screen; a row reads as its cells with their heads. "Результат"
// hands the focus to the grade, which a screen reader then speaks.
void Form6::setUpAccess()
{
    // The instruction is the design's; the screen's spoken name says what it is.
    setAccessibleName(QStringLiteral("Результати уроку"));
    QList<QWidget *> order;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].task->setFocusPolicy(Qt::TabFocus);
        nameRow(i);
        order << rows_[i].task;
    }
    grade_->setFocusPolicy(Qt::TabFocus);
    grade_->setAccessibleName(QStringLiteral("Оцінка, ще не виставлена"));
    order << grade_ << exit_ << menu_ << result_ << notesTabChain();
    setTabChain(order);
    exit_->setAccessibleDescription(QStringLiteral("Завершує програму одразу, результати не зберігаються"));

    // "Закрити конспект" stays on the screen, but with no notes open it closes nothing.
    QPushButton *close = notes().closeButton();
    close->setFocusPolicy(Qt::NoFocus);
    connect(notes().openButton(), &QPushButton::clicked, close,
            [close] { close->setFocusPolicy(Qt::StrongFocus); });
    connect(close, &QPushButton::clicked, close, [close] { close->setFocusPolicy(Qt::NoFocus); });
}

void Form6::nameRow(std::size_t row)
{
    // The heads as they are spoken; the time "mm:ss" is said in words.
    const TableRow &r = rows_[row];
    QStringList parts{r.task->text(), QStringLiteral("загальна кількість ") + r.items->text().trimmed()};
    if (const QString correct = r.correct->text().trimmed(); !correct.isEmpty())
        parts << QStringLiteral("виконаних завдань ") + correct;
    if (const QString percent = r.percent->text().trimmed(); !percent.isEmpty())
        parts << QStringLiteral("відсоток виконання ") + percent;
    if (const QStringList time = r.time->text().trimmed().split(QLatin1Char(':')); time.size() == 2)
        parts << QStringLiteral("час виконання ")
                + numfmt::counted(time[0].toInt(), QStringLiteral("хвилина"), QStringLiteral("хвилини"),
                                  QStringLiteral("хвилин"))
                + QLatin1Char(' ')
                + numfmt::counted(time[1].toInt(), QStringLiteral("секунда"), QStringLiteral("секунди"),
                                  QStringLiteral("секунд"));
    r.task->setAccessibleName(parts.join(QStringLiteral(", ")));
}

QWidget *Form6::arrivalFocus() const
{
    // Not "Вихід", which ends the run before the teacher has seen the grade,
    // nor "Результат", which freezes the table for the rest of the run.
    return menu_;
}

QString Form6::modeName() const
{
    return modeName_->text();
}

void Form6::showStudyMode(const QString &modeName)
{
    modeName_->setText(modeName);
}

void Form6::showResults()
{
    const ResultsSummary summary = results::summarise(results_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto record = kRows[i].record;
        const ResultsLine &line = record ? summary.lineOf(record) : summary.total;
        rows_[i].correct->setText(line.correct);
        rows_[i].percent->setText(line.percent);
        rows_[i].time->setText(line.time);
    }
    const TableRow &total = rows_.back();

    if (summary.grade.band)
        vb::setBackColour(band_, *summary.grade.band);
    grade_->setText(summary.grade.caption);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        nameRow(i);
    // The band beside the grade is a colour alone: the grade's name says it.
    QString gradeSaid = grade_->text().simplified();
    if (const QString band = results::bandColourName(summary.grade.value); !band.isEmpty())
        gradeSaid += QStringLiteral(", смуга ") + band;
    grade_->setAccessibleName(gradeSaid);
    grade_->setAccessibleDescription(total.task->accessibleName());

    QPushButton *openNotes = notes().openButton();
    openNotes->show();
    openNotes->setEnabled(true);
    result_->setEnabled(false);
    grade_->setFocus(Qt::OtherFocusReason);
    emit resultsShown();
}

#include "exercises/problems/Form4.h"

#include "content/CourseText.h"
#include "exercises/problems/CalculatorPanel.h"
#include "exercises/problems/ProblemsLook.h"
#include "exercises/problems/ProblemsMarking.h"
#include "ui/SpokenName.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace font;

namespace {
constexpr VbColour kProblem1Back = 0x0080FF80;
constexpr VbColour kProblem2Back = 0x00C0FFC0;
constexpr VbColour kProblem3Back = 0x00FFFFC0;
constexpr VbColour kProblem4Back = 0x00C0E0FF;
// Sets the two country captions beside problem 4's gain boxes apart from the statement's own
// background.
constexpr VbColour kGainCaptionBack = 0x00FFC0FF;

// Problem 4's table of working days, a row of three cells each.
struct CostRow {
    // names and cells run in parallel from left to right: names[i] is the design name of the label
    // that shows cells[i].
    const char *names[3];
    const char *cells[3];
    int top;
    bool labelColours; // the system's label colours rather than its window colours
};
// Neighbouring cells overlap by 15 twips: 8880 + 2295 = 11175, while the second column starts at
// 11160. The last column ends at 12840 + 1695 = 14535, flush with the statement above (8880 +
// 5655).
constexpr int kCostLefts[3] = {8880, 11160, 12840};
constexpr int kCostWidths[3] = {2295, 1695, 1695};
// These figures must agree with the gains in answerKeys. If one wine trades for one cloth, Italy
// makes two wines in 2 days instead of 1 + 2 = 3, and England two cloths in 6 days instead of 4 +
// 3 = 7, so each gains 1 day.
constexpr CostRow kCostTable[] = {
    {{"Label20", "Label21", "Label22"}, {"Продукт", "Італія", "Англія"}, 5280, false},
    {{"Label23", "Label24", "Label25"}, {"1 одиниця вина", "1 робочий день", "4 робочих дні"}, 5640, true},
    {{"Label26", "Label27", "Label28"}, {"1 одиниця тканини", "2 робочих дні", "3 робочих дні"}, 6000, false},
};
} // namespace

Form4::Form4(TaskResult &record) : ExerciseScreen(record)
{
    const DesignFont screenFont = times(11.25);
    setFont(screenFont.at(scale()));
    // The font is captured by value because the local is gone when the signal arrives; the scale
    // is read anew each time. The call above covers the scale in force at construction.
    connect(this, &DesignScreen::rescaled, this, [this, screenFont] { setFont(screenFont.at(scale())); });

    title_ = addLabel("Label1", {6360, 240, 4455, 615}, timesBold(26.25), QStringLiteral("Розв'яжи задачі"),
                      kCentred);
    vb::setTextColour(title_, vb::Red);
    addProblem1();
    addProblem2();
    addProblem3();
    addProblem4();
    addResultsAndButtons();

    // The keys must equal the box names in problems::answerKeys(), and the boxes must exist by
    // now. A new answer box has to be added both here and there.
    for (QLineEdit *box : {turnover_, balance_, exchange_, changeBack_, absoluteAdvantage_, riceAdvantage_,
                           knitwearAdvantage_, italyGain_, englandGain_})
        answers_.insert(box->objectName(), box);

    // The screen becomes the panel's QObject parent and deletes it, so no delete is needed here.
    calculator_ = new CalculatorPanel(*this);

    addStopwatch({.minutes = {"Label16", {12840, 240, 615, 495}},
                  .colon = {"Label17", {13440, 240, 255, 495}},
                  .seconds = {"Label18", {13560, 240, 615, 495}},
                  .digitsFont = timesBold(21.75),
                  .colonFont = timesBold(21.75),
                  .hour = StopwatchCounter::Hour::Wraps});
    // The close button sits exactly in the box's lower right corner: both end at 14775 across
    // (13440 + 1335 and 360 + 14415) and at 9495 down (8880 + 615 and 960 + 8535). Move or resize
    // them together.
    addNotes({.kind = NotesLayout::Kind::Exercise,
              .open = {"Command5", {9840, 10080, 2055, 615}, timesBold(15.75)},
              .close = {"Command66", {13440, 8880, 1335, 615}, timesBold(12)},
              .box = {"Text14", {360, 960, 14415, 8535}, times(20.25)},
              .scrollBar = ScrollBar::Vertical,
              .textAlign = kLeft,
              .textName = QStringLiteral("notes-problems")});

    leadTo(back_, ScreenId::Start);
    setUpAccess();
}

// Statements, questions, captions and units all pass through here, so the parts of one problem
// share a font and a background and read as one block.
QLabel *Form4::addStatement(const char *name, TwipRect r, const QString &text, VbColour back, Qt::Alignment align)
{
    QLabel *label = addLabel(name, r, times(12), text, align);
    vb::setBackColour(label, back);
    return label;
}

// Exports and imports: the turnover and the balance, each with its unit.
void Form4::addProblem1()
{
    problem1_ = addStatement("Label2", {960, 960, 6495, 1575}, course::text("problem-1"), kProblem1Back);
    turnoverCaption_ = addStatement("Label3", {960, 2640, 2895, 375}, QStringLiteral("Зовнішньоторговий оборот "),
                                    kProblem1Back);
    turnover_ = problems::addRedBox(*this, "Text1", {3840, 2640, 1215, 375});
    turnoverUnit_ = addStatement("Label5", {5040, 2640, 975, 375}, QStringLiteral("млн. дол. "), kProblem1Back);
    balanceCaption_ = addStatement("Label4", {960, 3000, 2895, 375}, QStringLiteral("Сальдо зовнішньої торгівлі "),
                                   kProblem1Back);
    balance_ = problems::addRedBox(*this, "Text2", {3840, 3000, 1215, 375});
    balanceUnit_ = addStatement("Label6", {5040, 3000, 975, 375}, QStringLiteral("млн. дол. "), kProblem1Back);
}

// The trip to the USA: the dollars bought, then the dollars left changed back.
void Form4::addProblem2()
{
    problem2_ = addStatement("Label7", {960, 3840, 6255, 975}, course::text("problem-2"), kProblem2Back);
    exchangeQuestion_ = addStatement("Label8", {960, 4920, 5655, 615}, course::text("problem-2a"), kProblem2Back);
    // The question label reaches to 960 + 5655 = 6615 and this box starts at 6000, so they
    // overlap. Qt stacks later siblings on top, so the box has to be created after its label; the
    // same holds for changeBack_ below.
    exchange_ = problems::addRedBox(*this, "Text3", {6000, 4920, 1215, 495});
    changeBackQuestion_ = addStatement("Label9", {960, 5520, 5655, 1335}, course::text("problem-2b"),
                                       kProblem2Back);
    changeBack_ = problems::addRedBox(*this, "Text4", {6120, 6360, 1095, 495});
}

// India and China: three questions on their advantages.
void Form4::addProblem3()
{
    problem3_ = addStatement("Label10", {8880, 960, 5655, 1455}, course::text("problem-3"), kProblem3Back);
    absoluteQuestion_ = addStatement("Label11", {8880, 2400, 4575, 615}, course::text("problem-3-question-1"),
                                     kProblem3Back);
    // The three boxes of this problem take a country's name, not a number. answerKeys lists three
    // spellings of each, so "індія" and "ІНДІЯ" pass but a mixture such as "іНДІЯ" does not.
    absoluteAdvantage_ = problems::addRedBox(*this, "Text9", {13440, 2520, 1095, 375});
    riceQuestion_ = addStatement("Label12", {8880, 3000, 4575, 615}, course::text("problem-3-question-2"),
                                 kProblem3Back);
    riceAdvantage_ = problems::addRedBox(*this, "Text10", {13440, 3120, 1095, 375});
    knitwearQuestion_ = addStatement("Label13", {8880, 3600, 4575, 615}, course::text("problem-3-question-3"),
                                     kProblem3Back);
    knitwearAdvantage_ = problems::addRedBox(*this, "Text11", {13440, 3840, 1095, 375});
}

// Italy and England: the table of working days, then each country's gain.
void Form4::addProblem4()
{
    problem4_ = addStatement("Label19", {8880, 4560, 5655, 735}, course::text("problem-4"), kProblem4Back,
                             kCentred);
    // Runs on across the rows, so the cell in row 1, column 2 (from 0) lands at index 5. The three
    // rows of three fill table4_ exactly; a further row needs a larger array.
    int i = 0;
    for (const CostRow &row : kCostTable) {
        for (int column = 0; column < 3; ++column) {
            QLabel *cell = addLabel(row.names[column], {kCostLefts[column], row.top, kCostWidths[column], 375},
                                    timesBold(12), QString::fromUtf8(row.cells[column]), kCentred);
            if (row.labelColours) {
                vb::useSystemColours(cell);
                // A child widget in Qt does not fill its background by itself, so the system
                // colour would not show without this.
                cell->setAutoFillBackground(true);
            } else {
                vb::setBackColour(cell, vb::WindowBackground);
            }
            table4_[i++] = cell;
        }
    }
    question4_ = addStatement("Label29", {8880, 6360, 5655, 615}, course::text("problem-4-question"),
                              kProblem4Back, kCentred);
    italyCaption_ = addLabel("Label30", {8880, 6960, 1935, 375}, timesBold(12), QStringLiteral("Італія"),
                             kCentred);
    vb::setBackColour(italyCaption_, kGainCaptionBack);
    italyGain_ = problems::addRedBox(*this, "Text12", {10800, 6960, 855, 375}, Qt::AlignHCenter);
    englandCaption_ = addLabel("Label31", {11640, 6960, 2055, 375}, timesBold(12), QStringLiteral("Англія"),
                               kCentred);
    vb::setBackColour(englandCaption_, kGainCaptionBack);
    englandGain_ = problems::addRedBox(*this, "Text13", {13680, 6960, 855, 375}, Qt::AlignHCenter);
}

void Form4::addResultsAndButtons()
{
    // Both lines start with empty text and differ only in name and height on the screen; the
    // marking fills them in.
    const auto resultLine = [this](const char *name, int top) {
        QLabel *label = addLabel(name, {8880, top, 5535, 735}, timesBold(20.25), {}, kCentred);
        vb::setTextColour(label, vb::Red);
        return label;
    };
    count_ = resultLine("Label32", 7800);
    percent_ = resultLine("Label33", 8640);

    back_ = addButton("Command1", {720, 10080, 1815, 615}, timesBold(15.75), QStringLiteral("Назад"));
    done_ = addDoneButton("Command2", {6600, 10080, 1815, 615}, timesBold(15.75));
    toResults_ = addWayOn("Command3", {12840, 10080, 1815, 615}, timesBold(11.25),
                          QStringLiteral("Отримати результат"), ScreenId::Results);
    hint_ = addDoneHint("Label34", {4680, 10800, 5895, 375});
}

// Each answer box is named by the question it answers and described by its
// problem, problem 4's boxes also by the figures of its table, which no key
// reaches; Tab reads the left half with the calculator, then the right half.
void Form4::setUpAccess()
{
    setAccessibleName(title_->text());
    // A spoken name drops the question's mark "а)", "1)": a screen reader reads the bracket aloud.
    static const QRegularExpression enumerator(QStringLiteral("^\\S{1,2}\\)\\s*"));
    const auto name = [](QLineEdit *box, const QString &question, const QString &problem) {
        box->setAccessibleName(ui::spokenName(question.trimmed().remove(enumerator)));
        box->setAccessibleDescription(ui::spokenName(problem));
    };
    // The unit on the screen is abbreviated; a name is spoken, so it is written out.
    const QString inMillions = QStringLiteral("у мільйонах доларів");
    const auto gain = [this](const QLabel *country) {
        // One name: the question goes on after the comma in lower case.
        QString question = question4_->text().trimmed();
        question[0] = question[0].toLower();
        return country->text().trimmed() + QStringLiteral(", ") + question;
    };
    const QString table4 = problem4_->text() + QLatin1Char(' ') + course::text("problem-4-figures");
    name(turnover_, turnoverCaption_->text().trimmed() + QStringLiteral(", ") + inMillions, problem1_->text());
    name(balance_, balanceCaption_->text().trimmed() + QStringLiteral(", ") + inMillions, problem1_->text());
    name(exchange_, exchangeQuestion_->text(), problem2_->text());
    name(changeBack_, changeBackQuestion_->text(), problem2_->text());
    name(absoluteAdvantage_, absoluteQuestion_->text(), problem3_->text());
    name(riceAdvantage_, riceQuestion_->text(), problem3_->text());
    name(knitwearAdvantage_, knitwearQuestion_->text(), problem3_->text());
    name(italyGain_, gain(italyCaption_), table4);
    name(englandGain_, gain(englandCaption_), table4);

    setTabChain(QList<QWidget *>{turnover_, balance_, exchange_, changeBack_} + calculator_->tabChain()
                + QList<QWidget *>{absoluteAdvantage_, riceAdvantage_, knitwearAdvantage_, italyGain_,
                                   englandGain_, back_, done_}
                + notesTabChain() + QList<QWidget *>{toResults_});
    readResultFrom(count_, percent_);
}

// What the way on calls a box when it lists the wrong ones: its question is long.
QString Form4::shortNameOf(const QLineEdit *box) const
{
    const QHash<const QLineEdit *, QString> names = {
        {turnover_, turnoverCaption_->text().trimmed()},
        {balance_, balanceCaption_->text().trimmed()},
        {exchange_, QStringLiteral("задача 2 а")},
        {changeBack_, QStringLiteral("задача 2 б")},
        {absoluteAdvantage_, QStringLiteral("задача 3 питання 1")},
        {riceAdvantage_, QStringLiteral("задача 3 питання 2")},
        {knitwearAdvantage_, QStringLiteral("задача 3 питання 3")},
        {italyGain_, QStringLiteral("задача 4 ") + italyCaption_->text().trimmed()},
        {englandGain_, QStringLiteral("задача 4 ") + englandCaption_->text().trimmed()},
    };
    return names.value(box);
}

// The first box of the tab chain, so typing and tabbing both start at problem 1.
QWidget *Form4::arrivalFocus() const
{
    return turnover_;
}

Score Form4::markAnswers()
{
    const std::array<problems::AnswerKey, problems::kAnswerCount> keys = problems::answerKeys();
    std::array<QLineEdit *, problems::kAnswerCount> boxes{};
    std::array<QString, problems::kAnswerCount> texts;
    for (int i = 0; i < problems::kAnswerCount; ++i) {
        boxes[i] = answers_.value(QLatin1String(keys[i].box));
        Q_ASSERT(boxes[i]);
        texts[i] = boxes[i]->text();
    }
    const Marking<problems::kAnswerCount> marking = problems::mark(texts);
    for (int i = 0; i < problems::kAnswerCount; ++i) {
        if (marking.right[i])
            vb::setTextColour(boxes[i], vb::Green);
        tellVerdict(boxes[i], marking.right[i], shortNameOf(boxes[i]));
    }

    showScore(QStringLiteral("Правильних розв'язків  "), QStringLiteral("Відсоток  "), marking);
    return marking;
}

#include "exercises/matching/Form5.h"

#include "content/CourseText.h"
#include "ui/LabelDrag.h"
#include "ui/SpokenName.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace font;

namespace {

const DesignFont kScreenFont = times(14.25);
constexpr VbColour kTermBack = vb::PaleGreen;
constexpr VbColour kDefinitionText = 0x00C00000;
constexpr VbColour kDefinitionBack = 0x00FFFF00;

// The design of each pair's row; its term is matching::kPairs's.
struct TermRow {
    const char *termName;
    double termPoints;
    const char *frameName;
    const char *targetName;
    int top;
};

struct DefinitionPlace {
    const char *name;
    int top;
    int height;
};

// Each term starts 240 twips below the frame of its row in kFrameTops, which centres its 735 twips
// in the frame's 1215: 960 + (1215 - 735) / 2 = 1200. A row moved here has to be moved there too.
constexpr TermRow kRows[] = {
    {"Label1", 14.25, "Shape1", "Label13", 1200}, {"Label2", 14.25, "Shape2", "Label14", 2640},
    {"Label3", 14.25, "Shape3", "Label15", 4080}, {"Label4", 9.75, "Shape4", "Label16", 5520},
    {"Label5", 12, "Shape5", "Label17", 7080},
};
constexpr int kFrameTops[] = {960, 2400, 3840, 5280, 6840};
// Listed from top to bottom, not by label number. Entry i shows the text named by
// matching::kDefinitionNames[i], so another order here would move the texts on the screen and
// upset the reading order that setUpAccess() builds.
constexpr DefinitionPlace kDefinitionPlaces[] = {
    {"Label6", 960, 975},  {"Label10", 2160, 975}, {"Label8", 3360, 975},
    {"Label9", 4680, 975}, {"Label7", 6000, 855},
};
static_assert(std::size(kRows) == matching::kRows && std::size(kFrameTops) == matching::kRows
              && std::size(kDefinitionPlaces) == matching::kRows);

} // namespace

// The widgets come before setUpAccess(), which reads their texts and chains them for the Tab key.
// The notes must exist by then as well, since notesTabChain() is part of that chain.
Form5::Form5(TaskResult &record)
    : ExerciseScreen(record), drag_(new LabelDrag(this)), expected_(matching::expectedLengths())
{
    title_ = addLabel("Label11", {4560, 120, 6375, 735}, timesBold(24), QStringLiteral("Встанови відповідність"),
                      kCentred);
    vb::setTextColour(title_, vb::Red);
    addTermsAndTargets();
    addDefinitions();
    addResultsAndButtons();

    addStopwatch({.minutes = {"Label19", {12120, 240, 495, 495}},
                  .colon = {"Label20", {12720, 240, 255, 495}},
                  .seconds = {"Label21", {12960, 240, 495, 495}},
                  .digitsFont = timesBold(24),
                  .colonFont = timesBold(24),
                  .hour = StopwatchCounter::Hour::KeepsCounting});
    addNotes({.kind = NotesLayout::Kind::Exercise,
              .open = {"Command4", {9000, 9720, 2055, 615}, timesBold(15.75)},
              .close = {"Command5", {12840, 7440, 1335, 615}, timesBold(12)},
              .box = {"Text1", {3000, 960, 11175, 7095}, times(18)},
              .scrollBar = ScrollBar::None,
              .textAlign = kCentred,
              .textName = QStringLiteral("notes-matching")});

    connect(drag_, &LabelDrag::dropped, this, &Form5::dropOn);
    leadTo(back_, ScreenId::Start);
    setUpAccess();
}

// Each row's term, then the frames, then the fields laid exactly over them.
void Form5::addTermsAndTargets()
{
    for (int row = 0; row < matching::kRows; ++row) {
        const TermRow &r = kRows[row];
        terms_[row] = addLabel(r.termName, {600, r.top, 1815, 735}, timesBold(r.termPoints),
                               QString::fromUtf8(matching::kPairs[row].term), kCentred);
        vb::setTextColour(terms_[row], vb::Red);
        vb::setBackColour(terms_[row], kTermBack);
    }
    // Qt stacks later siblings above earlier ones, so the frames are made before the fields that
    // have to lie on top of them.
    for (int row = 0; row < matching::kRows; ++row)
        frames_[row] = addShape(kRows[row].frameName, {3000, kFrameTops[row], 5055, 1215});
    for (int row = 0; row < matching::kRows; ++row) {
        targets_[row] = addLabel(kRows[row].targetName, {3000, kFrameTops[row], 5055, 1215}, timesBold(12.75), {},
                                 kCentred);
        vb::setTextColour(targets_[row], vb::Red);
        // A field is both source and target, so a text can also be carried from one field to
        // another.
        drag_->addSource(targets_[row]);
        drag_->addTarget(targets_[row]);
    }
}

void Form5::addDefinitions()
{
    for (int i = 0; i < matching::kRows; ++i) {
        const DefinitionPlace &d = kDefinitionPlaces[i];
        definitions_[i] = addLabel(d.name, {8880, d.top, 5295, d.height}, times(12),
                                   course::text(QString::fromLatin1(matching::kDefinitionNames[i])), kCentred);
        vb::setTextColour(definitions_[i], kDefinitionText);
        vb::setBackColour(definitions_[i], kDefinitionBack);
        // Registered as a source and not as a target, so no text can be dropped onto a definition.
        drag_->addSource(definitions_[i]);
    }
}

void Form5::addResultsAndButtons()
{
    dragHint_ = addLabel("Label23", {3000, 8520, 5775, 375}, kScreenFont,
                         QStringLiteral("Перетягуй текст утримуючи ліву кнопку миші"), kCentred);
    count_ = addLabel("Label12", {9000, 7200, 4815, 615}, timesBold(15.75), {}, kCentred);
    vb::setTextColour(count_, vb::Red);
    percent_ = addLabel("Label18", {9000, 8040, 4815, 615}, timesBold(15.75), {}, kCentred);
    vb::setTextColour(percent_, vb::Red);
    buttonHint_ = addDoneHint("Label22", {4560, 10440, 5895, 375});
    done_ = addDoneButton("Command1", {5760, 9720, 2055, 615}, timesBold(14.25));

    back_ = addButton("Command2", {600, 9720, 2055, 615}, timesBold(14.25), QStringLiteral("Назад"));
    next_ = addWayOn("Command3", {12000, 9720, 2055, 615}, timesBold(12), QStringLiteral("Наступне завдання"),
                     ScreenId::Crossword);
}

// The pupil tabs as one reads the screen, row by row: a term's field, then the
// definition beside it; then along the buttons. How to carry is said once, on the
// first definition, where the focus arrives.
void Form5::setUpAccess()
{
    setAccessibleName(title_->text());
    QList<QWidget *> order;
    for (int row = 0; row < matching::kRows; ++row) {
        nameTarget(row);
        definitions_[row]->setAccessibleName(
            QStringLiteral("Визначення %1, %2").arg(row + 1).arg(ui::spokenName(definitions_[row]->text())));
        order << targets_[row] << definitions_[row];
    }
    definitions_[0]->setAccessibleDescription(
        QStringLiteral("Пробіл або Enter бере визначення. Пробіл або Enter на полі терміна кладе його в це поле. "
                       "Escape повертає визначення на місце."));
    order << back_ << done_ << notesTabChain() << next_;
    setTabChain(order);
    readResultFrom(count_, percent_);

    connect(drag_, &LabelDrag::pickedUp, this,
            [this](QWidget *source) { drag_->announce(QStringLiteral("Взято, ") + carriedName(source)); });
    connect(drag_, &LabelDrag::putBack, this, [this](QWidget *source) {
        drag_->announce(QStringLiteral("Повернуто на місце, ") + carriedName(source));
    });
}

// Puts the carried widget into words for the announcements. A source that is not a field has to be
// a definition, since nothing else is registered with addSource(). Its number is its index plus 1,
// as in its accessible name: definitions_[2] is spoken as number 3.
QString Form5::carriedName(const QWidget *source) const
{
    const auto row = std::find(targets_.begin(), targets_.end(), source);
    if (row != targets_.end())
        return QStringLiteral("текст поля для терміна ") + terms_[row - targets_.begin()]->text();
    const auto definition = std::find(definitions_.begin(), definitions_.end(), source);
    return QStringLiteral("визначення %1").arg(definition - definitions_.begin() + 1);
}

void Form5::nameTarget(int row)
{
    const QString caption = targets_[row]->text();
    targets_[row]->setAccessibleName(judgedName(
        targets_[row],
        QStringLiteral("Поле для терміна %1, %2")
            .arg(terms_[row]->text(), caption.isEmpty() ? QStringLiteral("порожнє") : ui::spokenName(caption))));
}

// Copies the source's text into the field in place of what was there. Nothing here clears the
// source or checks whether another field already holds the same text. A source that is not a label
// is ignored.
void Form5::dropOn(QWidget *target, QWidget *source)
{
    auto *label = qobject_cast<QLabel *>(source);
    if (!label)
        return;
    // The cast relies on addTermsAndTargets() registering nothing but labels as targets. The
    // caption is set before nameTarget() runs, because that reads it back.
    static_cast<QLabel *>(target)->setText(label->text());
    if (const auto row = std::find(targets_.begin(), targets_.end(), target); row != targets_.end()) {
        nameTarget(int(row - targets_.begin()));
        drag_->announce(QStringLiteral("Покладено в поле для терміна ") + terms_[row - targets_.begin()]->text());
    }
}

QWidget *Form5::arrivalFocus() const
{
    // The work starts at the first definition; "Готово" would mark the untouched exercise.
    return definitions_[0];
}

Score Form5::markAnswers()
{
    matching::Captions captions;
    for (int row = 0; row < matching::kRows; ++row)
        captions[row] = targets_[row]->text();
    const Marking<matching::kRows> marking = matching::mark(captions, expected_);
    for (int row = 0; row < matching::kRows; ++row) {
        if (marking.right[row])
            vb::setTextColour(targets_[row], vb::Blue);
        tellVerdict(targets_[row], marking.right[row], terms_[row]->text());
    }
    showScore(QStringLiteral("Правильних відповідей   "), QStringLiteral("Відсоток   "), marking);
    return marking;
}

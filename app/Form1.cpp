#include "app/Form1.h"

#include "content/CourseText.h"
#include "journal/PupilPrompt.h"
#include "ui/Announcer.h"
#include "ui/PersistentCanvas.h"
#include "ui/Timer.h"

#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QTextEdit>

using namespace font;

namespace {
struct MenuEntry {
    const char *name;
    TwipRect rect;
    double points;
    const char *caption;
    ScreenId screen;
};

// The menu column, from the top; every entry opens its screen.
constexpr MenuEntry kMenu[] = {
    {"Command6", {960, 3240, 1935, 615}, 12, "Встанови відповідність", ScreenId::Matching},
    {"Command4", {960, 4080, 1935, 615}, 20.25, "Кросворд", ScreenId::Crossword},
    {"Command5", {960, 4920, 1935, 615}, 20.25, "Тест", ScreenId::Test},
    {"Command7", {960, 5760, 1935, 615}, 20.25, "Задача", ScreenId::Problems},
    {"Command8", {960, 6600, 1935, 615}, 12, " Результат Конспект", ScreenId::Results},
};
} // namespace

Form1::Form1()
{
    setWindowTitle(QStringLiteral("Eкономіка")); // the first letter is a Latin E

    addTitleBlock();
    addMenu();
    addAboutPanel();
    addAnimation();

    connect(learning_, &QPushButton::clicked, this, [this] { choose(StudyMode::Learning); });
    connect(testing_, &QPushButton::clicked, this, [this] { choose(StudyMode::Testing); });
    connect(exit_, &QPushButton::clicked, this, &LessonScreen::endRequested);
    leadTo(firstTask_, ScreenId::Matching);
    setUpAccess();
}

// The title block, hidden until the opening animation ends, and the mode's name.
void Form1::addTitleBlock()
{
    topic_ = addLabel("Label1", {2640, 840, 9375, 1215}, timesBold(24),
                      QStringLiteral("Тема: Вердоклан, валютні відносини, торговельний баланс країни."), kCentred);
    vb::setTextColour(topic_, vb::Red);
    lessonNumber_ = addLabel("Label2", {360, 600, 1815, 375}, times(15.75), QStringLiteral("Урок № 31"), kCentred);
    vb::setTextColour(lessonNumber_, vb::Yellow);
    programKind_ = addLabel("Label4", {2880, 240, 8655, 615}, times(20.25),
                            QStringLiteral("Навчальна комп'ютерна програма з економіки"), kCentred);
    vb::setTextColour(programKind_, vb::Red);
    titleWord1_ = addLabel("Label3", {15000, 3840, 8415, 1455}, timesBold(72), course::text("title-word-1"));
    titleWord2_ = addLabel("Label5", {-4680, 5520, 4935, 1335}, timesBold(62.25), course::text("title-word-2"));
    mainTerm_ = addLabel("Label8", {3720, 3240, 10335, 1935}, timesBoldItalic(20.25),
                         course::text("definition-main-term"), kCentred);
    monetarySystem_ = addLabel("Label9", {3720, 5400, 10335, 2415}, timesBoldItalic(20.25),
                               course::text("definition-monetary-system"), kCentred);
    credit_ = addLabel("Label6", {2640, 9720, 10575, 1095}, times(20.25), course::text("credit-line"), kCentred);
    for (QLabel *blue : {titleWord1_, titleWord2_, mainTerm_, monetarySystem_, credit_})
        vb::setTextColour(blue, vb::Blue);
    modeName_ = addLabel("Label7", {6240, 8160, 3015, 735}, timesBold(20.25), {}, kCentred);
    vb::setTextColour(modeName_, vb::Red);
    for (QLabel *hidden :
         {topic_, lessonNumber_, programKind_, titleWord1_, titleWord2_, mainTerm_, monetarySystem_, credit_})
        hidden->hide();
}

// The menu column, then the bottom row, hidden until the opening animation ends.
void Form1::addMenu()
{
    for (const MenuEntry &entry : kMenu) {
        QPushButton *button = addButton(entry.name, entry.rect, timesBold(entry.points),
                                        QString::fromUtf8(entry.caption));
        button->hide();
        leadTo(button, entry.screen);
        menu_.append(button);
    }
    about_ = addButton("Command9", {960, 7440, 1935, 615}, timesBold(14.25), QStringLiteral("Про програму"));
    exit_ = addButton("Command2", {960, 9000, 1935, 555}, timesBold(18), QStringLiteral("Вихід"));
    learning_ = addButton("Command11", {4920, 9000, 1935, 615}, timesBold(14.25),
                          studyModeName(StudyMode::Learning));
    testing_ = addButton("Command12", {8640, 9000, 1935, 615}, timesBold(14.25),
                         studyModeName(StudyMode::Testing));
    firstTask_ = addButton("Command1", {12240, 9000, 1935, 615}, timesBold(15.75), QStringLiteral("Завдання 1"));
    firstTask_->setEnabled(false);
    for (QPushButton *hidden : {about_, exit_, learning_, testing_, firstTask_})
        hidden->hide();
}

// The about panel, hidden, with its "Ok" above it; "Про програму" shows both.
void Form1::addAboutPanel()
{
    aboutText_ = addMemo("Text1", {3480, 3120, 10935, 5055}, times(14.25), ScrollBar::None);
    aboutText_->setPlainText(course::text("about"));
    vb::setBackColour(aboutText_, 0x00C0FFC0);
    aboutText_->hide();
    aboutOk_ = addButton("Command10", {13440, 7560, 975, 615}, msSansSerifBold(18), QStringLiteral("Ok"));
    aboutOk_->hide();
    connect(about_, &QPushButton::clicked, this, [this] {
        aboutText_->show();
        aboutOk_->show();
        aboutOk_->raise();
        aboutText_->setFocus(Qt::OtherFocusReason);
    });
    connect(aboutOk_, &QPushButton::clicked, this, [this] {
        const bool focusInPanel = aboutText_->hasFocus() || aboutOk_->hasFocus();
        aboutText_->hide();
        aboutOk_->hide();
        if (focusInPanel)
            about_->setFocus(Qt::OtherFocusReason);
    });
}

// The opening animation's timers, one a stage, which run one after another, and its drawing.
void Form1::addAnimation()
{
    using Stage = OpeningAnimation::Stage;
    stages_[Stage::Growing] = new Timer("Timer1", 10, this);
    stages_[Stage::Erasing] = new Timer("Timer2", 50, this);
    stages_[Stage::Sliding] = new Timer("Timer3", 5, this);
    stages_[Stage::Revealing] = new Timer("Timer4", 1000, this);
    canvas_ = new PersistentCanvas(*this);
    connect(stages_[Stage::Growing], &QTimer::timeout, this, &Form1::growRing);
    connect(stages_[Stage::Erasing], &QTimer::timeout, this, &Form1::eraseRing);
    connect(stages_[Stage::Sliding], &QTimer::timeout, this, &Form1::slideTitleWords);
    connect(stages_[Stage::Revealing], &QTimer::timeout, this, [this] {
        revealDefinitions();
        stages_[Stage::Revealing]->setEnabled(false);
    });
}

// The buttons already read by their captions, in the order they were made: the
// menu column, then the bottom row; the about panel right after its button.
void Form1::setUpAccess()
{
    setTabOrder(about_, aboutText_);
    setTabOrder(aboutText_, aboutOk_);
    modeNews_ = new Announcer(this, QStringLiteral("ModeNews"));
    setAccessibleName(lessonNumber_->text());
    aboutText_->setAccessibleName(about_->text());
    aboutOk_->setAccessibleName(QStringLiteral("Гаразд"));
    // The caption names the screen's two halves; the name says what the button opens.
    menu_.back()->setAccessibleName(QStringLiteral("Результати уроку"));
    exit_->setAccessibleDescription(QStringLiteral("Завершує програму одразу, результати не зберігаються"));
}

void Form1::load()
{
    stages_[OpeningAnimation::Growing]->setIntervalMs(100);
    stages_[OpeningAnimation::Growing]->setEnabled(true);
    stages_[OpeningAnimation::Erasing]->setEnabled(false);
    animation_.load();
}

QWidget *Form1::arrivalFocus() const
{
    // "Вихід" ends the run, and a mode button fixes the mode for good; until a
    // mode is chosen the about panel is the one harmless press.
    if (firstTask_->isEnabled())
        return firstTask_;
    if (!about_->isHidden())
        return about_;
    return nullptr; // the opening animation is playing
}

void Form1::paintEvent(QPaintEvent *event)
{
    DesignScreen::paintEvent(event);
    QPainter painter(this);
    canvas_->paint(painter, event->rect());
}

void Form1::growRing()
{
    const OpeningAnimation::Drawing step = animation_.growRing();
    canvas_->drawCircle(OpeningAnimation::kCentre, step.circle.radius, step.circle.colour,
                        OpeningAnimation::kLineWidth);
    if (step.stageOver) {
        stages_[OpeningAnimation::Growing]->setEnabled(false);
        stages_[OpeningAnimation::Erasing]->setEnabled(true);
    }
}

void Form1::eraseRing()
{
    const OpeningAnimation::Drawing step = animation_.eraseRing();
    canvas_->drawCircle(OpeningAnimation::kCentre, step.circle.radius, step.circle.colour,
                        OpeningAnimation::kLineWidth);
    if (step.stageOver) {
        stages_[OpeningAnimation::Erasing]->setEnabled(false);
        setLeftUnits(titleWord1_, OpeningAnimation::kWord1Start);
        setLeftUnits(titleWord2_, OpeningAnimation::kWord2Start);
        titleWord1_->show();
        titleWord2_->show();
        stages_[OpeningAnimation::Sliding]->setEnabled(true);
    }
}

void Form1::slideTitleWords()
{
    const OpeningAnimation::Slide step = animation_.slide(leftUnits(titleWord1_), leftUnits(titleWord2_));
    setLeftUnits(titleWord1_, step.word1Left);
    setLeftUnits(titleWord2_, step.word2Left);
    if (step.stageOver) {
        stages_[OpeningAnimation::Sliding]->setEnabled(false);
        revealMenu();
        stages_[OpeningAnimation::Revealing]->setEnabled(true);
    }
}

int Form1::leftUnits(const QWidget *w) const
{
    return designRect(w).left / kTwipsPerPixel;
}

void Form1::setLeftUnits(QWidget *w, int left)
{
    TwipRect r = designRect(w);
    r.left = left * kTwipsPerPixel;
    setDesignRect(w, r);
}

void Form1::revealMenu()
{
    for (QWidget *w : std::initializer_list<QWidget *>{topic_, lessonNumber_, programKind_, firstTask_, about_,
                                                       exit_, learning_, testing_})
        w->show();
    if (isVisible())
        takeArrivalFocus();
    if (pupilPrompt_)
        pupilPrompt_->open();
}

void Form1::askForPupil(PupilPrompt *prompt)
{
    pupilPrompt_ = prompt;
    prompt->setParent(this);
    place(prompt, {3720, 3240, 10335, 4575}, times(18)); // over the definitions, below the title block
    prompt->holdBack({learning_, testing_, about_});
    if (!about_->isHidden() && learning_->isEnabled()) // the menu is there already, and no mode chosen
        prompt->open();
}

void Form1::revealDefinitions()
{
    titleWord1_->hide();
    titleWord2_->hide();
    mainTerm_->show();
    monetarySystem_->show();
    credit_->show();
}

void Form1::choose(StudyMode mode)
{
    firstTask_->setEnabled(true);
    learning_->setEnabled(false);
    testing_->setEnabled(false);
    modeName_->setText(studyModeName(mode));
    modeNews_->say(mode == StudyMode::Learning ? QStringLiteral("Обрано режим навчання")
                                               : QStringLiteral("Обрано режим тестування"));
    emit modeChosen(mode);
    showMenuColumn();
}

void Form1::showMenuColumn()
{
    for (QPushButton *entry : menu_)
        entry->show();
}

#include "journal/PupilPrompt.h"

#include "journal/PupilName.h"
#include "ui/Announcer.h"
#include "ui/DesignButton.h"
#include "ui/DesignScreen.h"
#include "ui/VbColour.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr VbColour kPanel = 0x00C0FFC0; // the pale green of the start screen's about panel

QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Shows the text literally; by default a QLabel guesses whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

PupilPrompt::PupilPrompt(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PupilPrompt"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    vb::setBackColour(this, kPanel);

    QLabel *heading = textLabel(
        QStringLiteral("Впиши своє прізвище, ім'я та клас: їх побачить учитель разом із результатом."), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("PupilName"));
    name_->setAccessibleName(QStringLiteral("Прізвище та ім'я"));
    class_ = new QLineEdit(this);
    class_->setObjectName(QStringLiteral("PupilClass"));
    class_->setAccessibleName(QStringLiteral("Клас"));
    class_->setPlaceholderText(QStringLiteral("наприклад, 10-А"));
    problem_ = textLabel({}, this);
    problem_->setObjectName(QStringLiteral("PupilProblem"));
    vb::setTextColour(problem_, vb::Red);
    problem_->hide();
    ui::makeLiveNotice(problem_); // the refusal is heard as it appears, wherever the focus is
    // Enter presses it, as every button of the lesson.
    auto *accept = new DesignButton(QStringLiteral("Далі"), this);
    accept->setObjectName(QStringLiteral("PupilAccept"));
    accept->setAutoDefault(false);
    for (QLineEdit *box : {name_, class_}) {
        vb::useSystemColours(box);
        vb::setBackColour(box, vb::White);
    }
    vb::useSystemColours(accept);

    auto *form = new QFormLayout;
    form->addRow(textLabel(QStringLiteral("Прізвище та ім'я"), this), name_);
    form->addRow(textLabel(QStringLiteral("Клас"), this), class_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addStretch();
    layout->addWidget(accept, 0, Qt::AlignRight);

    connect(name_, &QLineEdit::returnPressed, class_, [this] { class_->setFocus(Qt::TabFocusReason); });
    connect(class_, &QLineEdit::returnPressed, this, &PupilPrompt::tryAccept);
    connect(accept, &QPushButton::clicked, this, &PupilPrompt::tryAccept);
    hide();
}

// Adds to the list without taking ownership. The list holds QPointers, which turn null when a
// widget is destroyed, hence the tests in open and release.
void PupilPrompt::holdBack(const QList<QWidget *> &controls)
{
    for (QWidget *w : controls)
        held_.append(w);
}

void PupilPrompt::open()
{
    for (QWidget *w : std::as_const(held_))
        if (w)
            w->setEnabled(false);
    show();
    // Puts the prompt above its sibling widgets.
    raise();
    name_->setFocus(Qt::OtherFocusReason);
}

void PupilPrompt::tryAccept()
{
    const QString name = journal::tidied(name_->text());
    const QString className = journal::tidiedClass(class_->text());
    QString problem = journal::nameProblem(name);
    QLineEdit *wrong = name_;
    if (problem.isEmpty()) {
        problem = journal::classProblem(className);
        wrong = class_;
    }
    // The box in the wrong carries the refusal too, and says it when the focus comes back to it.
    for (QLineEdit *box : {name_, class_})
        box->setAccessibleDescription(box == wrong ? problem : QString());
    ui::announce(problem_, problem);
    if (!problem.isEmpty()) {
        wrong->setFocus(Qt::OtherFocusReason);
        return;
    }
    release();
    emit answered(name, className);
}

void PupilPrompt::release()
{
    for (QWidget *w : std::as_const(held_))
        if (w)
            w->setEnabled(true);
    hide();
    if (auto *screen = qobject_cast<DesignScreen *>(parentWidget()))
        screen->takeArrivalFocus();
}

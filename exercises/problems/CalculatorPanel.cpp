#include "exercises/problems/CalculatorPanel.h"

#include "content/CourseText.h"
#include "exercises/problems/Calculator.h"
#include "exercises/problems/ProblemsLook.h"
#include "ui/Announcer.h"
#include "ui/MessageBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace font;

// The screen is the QObject parent and so deletes the panel, which keeps screen_ valid for the
// panel's lifetime. setUpAccess runs last because it takes its description from instruction_.
CalculatorPanel::CalculatorPanel(DesignScreen &screen) : QObject(&screen), screen_(screen)
{
    frame_ = screen.addShape("Shape1", {960, 7800, 6135, 1575});
    firstNumber_ = problems::addRedBox(screen, "Text5", {1080, 7920, 1455, 375});
    sign_ = problems::addRedBox(screen, "Text6", {2640, 7920, 375, 375});
    secondNumber_ = problems::addRedBox(screen, "Text7", {3120, 7920, 1455, 375});
    equals_ = screen.addButton("Command4", {4680, 7920, 375, 390}, timesBold(18), QStringLiteral("="));
    vb::useSystemColours(equals_);
    result_ = problems::addRedBox(screen, "Text8", {5160, 7920, 1815, 375});
    title_ = screen.addLabel("Label14", {1080, 8400, 2055, 375}, msSansSerifBold(13.5),
                             QStringLiteral("Калькулятор"), kCentred);
    vb::setTextColour(title_, vb::Red);
    clear_ = screen.addButton("Command8", {5400, 8520, 1215, 375}, msSansSerif(8.25), QStringLiteral("Очистить"));
    vb::useSystemColours(clear_);
    instruction_ = screen.addLabel(
        "Label15", {1080, 9000, 6015, 255}, timesBold(9.75),
        QStringLiteral("Введіть число1, знак матматичних дій, число2 і нажміть дорівнює"));
    vb::setTextColour(instruction_, vb::DarkGreen);

    connect(equals_, &QPushButton::clicked, this, &CalculatorPanel::calculate);
    connect(clear_, &QPushButton::clicked, this, &CalculatorPanel::clear);
    setUpAccess();
}

// How to use the calculator is said once, on its first box.
void CalculatorPanel::setUpAccess()
{
    firstNumber_->setAccessibleName(QStringLiteral("Калькулятор, перше число"));
    // The caption's wording is the design's; the spoken one is plain Ukrainian.
    firstNumber_->setAccessibleDescription(
        QStringLiteral("Уведіть перше число, знак дії і друге число, потім натисніть кнопку Дорівнює"));
    sign_->setAccessibleName(QStringLiteral("Калькулятор, знак дії"));
    sign_->setAccessibleDescription(
        QStringLiteral("плюс, мінус, зірочка для множення або скісна риска для ділення"));
    secondNumber_->setAccessibleName(QStringLiteral("Калькулятор, друге число"));
    equals_->setAccessibleName(QStringLiteral("Дорівнює"));
    result_->setAccessibleName(QStringLiteral("Калькулятор, результат"));
    clear_->setAccessibleName(QStringLiteral("Очистити калькулятор"));
    news_ = new Announcer(&screen_, QStringLiteral("CalculatorNews"));
}

// Form4 splices this list into its own tab chain, between problem 2 and problem 3. The frame and
// the labels take no input and are left out.
QList<QWidget *> CalculatorPanel::tabChain() const
{
    return {firstNumber_, sign_, secondNumber_, equals_, result_, clear_};
}

void CalculatorPanel::calculate()
{
    const calculator::Outcome outcome = calculator::compute(firstNumber_->text(), sign_->text(),
                                                            secondNumber_->text());
    if (outcome.divisionByZero) {
        ui::showMessage(&screen_, QStringLiteral("Ділення на 0"), course::programTitle());
        secondNumber_->clear();
    }
    result_->setText(calculator::resultText(outcome.result));
    // Writing leaves the cursor after the text, and a text wider than the box
    // would then show only its tail ("ереповнення").
    result_->setCursorPosition(0);
    // The focus stays on "=", whose name is all a screen reader would say.
    news_->say(QStringLiteral("Результат ") + result_->text());
}

void CalculatorPanel::clear()
{
    secondNumber_->clear();
    firstNumber_->clear();
    sign_->clear();
    result_->clear();
}

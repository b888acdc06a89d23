#include "support/Locales.h"
#include "support/ProblemsScreenDriver.h"

#include "content/CourseText.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Finds the controls by their object names and keeps plain pointers to them without owning them,
// so it is to be used only while the Run that the screen was opened from is alive.
struct Calculator {
    explicit Calculator(Form4 *screen)
        : first(control<QLineEdit>(screen, "Text5")), sign(control<QLineEdit>(screen, "Text6")),
          second(control<QLineEdit>(screen, "Text7")), equals(control<QPushButton>(screen, "Command4")),
          result(control<QLineEdit>(screen, "Text8")), clear(control<QPushButton>(screen, "Command8"))
    {}

    // Fills the three input boxes and leaves the result box alone, so a test can put its own text
    // there before clicking.
    void enter(const QString &a, const QString &op, const QString &b)
    {
        typeInto(first, a);
        typeInto(sign, op);
        typeInto(second, b);
    }

    QLineEdit *first;
    QLineEdit *sign;
    QLineEdit *second;
    QPushButton *equals;
    QLineEdit *result;
    QPushButton *clear;
};
} // namespace

class CalculatorScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void equalsShowsTheResult_data();
    void equalsShowsTheResult();
    void divisionByZeroIsReported_data();
    void divisionByZeroIsReported();
    void clearEmptiesAllFourBoxes();
    void resultBoxShowsItsStart_data();
    void resultBoxShowsItsStart();
};

void CalculatorScreenTest::equalsShowsTheResult_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::addRow("turnover") << "14948" << "+" << "14287" << kComma << "29235,";
    QTest::addRow("balance") << "14948" << "-" << "14287" << kComma << "661,";
    QTest::addRow("exchange") << "2500" << "*" << "8" << kComma << "20000,";
    QTest::addRow("leftover") << "210" << "*" << "9" << kComma << "1890,";
    QTest::addRow("blank_between_digits") << "14 948" << "+" << "14 287" << kComma << "29235,";
    QTest::addRow("comma_operand") << "2,5" << "*" << "2" << kComma << "5,";
    QTest::addRow("comma_operand_on_point_machine") << "2,5" << "*" << "2" << kPoint << "4.";
    QTest::addRow("point_operand") << "2.5" << "*" << "2" << kComma << "5,";
    QTest::addRow("halves") << "5" << "/" << "2" << kComma << "2,5";
    QTest::addRow("thirds") << "1" << "/" << "3" << kComma << "0,33";
    QTest::addRow("negative") << "5" << "-" << "7" << kComma << "-2,";
    QTest::addRow("result_read_back") << "29235," << "-" << "661," << kComma << "28574,";
    QTest::addRow("decimal_result_read_back") << "2,5" << "+" << "0,33" << kComma << "2,83";
    QTest::addRow("decimal_result_read_back_with_point") << "2.5" << "+" << "0.33" << kPoint << "2.83";
    QTest::addRow("sign_with_blank") << "5" << "+ " << "2" << kComma << "0,";
    QTest::addRow("division_sign_with_blank") << "5" << "/ " << "0" << kComma << "0,";
    QTest::addRow("all_empty") << "" << "" << "" << kComma << "0,";
    QTest::addRow("point_locale") << "5" << "/" << "2" << kPoint << "2.5";
    QTest::addRow("point_locale_whole") << "14948" << "+" << "14287" << kPoint << "29235.";
    QTest::addRow("overflowing_product") << "1" + QString(200, '0') << "*" << "1" + QString(200, '0') << kComma
                                         << "Переповнення";
    QTest::addRow("too_large_to_read") << QString(400, '9') << "+" << "1" << kComma << "Переповнення";
    QTest::addRow("too_large_less_itself") << QString(400, '9') << "-" << QString(400, '9') << kComma << "Переповнення";
    QTest::addRow("too_large_times_zero") << QString(400, '9') << "*" << "0" << kComma << "Переповнення";
    // clang-format on
}

void CalculatorScreenTest::equalsShowsTheResult()
{
    QFETCH(QString, first);
    QFETCH(QString, sign);
    QFETCH(QString, second);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    LocaleScope scope(locale);
    Run run;
    Calculator calc(&lessonmap::open<Form4>(run, lessonmap::Mode::Testing));
    calc.enter(first, sign, second);

    // The second box is passed along so that each message records what that box held while the
    // message was open.
    const QList<SeenMessage> messages = clickAnsweringMessages(calc.equals, calc.second);
    QVERIFY(messages.isEmpty());
    QCOMPARE(calc.result->text(), shown);
    // Calculating must leave the inputs as typed, blanks and separators included.
    QCOMPARE(calc.first->text(), first);
    QCOMPARE(calc.sign->text(), sign);
    QCOMPARE(calc.second->text(), second);
}

void CalculatorScreenTest::divisionByZeroIsReported_data()
{
    QTest::addColumn<QString>("second");
    // clang-format off
    QTest::addRow("zero") << "0";
    QTest::addRow("empty") << "";
    QTest::addRow("not_a_number") << "abc";
    QTest::addRow("zero_with_decimals") << "0.00";
    // This is 1e-401, below the smallest positive double of about 4.9e-324, so it reads as zero
    // and counts as a zero divisor.
    QTest::addRow("too_small_to_read") << "0." + QString(400, '0') + "1";
    // clang-format on
}

void CalculatorScreenTest::divisionByZeroIsReported()
{
    QFETCH(QString, second);
    LocaleScope scope(kComma);
    Run run;
    Calculator calc(&lessonmap::open<Form4>(run, lessonmap::Mode::Testing));
    calc.enter("14948", "/", second);
    typeInto(calc.result, "7");

    const QList<SeenMessage> messages = clickAnsweringMessages(calc.equals, calc.second);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QString("Ділення на 0"));
    QCOMPARE(messages[0].caption, course::programTitle());
    QCOMPARE(messages[0].icon, QMessageBox::NoIcon);
    // Its caption stays "OK"; a voice would read that in English.
    QCOMPARE(messages[0].okSaid, QString("Гаразд"));
    QCOMPARE(messages[0].secondNumberWhileOpen, second);
    // Let up by the click, not left looking pressed behind the message.
    QVERIFY(messages[0].buttonShownAsItIs);
    QCOMPARE(calc.second->text(), QString());
    QCOMPARE(calc.first->text(), QString("14948"));
    QCOMPARE(calc.sign->text(), QString("/"));
    QCOMPARE(calc.result->text(), QString("0,"));
}

void CalculatorScreenTest::clearEmptiesAllFourBoxes()
{
    LocaleScope scope(kPoint);
    Run run;
    Calculator calc(&lessonmap::open<Form4>(run, lessonmap::Mode::Testing));
    calc.enter("5", "/", "2");
    click(calc.equals);
    // Also makes sure the result box holds text: textChanged fires only on a real change, so a box
    // already empty would be missing from the list.
    QCOMPARE(calc.result->text(), QString("2.5"));

    QStringList emptied;
    // The handlers run as each box changes, so the list records the order of clearing as well as
    // which boxes were cleared.
    for (QLineEdit *box : {calc.first, calc.sign, calc.second, calc.result})
        connect(box, &QLineEdit::textChanged, box, [&emptied, box](const QString &text) {
            if (text.isEmpty())
                emptied << box->objectName();
        });
    click(calc.clear);
    // The order is second number, first number, sign, result. The extra parentheses keep the macro
    // from splitting the braced list at its commas.
    QCOMPARE(emptied, (QStringList{"Text7", "Text5", "Text6", "Text8"}));
}

void CalculatorScreenTest::resultBoxShowsItsStart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::addRow("overflow") << "1" + QString(200, '0') << "1" + QString(200, '0') << "Переповнення";
    // The product, about 1.23e16, lies above 2^53 but is a multiple of 2^9, so a double holds it
    // exactly and all 17 digits can be expected, with no exponent.
    QTest::addRow("long_result") << "12345678" << "1000000000" << "12345678000000000,";
    // clang-format on
}

void CalculatorScreenTest::resultBoxShowsItsStart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    LocaleScope scope(kComma);
    Run run;
    Calculator calc(&lessonmap::open<Form4>(run, lessonmap::Mode::Testing));
    calc.enter(first, "*", second);
    click(calc.equals);
    QCOMPARE(calc.result->text(), shown);
    // A precondition: if the text fitted the box, nothing would scroll and the cursor checks below
    // would prove nothing.
    QVERIFY(calc.result->fontMetrics().horizontalAdvance(shown) > calc.result->contentsRect().width());

    QCOMPARE(calc.result->cursorPosition(), 0);
    calc.result->grab(); // lays the text out as it is drawn
    // The rectangle is in the box's own coordinates. If the view were scrolled to the end of the
    // text, a cursor at position 0 would lie left of the box and right() would be negative.
    const QRect cursor = calc.result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.right() >= 0 && cursor.center().x() < calc.result->width() / 4,
             qPrintable(QString::number(cursor.center().x())));
}

QTEST_MAIN(CalculatorScreenTest)
#include "tst_calculator_screen.moc"

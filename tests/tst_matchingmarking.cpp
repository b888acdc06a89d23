#include "content/CourseText.h"
#include "exercises/matching/MatchingExercise.h"

#include <QTest>

// The matching rule apart from the screen: what the five targets hold, and
// which rows that makes right. The rows are the terms from the top:
// import quotas, customs duty, dumping, subsidies, tax privileges.
namespace {
const QStringList kRightNames = {"matching-import-quotas", "matching-customs-duty", "matching-dumping",
                                 "matching-subsidies", "matching-tax-privileges"};

// The targets' captions, each the definition of the given content name ("" for an empty target).
matching::Captions captionsOf(const QStringList &names)
{
    matching::Captions captions;
    for (int row = 0; row < matching::kRows; ++row)
        if (!names.value(row).isEmpty())
            captions[row] = course::text(names.value(row));
    return captions;
}

// "+" for a right row, "-" for a wrong one, from the top.
QString verdictOf(const Marking<matching::kRows> &marking)
{
    QString verdict;
    for (bool right : marking.right)
        verdict += right ? QLatin1Char('+') : QLatin1Char('-');
    return verdict;
}
} // namespace

class MatchingMarkingTest : public QObject
{
    Q_OBJECT
private slots:
    void marksEachRow_data();
    void marksEachRow();
    void theLengthDecides_data();
    void theLengthDecides();
    void definitionsDifferInLength();
};

void MatchingMarkingTest::marksEachRow_data()
{
    QTest::addColumn<QStringList>("placed"); // content names, top to bottom; "" for an empty target
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("correct");
    QTest::addColumn<float>("percent");
    const QString q = "matching-import-quotas", c = "matching-customs-duty", d = "matching-dumping",
                  s = "matching-subsidies", t = "matching-tax-privileges";
    // clang-format off
    QTest::addRow("all_right")          << QStringList{q, c, d, s, t}      << "+++++" << 5 << 100.0f;
    QTest::addRow("none_placed")        << QStringList{"", "", "", "", ""} << "-----" << 0 << 0.0f;
    QTest::addRow("first_two_swapped")  << QStringList{c, q, d, s, t}      << "--+++" << 3 << 60.0f;
    QTest::addRow("all_one_down")       << QStringList{t, q, c, d, s}      << "-----" << 0 << 0.0f;
    QTest::addRow("only_the_last")      << QStringList{"", "", "", "", t}  << "----+" << 1 << 20.0f;
    QTest::addRow("one_in_two_rows")    << QStringList{q, q, "", "", ""}   << "+----" << 1 << 20.0f;
    QTest::addRow("last_left_empty")    << QStringList{q, c, d, s, ""}     << "++++-" << 4 << 80.0f;
    QTest::addRow("middle_three_right") << QStringList{"", c, d, s, ""}    << "-+++-" << 3 << 60.0f;
    // clang-format on
}

void MatchingMarkingTest::marksEachRow()
{
    QFETCH(QStringList, placed);
    QFETCH(QString, verdict);
    QFETCH(int, correct);
    QFETCH(float, percent);
    const Marking<matching::kRows> marking = matching::mark(captionsOf(placed), matching::expectedLengths());
    QCOMPARE(verdictOf(marking), verdict);
    QCOMPARE(int(marking.correct), correct);
    QCOMPARE(marking.percent, percent);
}

// The rule compares lengths, as the lesson always has: a caption of the right
// definition's length is right whatever it says, and one character more or less is wrong.
void MatchingMarkingTest::theLengthDecides_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("change");          // characters added (or, if negative, taken off the end)
    QTest::addColumn<bool>("sameLettersAll"); // every character replaced by one letter
    QTest::addColumn<bool>("right");
    // clang-format off
    QTest::addRow("as_given")            << 0 << 0  << false << true;
    QTest::addRow("one_more_space")      << 1 << 1  << false << false;
    QTest::addRow("one_less")            << 2 << -1 << false << false;
    QTest::addRow("same_length_other")   << 3 << 0  << true  << true;
    QTest::addRow("other_one_more")      << 4 << 1  << true  << false;
    // clang-format on
}

void MatchingMarkingTest::theLengthDecides()
{
    QFETCH(int, row);
    QFETCH(int, change);
    QFETCH(bool, sameLettersAll);
    QFETCH(bool, right);
    QString caption = course::text(kRightNames[row]);
    QVERIFY(!caption.isEmpty());
    if (sameLettersAll)
        caption.fill(QLatin1Char('x'));
    if (change > 0)
        caption += QString(change, QLatin1Char(' '));
    else
        caption.chop(-change);
    matching::Captions captions;
    captions[row] = caption;
    const Marking<matching::kRows> marking = matching::mark(captions, matching::expectedLengths());
    QCOMPARE(marking.right[row], right);
    QCOMPARE(int(marking.correct), right ? 1 : 0);
}

// Only because no two definitions are of one length does the rule tell them apart.
void MatchingMarkingTest::definitionsDifferInLength()
{
    QSet<qsizetype> lengths;
    for (const QString &name : kRightNames) {
        const qsizetype length = course::text(name).length();
        QVERIFY2(length > 0, qPrintable(name));
        QVERIFY2(!lengths.contains(length), qPrintable(name));
        lengths.insert(length);
    }
    const matching::Lengths expected = matching::expectedLengths();
    for (int row = 0; row < matching::kRows; ++row)
        QCOMPARE(expected[row], course::text(kRightNames[row]).length());
}

QTEST_GUILESS_MAIN(MatchingMarkingTest)
#include "tst_matchingmarking.moc"

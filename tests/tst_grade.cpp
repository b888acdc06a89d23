#include "support/BandColours.h"

#include "results/Grade.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<VbColour>)

class GradeTest : public QObject
{
    Q_OBJECT
private slots:
    void gradeForEveryTotal_data();
    void gradeForEveryTotal();
    void bandRoundsHalfToEven_data();
    void bandRoundsHalfToEven();
};

void GradeTest::gradeForEveryTotal_data()
{
    QTest::addColumn<int>("totalCorrect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<VbColour>("band");
    struct Step {
        int fromTotal;
        int toTotal;
        int grade;
        VbColour band;
    };
    // The ranges must join without gaps or overlaps: a skipped total would go untested with no
    // failure to show it.
    const Step steps[] = {
        {0, 1, 1, kBlack},   {2, 4, 2, kBlack},    {5, 6, 3, kBlack},    {7, 9, 4, kBrown},
        {10, 12, 5, kBrown}, {13, 15, 6, kBrown},  {16, 18, 7, kRed},    {19, 20, 8, kRed},
        {21, 23, 9, kRed},   {24, 26, 10, kGreen}, {27, 28, 11, kGreen},
    };
    for (const Step &s : steps)
        // clang-format off
        for (int total = s.fromTotal; total <= s.toTotal; ++total)
            QTest::addRow("total_%d", total)
                << total << QStringLiteral("Оцінка    %1").arg(s.grade) << s.band;
    // clang-format on
}

// The caption rounds an exact half up and the band rounds it to even; at 7 (3.5)
// and 21 (8.5) they still agree on the colour.
void GradeTest::gradeForEveryTotal()
{
    QFETCH(int, totalCorrect);
    QFETCH(QString, caption);
    QFETCH(VbColour, band);
    const Grade grade = results::gradeFor(totalCorrect);
    QCOMPARE(grade.caption, caption);
    // QVERIFY leaves the function on failure, so the next line never dereferences an empty
    // optional.
    QVERIFY(grade.band.has_value());
    QCOMPARE(*grade.band, band);
}

void GradeTest::bandRoundsHalfToEven_data()
{
    QTest::addColumn<double>("gradeValue");
    QTest::addColumn<std::optional<VbColour>>("band");
    // clang-format off
    QTest::addRow("half_down_to_6") << 6.5 << std::optional<VbColour>(kBrown);
    // Tells the rounding apart: 3.5 goes to 4, brown, while 3 would be black.
    QTest::addRow("half_up_to_4") << 3.5 << std::optional<VbColour>(kBrown);
    QTest::addRow("half_down_to_8") << 8.5 << std::optional<VbColour>(kRed);
    QTest::addRow("half_down_to_12") << 12.5 << std::optional<VbColour>(kGreen);
    // Half to even gives 0, which has no band; rounding up would give 1.
    QTest::addRow("below_the_scale") << 0.5 << std::optional<VbColour>();
    QTest::addRow("above_the_scale") << 13.0 << std::optional<VbColour>();
    // clang-format on
}

void GradeTest::bandRoundsHalfToEven()
{
    QFETCH(double, gradeValue);
    QFETCH(std::optional<VbColour>, band);
    QCOMPARE(results::bandColour(gradeValue), band);
}

QTEST_APPLESS_MAIN(GradeTest)
#include "tst_grade.moc"

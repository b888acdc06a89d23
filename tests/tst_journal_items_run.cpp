#include "support/KeyboardDrive.h"
#include "support/LessonAnswers.h"
#include "support/LessonMap.h"
#include "support/MouseDrag.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/CrosswordGrid.h"
#include "frame/ExerciseScreen.h"
#include "journal/JournalFolder.h"
#include "journal/JournalHooks.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"
#include "ui/VbColour.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>

// A whole run with some answers wrong leaves a record whose items are what the
// pupil gave and what each screen marked, and which reads back the same.
class JournalItemsRunTest : public QObject
{
    Q_OBJECT
private slots:
    void theItemsAreWhatTheScreensMarked_data();
    void theItemsAreWhatTheScreensMarked();

private:
    void matching(Run &run, ItemAnswers &marked);
    void crossword(Run &run, ItemAnswers &marked);
    void test(Run &run, ItemAnswers &marked);
    void problems(Run &run, const QString &separator, ItemAnswers &marked);

    static void finish(Run &run, const lessonmap::Exercise &e, QWidget *screen, const ItemAnswers &marked);
};

namespace {
// "+C|-A": each item's verdict and answer, to compare and to read on a failure.
QString itemsText(const ItemAnswers &items)
{
    QStringList parts;
    for (const ItemAnswer &a : items)
        parts << (a.right ? "+" : "-") + a.answer;
    return parts.join('|');
}

const lessonmap::Exercise &row(ScreenId id)
{
    return lessonmap::exercise(id);
}
} // namespace

// The count line says how many of the items the screen took as right.
void JournalItemsRunTest::finish(Run &run, const lessonmap::Exercise &e, QWidget *screen,
                                 const ItemAnswers &marked)
{
    lessonmap::pressDone(screen, e);
    const int right = int(
        std::count_if(marked.begin(), marked.end(), [](const ItemAnswer &a) { return a.right; }));
    QCOMPARE(control<QLabel>(screen, e.count)->text().section(' ', -1), QString::number(right));
    lessonmap::pressBack(screen, e);
    QCOMPARE(run.front(), &run.screens().screen(ScreenId::Start));
}

// Three definitions in place, the fourth on the fifth term, the fourth term left bare.
void JournalItemsRunTest::matching(Run &run, ItemAnswers &marked)
{
    const lessonmap::Exercise &e = row(ScreenId::Matching);
    ExerciseScreen &form = lessonmap::open(run, e);
    // The definitions are numbered as listed, from the top.
    QList<QWidget *> listed;
    for (const auto &[definition, target] : answers::kRightDrops)
        listed << control(&form, definition);
    std::sort(listed.begin(), listed.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    const auto number = [&](const char *definition) {
        return QString::number(listed.indexOf(control(&form, definition)) + 1);
    };
    const auto drop = [&form](const char *definition, const char *target) {
        dragMouse(&form, control(&form, definition)->geometry().center(),
                  control(&form, target)->geometry().center());
    };
    for (int i = 0; i < 3; ++i) {
        drop(answers::kRightDrops[i].first, answers::kRightDrops[i].second);
        marked.push_back({true, number(answers::kRightDrops[i].first)});
    }
    drop(answers::kRightDrops[3].first, answers::kRightDrops[4].second);
    marked.push_back({false, QString()});
    marked.push_back({false, number(answers::kRightDrops[3].first)});
    lessonmap::pressDone(&form, e);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(vb::textColour(control(&form, answers::kRightDrops[i].second)) == vb::Blue, marked[i].right);
    lessonmap::pressBack(&form, e);
}

// Every letter typed, but the third word's first one wrong.
void JournalItemsRunTest::crossword(Run &run, ItemAnswers &marked)
{
    const lessonmap::Exercise &e = row(ScreenId::Crossword);
    ExerciseScreen &form = lessonmap::open(run, e);
    const CrosswordGrid &grid = CrosswordGrid::instance();
    QString letters = answers::crosswordTyping();
    const int wrongCell = grid.word(3).cells.front();
    letters[wrongCell - 1] = QChar(u'ж');
    click(control(&form, "Text1"));
    QTRY_COMPARE(QApplication::focusWidget(), control(&form, "Text1"));
    typeText(letters);
    for (const CrosswordWord &word : grid.words()) {
        QString typed;
        for (int n : word.cells)
            typed += letters.at(n - 1);
        marked.push_back(
            {!word.cells.empty() && std::find(word.cells.begin(), word.cells.end(), wrongCell) == word.cells.end(),
             typed});
    }
    finish(run, e, &form, marked);
}

// Question 2 answered wrong, question 5 not at all.
void JournalItemsRunTest::test(Run &run, ItemAnswers &marked)
{
    const lessonmap::Exercise &e = row(ScreenId::Test);
    ExerciseScreen &form = lessonmap::open(run, e);
    for (const char *cell : {"Text3", "Text5", "Text10", "Text16"})
        click(control(&form, cell));
    marked = {{true, "C"}, {false, "A"}, {true, "B"}, {true, "D"}, {false, ""}};
    finish(run, e, &form, marked);
}

// The turnover as the calculator writes it in the locale; two answers wrong, one box empty.
void JournalItemsRunTest::problems(Run &run, const QString &separator, ItemAnswers &marked)
{
    const lessonmap::Exercise &e = row(ScreenId::Problems);
    ExerciseScreen &form = lessonmap::open(run, e);
    const QList<std::pair<const char *, QString>> typed = {{"Text1", "29235" + separator},
                                                           {"Text2", "661"},
                                                           {"Text3", "2000"},
                                                           {"Text4", "1890,"},
                                                           {"Text9", "Індія"},
                                                           {"Text10", "ІНДІЯ"},
                                                           {"Text11", "Китаи"},
                                                           {"Text12", "1"},
                                                           {"Text13", ""}};
    for (const auto &[box, text] : typed)
        if (!text.isEmpty())
            typeInto(&form, box, text);
    lessonmap::pressDone(&form, e);
    for (const auto &[box, text] : typed)
        marked.push_back({vb::textColour(control(&form, box)) == vb::Green, text});
    QCOMPARE(marked[0].right, true);
    QCOMPARE(marked[2].right, false);
    lessonmap::pressBack(&form, e);
}

void JournalItemsRunTest::theItemsAreWhatTheScreensMarked_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<lessonmap::Mode>("mode");
    // clang-format off
    QTest::addRow("learning_ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << "," << lessonmap::Mode::Learning;
    QTest::addRow("testing_ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << "," << lessonmap::Mode::Testing;
    QTest::addRow("learning_c_locale") << QLocale::c() << "." << lessonmap::Mode::Learning;
    QTest::addRow("testing_c_locale") << QLocale::c() << "." << lessonmap::Mode::Testing;
    // clang-format on
}

void JournalItemsRunTest::theItemsAreWhatTheScreensMarked()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(lessonmap::Mode, mode);
    LocaleScope scope(locale);
    QTemporaryDir dir;
    Run run;
    journal::attach(run.screens(), dir.path(), dir.filePath("spool"));
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    Form1 &menu = screenOf<Form1>(run);
    namePupil(&menu, QStringLiteral("Шевчук Оксана"), QStringLiteral("11-Б"));
    lessonmap::chooseMode(run, mode);

    std::array<ItemAnswers, 4> marked;
    matching(run, marked[0]);
    crossword(run, marked[1]);
    test(run, marked[2]);
    problems(run, separator, marked[3]);
    if (QTest::currentTestFailed())
        return;
    click(control(&menu, lessonmap::Menu::results));
    click(control(&screenOf<Form6>(run), lessonmap::Results::result));

    // The record reaches the folder from a thread of its own, once the grade is painted.
    QTRY_COMPARE(journal::readFolder(dir.path()).size(), 1);
    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QVERIFY2(entries[0].reading.record, qPrintable(entries[0].reading.problem));
    const JournalRecord &r = *entries[0].reading.record;
    QCOMPARE(r.locale, locale.name());
    for (std::size_t t = 0; t < marked.size(); ++t) {
        QCOMPARE(itemsText(r.items[t]), itemsText(marked[t]));
        const int right = int(std::count_if(marked[t].begin(), marked[t].end(), [](auto &a) { return a.right; }));
        QCOMPARE(r.tasks[t].correct, right);
    }
}

QTEST_MAIN(JournalItemsRunTest)
#include "tst_journal_items_run.moc"

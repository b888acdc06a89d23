#include "journal/ItemsExport.h"
#include "journal/ItemsPage.h"
#include "journal/ItemStats.h"
#include "journal/JournalFolder.h"
#include "journal/JournalItems.h"
#include "journal/JournalView.h"
#include "results/Grade.h"
#include "support/ScreenTest.h"
#include "ui/Timer.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>

// Records that keep every item's answer, read back as nothing but what the
// lesson's own key says of those answers, and the teacher's page of items
// over the records the filters show.
class JournalItemsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { dir_.reset(); }
    void aBadItemsListIsAListedProblem_data();
    void aBadItemsListIsAListedProblem();
    void theVerdictsComeFromTheAnswers();
    void eachItemHasItsShareAndCommonestWrongAnswers_data();
    void eachItemHasItsShareAndCommonestWrongAnswers();
    void thePageSortsLowestShareFirstAndByAColumn();
    void thePageFollowsTheFolder();
    void thePageIsReachedByCtrlTabAndReadRowByRow();
    void theCsvAndThePrintHaveTheTablesConventions();

private:
    void put(const QString &name, const QByteArray &bytes);
    JournalView *openView(const char *className);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<JournalView> view_;
};

namespace {
using Answers = std::array<QStringList, 4>; // an exercise left empty was not marked

// The lesson's right answers, written out by hand.
const Answers kRight = {
    QStringList{"4", "5", "1", "3", "2"},
    {"ВАЛЮТА", "ЕКСПОРТ", "ІМПОРТ", "ГРОШІ", "ДЕМПІНГ", "ДЕВАЛЬВАЦІЯ", "САЛЬДО", "ІНФЛЯЦІЯ", "ТОРГІВЛЯ"},
    {"C", "D", "B", "D", "C"},
    {"29235", "661", "20000", "1890", "Індія", "Індія", "Китай", "1", "1"},
};

// The right answers with some replaced: {item, answer} pairs.
QStringList with(std::size_t task, std::initializer_list<std::pair<int, QString>> changes)
{
    QStringList answers = kRight[task];
    for (const auto &[item, answer] : changes)
        answers[item] = answer;
    return answers;
}

bool isRight(std::size_t task, int item, const QString &answer, const QString &locale)
{
    if (task == 3 && locale == QLatin1String("C") && item == 0 && answer == QLatin1String("29235."))
        return true; // as the calculator writes it with a decimal point
    return task == 1 ? answer.toUpper() == kRight[task][item] : answer == kRight[task][item];
}

// As a record keeps it: two decimals.
double percentOf(int correct, int items)
{
    return std::round(correct * 10000.0 / items) / 100;
}

struct Forgery {
    bool rightsAllTrue = false;
    int extraCount = 0; // added to the test's count
};

QByteArray v2Record(const QString &pupil, const QString &cls, const Answers &answers,
                    const QString &locale = QStringLiteral("C"), Forgery forged = {})
{
    QJsonArray tasks;
    int total = 0;
    for (std::size_t t = 0; t < answers.size(); ++t) {
        QJsonArray items;
        int correct = 0;
        for (int i = 0; i < answers[t].size(); ++i) {
            const bool right = isRight(t, i, answers[t][i], locale);
            correct += right ? 1 : 0;
            items.append(QJsonObject{{"right", right || forged.rightsAllTrue}, {"answer", answers[t][i]}});
        }
        if (t == 2)
            correct += forged.extraCount;
        total += correct;
        tasks.append(QJsonObject{{"correct", correct},
                                 {"percent", percentOf(correct, lesson::kExerciseRecords[t].items)},
                                 {"seconds", 10},
                                 {"items", items}});
    }
    const QJsonObject o{
        {"format", "economics-lesson-journal"},
        {"version", 2},
        {"id", QString::fromLatin1(QCryptographicHash::hash(pupil.toUtf8(), QCryptographicHash::Md5).toHex())},
        {"finished", "2026-12-22T09:00:00+02:00"},
        {"computer", "pc"},
        {"pupil", pupil},
        {"class", cls},
        {"mode", "Тестування"},
        {"tasks", tasks},
        {"total",
         QJsonObject{{"correct", total}, {"percent", percentOf(total, lesson::kLessonItems)}, {"seconds", 40}}},
        {"grade", int(std::floor(results::gradeFor(total).value + 0.5))},
        {"program", "1.0"},
        {"locale", locale},
    };
    return QJsonDocument(o).toJson();
}

// The same record with one item of the matching replaced by `item`.
QByteArray withMatchingItem(int index, const QJsonValue &item)
{
    QJsonObject o = QJsonDocument::fromJson(v2Record("Гаврилюк", "10-А", {kRight[0], {}, {}, {}})).object();
    QJsonArray tasks = o["tasks"].toArray();
    QJsonObject matching = tasks[0].toObject();
    QJsonArray items = matching["items"].toArray();
    if (index < items.size())
        items[index] = item;
    else
        items.removeLast();
    matching["items"] = items;
    tasks[0] = matching;
    o["tasks"] = tasks;
    return QJsonDocument(o).toJson();
}

// The record with one count changed by hand, and nothing else: a task's, or
// the total's where `task` is -1.
QByteArray withCorrect(const QByteArray &record, int task, int correct)
{
    QJsonObject o = QJsonDocument::fromJson(record).object();
    if (task < 0) {
        QJsonObject total = o["total"].toObject();
        total["correct"] = correct;
        o["total"] = total;
        return QJsonDocument(o).toJson();
    }
    QJsonArray tasks = o["tasks"].toArray();
    QJsonObject edited = tasks[task].toObject();
    edited["correct"] = correct;
    tasks[task] = edited;
    o["tasks"] = tasks;
    return QJsonDocument(o).toJson();
}

QString wrongOf(const journal::ItemFigure &f)
{
    QStringList parts;
    for (const journal::WrongAnswer &w : f.wrong)
        parts << QStringLiteral("%1:%2").arg(w.answer).arg(w.count);
    return parts.join('|');
}

const journal::ItemFigure *figureOf(const std::vector<journal::ItemFigure> &figures, std::size_t task, int item)
{
    for (const journal::ItemFigure &f : figures)
        if (f.task == task && f.item == item)
            return &f;
    return nullptr;
}

QTableView *itemsTable(JournalView &view)
{
    return control<QTableView>(&view, "ItemsTable");
}
} // namespace

// Under the name the lesson gives the record, where it is one; else under `name`.
void JournalItemsTest::put(const QString &name, const QByteArray &bytes)
{
    const JournalReading reading = journal::fromJson(bytes);
    QFile f(QDir(dir_->path()).filePath(reading.record ? journal::fileNameOf(*reading.record) : name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A room of 10-А, with one pupil of 9-В, one version-1 record and one forged record.
void JournalItemsTest::init()
{
    Timer::setTicksByHand(true);
    dir_ = std::make_unique<QTemporaryDir>();
    put("r1.json",
        v2Record("Бондар", "10-А",
                 {with(0, {{2, "3"}}), with(1, {{0, "валюта"}}), with(2, {{3, "B"}}), with(3, {{0, "29253"}})}));
    put("r2.json",
        v2Record("Гнатюк", "10-А",
                 {with(0, {{2, "3"}}), with(1, {{2, "імпорд"}, {8, "торг вля"}}), with(2, {{0, ""}, {3, "B"}}),
                  with(3, {{6, "Китай "}})}));
    put("r3.json",
        v2Record("Забара", "10-А", {kRight[0], kRight[1], with(2, {{3, "A"}}), kRight[3]}, "C",
                 {.rightsAllTrue = true}));
    put("r4.json",
        R"({"format": "economics-lesson-journal", "version": 1, "id": "0000000000000000000000000000000a", "finished":
        "2026-12-22T09:10:00+02:00", "computer": "pc", "pupil": "Коваль", "class": "10-А", "mode": "",
        "tasks": [{"correct": 5, "percent": 100, "seconds": 1}, {"correct": 0, "percent": 0, "seconds": 0},
                  {"correct": 0, "percent": 0, "seconds": 0}, {"correct": 0, "percent": 0, "seconds": 0}],
        "total": {"correct": 5, "percent": 17.86, "seconds": 1}, "grade": 3, "program": "1.0"})");
    put("r5.json",
        v2Record("Лисенко", "9-В",
                 {QStringList(5, "1"),
                  QStringList(9, ""),
                  QStringList(5, "A"),
                  {"=1+1", "<b>661</b>", "", "", "", "", "", "", ""}}));
    put("r6.json", v2Record("Мельник", "10-А", {with(0, {{2, ""}}), {}, {}, {}}));
    put("r7.json", v2Record("Онищенко", "10-А", {QStringList(), {}, {}, with(3, {{0, "29235."}})}, "C"));
    put("r8.json", v2Record("Павленко", "10-А", {QStringList(), {}, {}, with(3, {{0, "29235."}})}, "uk_UA"));
}

JournalView *JournalItemsTest::openView(const char *className)
{
    view_ = std::make_unique<JournalView>(dir_->path());
    view_->show();
    if (!QTest::qWaitForWindowExposed(view_.get()))
        return nullptr;
    // The folder is read off the GUI thread: the class is there once its records are.
    auto *classes = control<QComboBox>(view_.get(), "ClassFilter");
    const QString wanted = QString::fromUtf8(className);
    if (!QTest::qWaitFor([&] { return classes->findText(wanted) >= 0; }))
        return nullptr;
    classes->setFocus();
    while (classes->currentText() != wanted && classes->currentIndex() + 1 < classes->count())
        QTest::keyClick(classes, Qt::Key_Down);
    return classes->currentText() == wanted ? view_.get() : nullptr;
}

void JournalItemsTest::aBadItemsListIsAListedProblem_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("problem");
    const QString field = QStringLiteral("немає поля «items» або воно має неправильне значення");
    // clang-format off
    QTest::addRow("count_above_answers") << v2Record("Я", "10-А", {QStringList(), {}, with(2, {{1, "A"}}), {}}, "C", {.extraCount = 1})
                                         << "відповіді не збігаються з кількістю правильних";
    QTest::addRow("count_below_answers") << v2Record("Я", "10-А", {QStringList(), {}, kRight[2], {}}, "C", {.extraCount = -1})
                                         << "відповіді не збігаються з кількістю правильних";
    // The answers are checked before the figures that follow from the counts:
    // a count edited alone disagrees with its answers, a total edited alone with its counts.
    const QByteArray test = v2Record("Я", "10-А", {QStringList(), {}, kRight[2], {}});
    QTest::addRow("count_edited_alone") << withCorrect(test, 2, 4)
                                        << "відповіді не збігаються з кількістю правильних";
    QTest::addRow("total_edited_alone") << withCorrect(test, -1, 4)
                                        << "сума правильних відповідей не збігається з підсумком";
    QTest::addRow("an_item_short") << withMatchingItem(99, {}) << field;
    QTest::addRow("right_as_text") << withMatchingItem(1, QJsonObject{{"right", "true"}, {"answer", "5"}}) << field;
    QTest::addRow("answer_a_number") << withMatchingItem(1, QJsonObject{{"right", true}, {"answer", 5}}) << field;
    QTest::addRow("item_not_object") << withMatchingItem(1, QJsonValue("5")) << field;
    QTest::addRow("answer_too_long") << withMatchingItem(1, QJsonObject{{"right", false}, {"answer", QString(41, 'x')}})
                                     << field;
    QTest::addRow("items_missing") << QByteArray(v2Record("Я", "10-А", {}).replace("\"items\": [\n", "\"itemz\": [\n"))
                                   << field;
    // clang-format on
}

void JournalItemsTest::aBadItemsListIsAListedProblem()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, problem);
    const JournalReading reading = journal::fromJson(json);
    QVERIFY(!reading.record);
    QCOMPARE(reading.problem, problem);
}

void JournalItemsTest::theVerdictsComeFromTheAnswers()
{
    // Flags that all say right, over answers one of which is wrong: the answer decides.
    const JournalReading forged = journal::fromJson(
        v2Record("Я", "10-А", {QStringList(), {}, with(2, {{3, "A"}}), {}}, "C", {.rightsAllTrue = true}));
    QVERIFY2(forged.record, qPrintable(forged.problem));
    QCOMPARE(forged.record->items[2][3], (ItemAnswer{false, "A"}));
    QCOMPARE(forged.record->items[2][2], (ItemAnswer{true, "B"}));
    QVERIFY(forged.record->items[0].empty()); // not marked, so in no figure

    // What may not be shown as it stands is made plain; a long answer was cut when written.
    const JournalReading odd = journal::fromJson(
        v2Record("Я", "10-А", {with(0, {{1, QStringLiteral("5\u202E\n")}}), {}, {}, {}}));
    QVERIFY2(odd.record, qPrintable(odd.problem));
    QCOMPARE(odd.record->items[0][1], (ItemAnswer{false, QStringLiteral("5\uFFFD\uFFFD")}));
    QCOMPARE(journal::keptItems({{false, QString(90, 'x')}}).front().answer, QString(40, 'x'));

    // A version-1 record reads as before, with no items.
    const QList<JournalEntry> entries = journal::readFolder(dir_->path());
    const auto v1 = std::find_if(entries.begin(), entries.end(), [](const JournalEntry &e) {
        return e.reading.record && e.reading.record->pupil == QStringLiteral("Коваль");
    });
    QVERIFY(v1 != entries.end());
    QCOMPARE(v1->reading.record->tasks[0].correct, 5);
    for (const ItemAnswers &items : v1->reading.record->items)
        QVERIFY(items.empty());
}

void JournalItemsTest::eachItemHasItsShareAndCommonestWrongAnswers_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("wrong");
    // clang-format off
    QTest::addRow("matching_all_right") << 0 << 0 << "4 з 4, 100 %" << "";
    QTest::addRow("matching_dumping") << 0 << 2 << "1 з 4, 25 %" << "3:2|:1";
    QTest::addRow("crossword_small_letters") << 1 << 0 << "3 з 3, 100 %" << "";
    QTest::addRow("crossword_misspelt") << 1 << 2 << "2 з 3, 67 %" << "ІМПОРД:1";
    QTest::addRow("crossword_empty_cell") << 1 << 8 << "2 з 3, 67 %" << "ТОРГ ВЛЯ:1";
    QTest::addRow("test_none_marked") << 2 << 0 << "2 з 3, 67 %" << ":1";
    QTest::addRow("test_forged_rights") << 2 << 3 << "0 з 3, 0 %" << "B:2|A:1";
    QTest::addRow("problems_point_in_c") << 3 << 0 << "3 з 5, 60 %" << "29235.:1|29253:1";
    QTest::addRow("problems_trailing_space") << 3 << 6 << "4 з 5, 80 %" << "Китай :1";
    // clang-format on
}

void JournalItemsTest::eachItemHasItsShareAndCommonestWrongAnswers()
{
    QFETCH(int, task);
    QFETCH(int, item);
    QFETCH(QString, share);
    QFETCH(QString, wrong);
    JournalView *view = openView("10-А");
    QVERIFY(view);
    const std::vector<journal::ItemFigure> &figures = view->itemsPage().figures();
    const journal::ItemFigure *f = figureOf(figures, std::size_t(task), item);
    QVERIFY(f);
    QCOMPARE(journal::shareText(*f), share);
    QCOMPARE(wrongOf(*f), wrong);
}

void JournalItemsTest::thePageSortsLowestShareFirstAndByAColumn()
{
    JournalView *view = openView("10-А");
    QVERIFY(view);
    QTableView *table = itemsTable(*view);
    const auto text = [table](int row, int column) {
        return table->model()->index(row, column).data().toString();
    };
    QCOMPARE(table->model()->rowCount(), 5 + 9 + 5 + 9);
    QCOMPARE(text(0, ItemsPage::Item), QStringLiteral("Питання 4"));
    QCOMPARE(text(0, ItemsPage::Share), QStringLiteral("0 з 3, 0 %"));
    QCOMPARE(text(0, ItemsPage::Wrong), QStringLiteral("B — 2; A — 1"));
    QCOMPARE(text(1, ItemsPage::Item), QStringLiteral("Демпінг"));
    QCOMPARE(text(1, ItemsPage::Wrong),
             QStringLiteral("визначення терміна «Субсидії вітчизняним виробникам» — 2; без відповіді — 1"));
    // The lowest band is the results screen's black, the highest its green.
    QCOMPARE(table->model()->index(0, ItemsPage::Share).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::black));
    const int last = table->model()->rowCount() - 1;
    QCOMPARE(table->model()->index(last, ItemsPage::Share).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(0x00, 0xFF, 0x00));

    QHeaderView *header = table->horizontalHeader();
    const QPoint itemHead(header->sectionViewportPosition(ItemsPage::Exercise) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, itemHead);
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, itemHead);
    QCOMPARE(header->sortIndicatorSection(), int(ItemsPage::Exercise));
    QCOMPARE(text(0, ItemsPage::Item), QStringLiteral("Імпортні квоти")); // in the lesson's order
    QCOMPARE(text(last, ItemsPage::Item), QStringLiteral("Задача 4, відповідь 2"));
}

void JournalItemsTest::thePageFollowsTheFolder()
{
    JournalView *view = openView("10-А");
    QVERIFY(view);
    auto *reload = view->findChild<Timer *>("ReloadTimer");
    QVERIFY(reload);
    put("r9.json", v2Record("Руденко", "10-А", {QStringList(), {}, with(2, {{3, "B"}}), {}}));
    put("r10.json", v2Record("Савчук", "9-В", {QStringList(), {}, kRight[2], {}}));
    const int before = view->table().rowCount();
    QTRY_VERIFY(reload->isEnabled());
    reload->tick();
    QTRY_COMPARE(view->table().rowCount(), before + 2);
    QCOMPARE(control<QComboBox>(view, "ClassFilter")->currentText(), QStringLiteral("10-А"));
    const journal::ItemFigure *q4 = figureOf(view->itemsPage().figures(), 2, 3);
    QVERIFY(q4);
    QCOMPARE(journal::shareText(*q4), QStringLiteral("0 з 4, 0 %"));
    QCOMPARE(wrongOf(*q4), QStringLiteral("B:3|A:1"));

    // Every class: 9-В's two records count too.
    auto *classes = control<QComboBox>(view, "ClassFilter");
    QTest::keyClick(classes, Qt::Key_Up);
    QCOMPARE(classes->currentText(), QStringLiteral("Усі класи"));
    q4 = figureOf(view->itemsPage().figures(), 2, 3);
    QVERIFY(q4);
    QCOMPARE(journal::shareText(*q4), QStringLiteral("1 з 6, 17 %"));
    QCOMPARE(wrongOf(*q4), QStringLiteral("B:3|A:2"));
}

void JournalItemsTest::thePageIsReachedByCtrlTabAndReadRowByRow()
{
    JournalView *view = openView("10-А");
    QVERIFY(view);
    auto *pages = control<QTabWidget>(view, "JournalPages");
    QCOMPARE(pages->tabText(1), QStringLiteral("За завданнями"));
    QVERIFY(QTest::qWaitForWindowActive(view));
    control(view, "JournalTable")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), control(view, "ItemsPage"));
    QVERIFY(itemsTable(*view)->isVisible());
    QVERIFY(pages->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), control(view, "JournalTable"));
    const QModelIndex first = itemsTable(*view)->model()->index(0, ItemsPage::Share);
    QCOMPARE(first.data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Тест, Питання 4: правильно 0 з 3, 0 %; хибні: B — 2; A — 1"));
}

void JournalItemsTest::theCsvAndThePrintHaveTheTablesConventions()
{
    JournalView *view = openView("9-В");
    QVERIFY(view);
    QTemporaryDir out;
    const QString path = out.filePath("items.csv");
    LocaleScope scope(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    QVERIFY(view->itemsPage().exportCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    const QByteArray head = "\xEF\xBB\xBF"
                            "Вправа;Завдання;Правильних;Відповідей;Частка правильних;"
                            "Хибна відповідь 1;Скільки разів 1;Хибна відповідь 2;Скільки разів 2;"
                            "Хибна відповідь 3;Скільки разів 3\r\n";
    QVERIFY(csv.startsWith(head));
    const QList<QByteArray> lines = csv.mid(head.size()).split('\n');
    QCOMPARE(lines.size(), 28 + 1);
    QCOMPARE(lines[0], QByteArray("Відповідність;Імпортні квоти;0;1;0,00;визначення терміна «Демпінг»;1;;;;\r"));
    QCOMPARE(lines[4], QByteArray("Кросворд;1. ВАЛЮТА;0;1;0,00;без відповіді;1;;;;\r"));
    QCOMPARE(lines[18], QByteArray("Задачі;Задача 1, відповідь 1;0;1;0,00;'=1+1;1;;;;\r"));
    QCOMPARE(lines[26], QByteArray("Задачі;Задача 4, відповідь 2;0;1;0,00;без відповіді;1;;;;\r"));
    QCOMPARE(lines[27], QByteArray("Відповідність;Демпінг;1;1;100,00;;;;;;\r"));
    QCOMPARE(lines[28], QByteArray());

    // The print takes answers as text.
    const QString html = journal::itemsHtml(view->itemsPage().figures(), QStringLiteral("9-В"));
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;661&lt;/b&gt; — 1")));
    QVERIFY(!html.contains(QStringLiteral("<b>661")));
}

QTEST_MAIN(JournalItemsTest)
#include "tst_journal_items.moc"

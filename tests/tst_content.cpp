#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "content/CourseText.h"

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <map>

// The course texts read as a teacher and an editor would: each text says what its
// answer needs, in one typography, in words the Ukrainian dictionary knows, and
// fits the control that shows it.

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

struct CourseFile {
    QString name;
    QString text;
};

QList<CourseFile> courseFiles()
{
    QList<CourseFile> files;
    QDirIterator it(QStringLiteral(":/content"), {QStringLiteral("*.txt")}, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({it.fileName(), QString::fromUtf8(file.readAll())});
    }
    return files;
}

// What the pupil reads, with the no-break spaces and the clue list's CR LF as plain ones.
QString readable(QString text)
{
    return text.replace(kNoBreakSpace, QLatin1Char(' ')).remove(QLatin1Char('\r'));
}

QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *box = qobject_cast<QTextEdit *>(w))
        return box->toPlainText();
    QTest::qFail(qPrintable(w->objectName() + " shows no text"), __FILE__, __LINE__);
    return {};
}

// The lines a plain text breaks into at a width, top-aligned as the labels are.
QList<QRectF> wrappedLines(const QString &text, const QFont &font, qreal width, Qt::Alignment align)
{
    QList<QRectF> lines;
    qreal y = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option(align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
            lines.append(line.naturalTextRect());
        }
        layout.endLayout();
    }
    return lines;
}

// Controls of the same screen that lie above w.
QList<QWidget *> controlsAbove(QWidget *w)
{
    QList<QWidget *> above;
    QWidget *screen = w->parentWidget();
    const QObjectList &siblings = screen->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto *other = qobject_cast<QWidget *>(siblings.at(i));
        if (other && other->isVisibleTo(screen) && other->geometry().intersects(w->geometry()))
            above.append(other);
    }
    return above;
}

QString describe(const QRectF &line, const QString &where)
{
    return QStringLiteral("%1: line at %2,%3 %4×%5")
        .arg(where)
        .arg(line.x())
        .arg(line.y())
        .arg(line.width())
        .arg(line.height());
}

} // namespace

class ContentTest : public QObject
{
    Q_OBJECT
private slots:
    void textsTellTheirAnswers_data();
    void textsTellTheirAnswers();
    void typography_data();
    void typography();
    void spelling();
    void labelsShowTheirWholeText_data();
    void labelsShowTheirWholeText();
    void definitionsFitTheTargets();
    void clueListShowsEveryClue();
    void notesShowTheirWholeText_data();
    void notesShowTheirWholeText();
    void paragraphsKeepToOneLine_data();
    void paragraphsKeepToOneLine();
    void iconIsTheFileAsQtReadsIt();
};

void ContentTest::textsTellTheirAnswers_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("line"); // the line of a many-line text, or -1 for the whole text
    QTest::addColumn<QString>("phrase");

    // The matching definitions, each in the label that its row's marking expects.
    // clang-format off
    QTest::addRow("dumping_in_label6") << "Form5" << "Label6" << -1 << "нижчими від їхньої собівартості";
    QTest::addRow("tax_privileges_in_label10") << "Form5" << "Label10" << -1 << "звільнення";
    QTest::addRow("subsidies_in_label8")
        << "Form5" << "Label8" << -1 << "виплати держави підприємствам своєї країни, насамперед експортерам";
    QTest::addRow("quotas_in_label9") << "Form5" << "Label9" << -1 << "Обмеження кількості товарів";
    QTest::addRow("duty_in_label7") << "Form5" << "Label7" << -1 << "Податок, який держава стягує із ввезених";
    // clang-format on

    // The clue of each crossword word, on the line of the word's number.
    const struct {
        const char *word;
        int line;
        const char *phrase;
    } clues[] = {
        {"valiuta", 0, "1.Загальна назва грошових одиниць"},
        {"eksport", 1, "2.Вивезення товарів"},
        {"import", 2, "3.Увезення товарів"},
        {"groshi", 3, "4.Особливий товар, що є загальним еквівалентом"},
        {"demping", 4, "5.Продаж товарів в іншій країні за цінами, нижчими"},
        {"devalvatsiia", 5, "6.Зниження встановленого курсу"},
        {"saldo", 6, "7.Додатна або від'ємна різниця між вартістю експорту та імпорту"},
        {"saldo_not_the_balance_itself", 6, "за якою судять про торговельний баланс"},
        {"infliatsiia", 7, "8.Зростання загального рівня цін"},
        {"torgivlia", 8, "9.Купівля-продаж товарів у сфері товарно-грошових відносин"},
    };
    // clang-format off
    for (const auto &clue : clues)
        QTest::addRow("clue_%s", clue.word) << "Form3" << "Label3" << clue.line << clue.phrase;
    // clang-format on

    // The test: the stem asks for the keyed option alone, and each keyed option says its gist.
    // clang-format off
    QTest::addRow("q1_asks_what_follows_at_once") << "Form2" << "Label2" << 0 << "харчування в нашій країні відбудеться:";
    QTest::addRow("q1_c_dearer_food") << "Form2" << "Label2" << 3 << "C) зростання цін не тільки на імпортні";
    QTest::addRow("q2_d_all_of_these") << "Form2" << "Label7" << 4 << "D) усе перелічене";
    QTest::addRow("q2_c_standards") << "Form2" << "Label7" << 3 << "C) стандарти";
    QTest::addRow("q3_b_lower_demand") << "Form2" << "Label9" << 2 << "B) зниження світового попиту";
    QTest::addRow("q4_d_both_lose")
        << "Form2" << "Label8" << 4 << "D) зменшення виграшу і споживачів, і цих виробників";
    QTest::addRow("q5_says_what_rises") << "Form2" << "Label10" << 0 << "національна валюта дорожчає";
    QTest::addRow("q5_c_others_pay_more") << "Form2" << "Label10" << 3 << "C) іншим країнам доводиться більше платити";
    // clang-format on

    // The problems carry the numbers that their accepted answers come from.
    // clang-format off
    QTest::addRow("problem1_exports") << "Form4" << "Label2" << -1 << "експорт товарів з України становив 14948 млн";
    QTest::addRow("problem1_imports") << "Form4" << "Label2" << -1 << "а імпорт — 14287 млн";
    QTest::addRow("problem2_sum_and_rate")
        << "Form4" << "Label7" << -1 << "2500 доларів. Курс обміну — 8 гривень за 1 долар";
    QTest::addRow("problem2b_dollars_left") << "Form4" << "Label9" << -1 << "210 доларів";
    QTest::addRow("problem2_rate_made_up") << "Form4" << "Label7" << -1 << "(курс умовний)";
    QTest::addRow("problem2b_says_why")
        << "Form4" << "Label9" << -1 << "гривня подешевшала: тепер за 1 долар дають 9 гривень";
    QTest::addRow("problem3_india")
        << "Form4" << "Label10" << -1 << "Індія виробляє 150 одиниць трикотажу або 200 одиниць рису";
    QTest::addRow("problem3_china")
        << "Form4" << "Label10" << -1 << "Китай — 120 одиниць трикотажу або 100 одиниць рису";
    QTest::addRow("problem3_name_alone") << "Form4" << "Label10" << -1 << "У відповіді запишіть лише назву країни.";
    QTest::addRow("problem3_q1_absolute") << "Form4" << "Label11" << -1 << "абсолютну перевагу";
    QTest::addRow("problem3_q2_rice") << "Form4" << "Label12" << -1 << "порівняльну перевагу у виробництві рису";
    QTest::addRow("problem3_q3_knitwear")
        << "Form4" << "Label13" << -1 << "порівняльну перевагу у виробництві трикотажу";
    QTest::addRow("problem4_working_time") << "Form4" << "Label19" << -1 << "витрат робочого часу";
    QTest::addRow("problem4_one_for_one") << "Form4" << "Label29" << -1 << "Італія обміняє 1 одиницю вина на 1 одиницю тканини";
    // clang-format on

    // clang-format off
    QTest::addRow("start_main_term") << "Form1" << "Label8" << -1 << "Міжнародна торгівля — ";
    QTest::addRow("start_monetary_system") << "Form1" << "Label9" << -1 << "Міжнародна валютно-фінансова система — ";
    // clang-format on

    // Each notes box holds its own screen's notes.
    // clang-format off
    QTest::addRow("notes_matching") << "Form5" << "Text1" << -1 << "Субсидії вітчизняним виробникам — ";
    QTest::addRow("notes_crossword") << "Form3" << "Text57" << -1 << "Його сальдо — різниця між ними";
    QTest::addRow("notes_test") << "Form2" << "Text21" << -1 << "Ревальвація — ";
    QTest::addRow("notes_problems") << "Form4" << "Text14" << -1 << "Калькулятор.";
    QTest::addRow("notes_results") << "Form6" << "Text1" << 0 << "Конспект уроку";
    // clang-format on
}

void ContentTest::textsTellTheirAnswers()
{
    QFETCH(QString, screen);
    QFETCH(QString, controlName);
    QFETCH(int, line);
    QFETCH(QString, phrase);
    Run run;
    QWidget *w = control(&screenNamed(run.screens(), screen), controlName);
    QVERIFY(w);
    QString text = readable(shownText(w));
    if (line >= 0)
        text = text.split(QLatin1Char('\n')).value(line);
    QVERIFY2(text.contains(phrase), qPrintable(text));
}

void ContentTest::typography_data()
{
    QTest::addColumn<QString>("pattern"); // what must not occur in any course text

    // A hyphen joins the parts of a word, or a number to a word ("64-розрядна"); the one
    // exception is the calculator's key, quoted as typed.
    // clang-format off
    QTest::addRow("hyphen_as_dash_or_minus") << R"((?<![\p{L}\d])-(?!»)|(?<!«)-(?!\p{L}))";
    QTest::addRow("spaced_en_dash") << R"(\s–|–\s)";
    // clang-format on
    // A dash between parts of a sentence keeps to the word before it, so no line starts with it;
    // at the start of a line it marks an item of a list.
    // clang-format off
    QTest::addRow("dash_not_after_no_break_space") << R"((?<![\n\x{A0}])—|—(?! ))";
    QTest::addRow("other_apostrophe") << R"([’ʼ‘`])";
    QTest::addRow("apostrophe_outside_a_word") << R"((?<!\w)'|'(?!\w))";
    QTest::addRow("straight_double_quote") << R"(")";
    QTest::addRow("mln_with_full_stop") << R"(млн\.)";
    QTest::addRow("number_apart_from_its_word") << R"(\d[ \t]\p{L})";
    QTest::addRow("double_space") << R"(  )";
    QTest::addRow("space_at_line_end") << R"([ \t\x{A0}]\n)";
    QTest::addRow("space_before_punctuation") << R"([ \x{A0}][,.;!?])";
    QTest::addRow("three_full_stops") << R"(\.\.\.)";
    QTest::addRow("latin_inside_a_cyrillic_word")
        << R"((?=\w*[A-Za-z])(?=\w*[\x{0400}-\x{04FF}])\b\w+)";
    // clang-format on
}

void ContentTest::typography()
{
    QFETCH(QString, pattern);
    const QRegularExpression fault(pattern, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY2(fault.isValid(), qPrintable(fault.errorString()));
    const QList<CourseFile> files = courseFiles();
    QVERIFY(!files.isEmpty());
    QStringList found;
    for (const CourseFile &file : files) {
        for (auto it = fault.globalMatch(file.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype from = qMax<qsizetype>(0, m.capturedStart() - 20);
            found << QStringLiteral("%1: …%2…").arg(file.name, file.text.mid(from, m.capturedLength() + 40));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void ContentTest::spelling()
{
#ifdef Q_OS_WIN
    QSKIP("the spelling is checked with hunspell and its Ukrainian dictionary, which run on Linux only");
#endif
    // Words the dictionary lacks, each with the reason it stays.
    const std::map<QString, const char *> allowed{
        {QStringLiteral("дол"), "the abbreviation of долар in the unit \"млн дол. США\""},
        {QStringLiteral("-"), "the calculator's subtraction key, quoted as it is typed"},
        {QStringLiteral("-розрядна"), "the word of \"64-розрядна\", which the dictionary cannot join to a number"},
    };
    auto unknownWords = [](const QString &text) {
        QProcess hunspell;
        hunspell.start(QStringLiteral("hunspell"), {"-d", "uk_UA", "-i", "UTF-8", "-l"});
        if (!hunspell.waitForStarted())
            return QStringList{QStringLiteral("(hunspell does not start: install hunspell and hunspell-uk)")};
        hunspell.write(text.toUtf8());
        hunspell.closeWriteChannel();
        hunspell.waitForFinished();
        const QString errors = QString::fromUtf8(hunspell.readAllStandardError());
        if (hunspell.exitCode() != 0 || !errors.isEmpty())
            return QStringList{QStringLiteral("(hunspell fails: %1)").arg(errors.trimmed())};
        return QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };

    // The checker itself must catch a misspelt word, such as the one of the calculator's fixed hint.
    QCOMPARE(unknownWords(QStringLiteral("знак матматичних дій")), QStringList{QStringLiteral("матматичних")});

    QString all;
    for (const CourseFile &file : courseFiles())
        all += file.text + QLatin1Char('\n');
    QStringList unknown;
    for (const QString &word : unknownWords(all))
        if (!allowed.count(word) && !unknown.contains(word))
            unknown << word;
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1String(", "))));
}

void ContentTest::labelsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    // clang-format off
    for (const char *label : {"Label8", "Label9", "Label6"})
        QTest::addRow("start_%s", label) << "Form1" << label;
    for (const char *label : {"Label6", "Label7", "Label8", "Label9", "Label10"})
        QTest::addRow("matching_%s", label) << "Form5" << label;
    // clang-format on
    for (const char *label : {"Label2", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
                              "Label19", "Label29"})
        // clang-format off
        QTest::addRow("problems_%s", label) << "Form4" << label;
    for (const char *label : {"Label2", "Label7", "Label9", "Label8", "Label10"})
        QTest::addRow("test_%s", label) << "Form2" << label;
    // clang-format on
}

// Every line inside the label and clear of the answer boxes and other controls laid over it.
void ContentTest::labelsShowTheirWholeText()
{
    QFETCH(QString, screen);
    QFETCH(QString, label);
    Run run;
    auto *shownLabel = control<QLabel>(&screenNamed(run.screens(), screen), label);
    QVERIFY(shownLabel);
    const QRect inside = shownLabel->contentsRect();
    const QList<QRectF> lines = wrappedLines(shownLabel->text(), shownLabel->font(), inside.width(),
                                             shownLabel->alignment());
    const QList<QWidget *> covers = controlsAbove(shownLabel);
    for (const QRectF &line : lines) {
        const QRectF placed = line.translated(inside.topLeft());
        QVERIFY2(placed.bottom() <= inside.bottom() + 1.5, qPrintable(describe(placed, QStringLiteral("below"))));
        const QRectF onScreen = placed.translated(shownLabel->pos());
        for (QWidget *cover : covers)
            QVERIFY2(!onScreen.intersects(cover->geometry()),
                     qPrintable(describe(onScreen, QStringLiteral("under ") + cover->objectName())));
    }
}

void ContentTest::definitionsFitTheTargets()
{
    Run run;
    DesignScreen &form = screenNamed(run.screens(), QStringLiteral("Form5"));
    auto *target = control<QLabel>(&form, QStringLiteral("Label13"));
    QVERIFY(target);
    for (const char *name : {"Label6", "Label7", "Label8", "Label9", "Label10"}) {
        const QString text = control<QLabel>(&form, name)->text();
        const QList<QRectF> lines = wrappedLines(text, target->font(), target->contentsRect().width(),
                                                 target->alignment());
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().bottom() <= target->contentsRect().height() + 1.5, name);
    }
}

// The clue list breaks its nine clues as the label draws them, line spacing
// and all, and its last clue still ends inside the label.
void ContentTest::clueListShowsEveryClue()
{
    Run run;
    auto *clues = control<QLabel>(&screenNamed(run.screens(), QStringLiteral("Form3")), QStringLiteral("Label3"));
    QVERIFY(clues);
    const QRect inside = clues->contentsRect();
    const QString shown = clues->text().trimmed();
    QVERIFY(shown.endsWith(readable(course::lines(QStringLiteral("crossword-clues")).last())));
    const QRect needed = QFontMetrics(clues->font())
                             .boundingRect(QRect(0, 0, inside.width(), 100000), Qt::AlignLeft | Qt::TextWordWrap,
                                           shown);
    QVERIFY2(needed.height() <= inside.height(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(needed.height()).arg(inside.height())));
}

void ContentTest::notesShowTheirWholeText_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("menuButton"); // the start screen's way there, or "" for the start screen
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("box");
    // clang-format off
    for (const lessonmap::Exercise &e : lessonmap::kExercises)
        QTest::addRow("%s", e.tag) << e.screen << e.menuButton << e.notesOpen << e.notesClose << e.notesBox;
    // clang-format on
    using lessonmap::Menu, lessonmap::Results;
    // clang-format off
    QTest::addRow("results") << Results::screen << Menu::results << Results::notesOpen << Results::notesClose
                             << Results::notesBox;
    QTest::addRow("about") << Menu::screen << "" << Menu::about << Menu::aboutClose << Menu::aboutBox;
    // clang-format on
}

// A box without a scroll bar shows its whole text at once; scrolled to its end, no box
// hides its last lines under the button that closes it.
void ContentTest::notesShowTheirWholeText()
{
    QFETCH(QString, screen);
    QFETCH(QString, menuButton);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, box);
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    lessonmap::chooseMode(run, lessonmap::Mode::Learning);
    if (!menuButton.isEmpty())
        click(control<QPushButton>(&menu, menuButton));
    DesignScreen &form = screenNamed(run.screens(), screen);
    QCOMPARE(run.front(), &form);
    click(control<QPushButton>(&form, open));
    auto *notes = control<QTextEdit>(&form, box);
    auto *closeButton = control<QPushButton>(&form, close);
    QVERIFY(notes && closeButton);
    QTRY_VERIFY(notes->isVisible() && closeButton->isVisible());

    QWidget *viewport = notes->viewport();
    QTextDocument *document = notes->document();
    QCOMPARE(document->textWidth(), qreal(viewport->width()));
    // How far the text moves up when the pupil scrolls to its end.
    const qreal endOffset = qMax<qreal>(0, document->size().height() - viewport->height());
    if (notes->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        QVERIFY2(endOffset == 0, qPrintable(QStringLiteral("%1 px too many").arg(endOffset)));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QPointF blockTop = document->documentLayout()->blockBoundingRect(block).topLeft();
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF inViewport = layout->lineAt(i).naturalTextRect().translated(blockTop
                                                                                     - QPointF(0, endOffset));
            if (inViewport.bottom() <= 0 || layout->lineAt(i).textLength() == 0)
                continue;
            QVERIFY2(inViewport.bottom() <= viewport->height() + 0.5,
                     qPrintable(describe(inViewport, QStringLiteral("below the box"))));
            const QRectF onScreen = inViewport.translated(viewport->mapTo(&form, QPoint(0, 0)));
            QVERIFY2(!onScreen.intersects(closeButton->geometry()),
                     qPrintable(describe(onScreen, QStringLiteral("under ") + close)));
        }
    }
}

void ContentTest::paragraphsKeepToOneLine_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("open"); // the button that shows the control, or ""
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("start"); // how the paragraph begins
    // clang-format off
    QTest::addRow("about_requirements") << "Form1" << "Command9" << "Text1" << "Системні вимоги:";
    for (const char *option : {"A)", "B)", "C)", "D)"})
        QTest::addRow("test_q3_option_%c", option[0]) << "Form2" << "" << "Label9" << option;
    // clang-format on
}

// Lines that read badly when broken: the about panel's requirements, and options
// that would stand on two lines beside one answer cell.
void ContentTest::paragraphsKeepToOneLine()
{
    QFETCH(QString, screen);
    QFETCH(QString, open);
    QFETCH(QString, controlName);
    QFETCH(QString, start);
    Run run;
    DesignScreen &form = screenNamed(run.screens(), screen);
    if (!open.isEmpty())
        click(control<QPushButton>(&form, open));
    QWidget *w = control(&form, controlName);
    QVERIFY(w);
    int lineCount = 0;
    if (auto *box = qobject_cast<QTextEdit *>(w)) {
        QTRY_VERIFY(box->isVisible());
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            if (block.text().startsWith(start))
                lineCount = block.layout()->lineCount();
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        for (const QString &paragraph : label->text().split(QLatin1Char('\n')))
            if (paragraph.startsWith(start))
                lineCount = int(
                    wrappedLines(paragraph, label->font(), label->contentsRect().width(), label->alignment())
                        .size());
    }
    QCOMPARE(lineCount, 1);
}

// The program reads its icon's rows itself; Qt's image reader is the yardstick.
void ContentTest::iconIsTheFileAsQtReadsIt()
{
    const QImage read(QStringLiteral(":/content/icon.xpm"));
    QCOMPARE(read.size(), QSize(32, 32));
    const QIcon icon = course::programIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{read.size()});
    QCOMPARE(icon.pixmap(read.size()).toImage().convertToFormat(QImage::Format_ARGB32),
             read.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(ContentTest)
#include "tst_content.moc"

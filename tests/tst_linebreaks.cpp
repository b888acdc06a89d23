#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "exercises/test/QuestionLabel.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>

// At every window size a classroom has, every text of every screen breaks at
// the same words as in the 1024×768 design, and none is cut by its box: the
// labels, the buttons' captions, the questions, the notes, the text boxes and
// the list. The lines are laid out here as Qt's own drawing lays them out, from
// each control's font, box and text as the screen left them.
namespace {

// Where each line of a text begins, and whether the text overflows its box.
struct Lines {
    QList<int> starts;
    qreal overflow = 0; // how far, in pixels, ink reaches past the box at most
    QString clipped;    // where, when it does
    void cut(qreal by, const QString &where)
    {
        if (by > overflow) {
            overflow = by;
            clipped = where;
        }
    }
};

// As QPainter::drawText lays out plain text in `area`, aligned left or centred:
// lines on whole pixels a leading apart. Text is cut where its ink, not its line
// box, reaches past the area: the design's large titles stand in boxes lower
// than their lines, and its clue list ends in empty lines.
Lines drawnIn(const QFont &font, const QString &text, QSizeF area, bool wrap, bool centred)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QTextLayout layout(shown, font);
    const QFontMetricsF metrics(font);
    qreal height = -metrics.leading();
    Lines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? area.width() : qreal(0x01000000));
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height));
        lines.starts.append(line.textStart());
        const QString words = shown.mid(line.textStart(), line.textLength()).trimmed();
        if (!words.isEmpty()) {
            const QRectF ink = metrics.tightBoundingRect(words);
            const qreal left = centred ? (area.width() - line.naturalTextWidth()) / 2 : 0;
            const qreal bottom = height + line.ascent() + ink.bottom();
            const QString where = QStringLiteral("line %1 inked %2 to %3 across, to %4 down, in %5x%6")
                                      .arg(line.lineNumber())
                                      .arg(left + ink.left())
                                      .arg(left + ink.right())
                                      .arg(bottom)
                                      .arg(area.width())
                                      .arg(area.height());
            lines.cut(std::max({bottom - area.height(), -(left + ink.left()), left + ink.right() - area.width()}),
                      where);
        }
        height += line.height();
    }
    layout.endLayout();
    return lines;
}

// A question breaks each of its paragraphs before the answer cells.
Lines questionLines(const QuestionLabel &question)
{
    Lines lines;
    int start = 0;
    for (const QString &paragraph : question.text().split(QLatin1Char('\n'))) {
        const Lines part = drawnIn(question.font(), paragraph, QSizeF(question.textWidth(), 1e6), true, false);
        for (int lineStart : part.starts)
            lines.starts.append(start + lineStart);
        start += int(paragraph.size()) + 1;
    }
    for (const QuestionLabel::Line &line : question.lines()) {
        lines.cut(std::max(line.rect.bottom() - question.height(), line.rect.right() - question.width()),
                  QStringLiteral("a line at %1,%2 %3x%4 in %5x%6")
                      .arg(line.rect.x())
                      .arg(line.rect.y())
                      .arg(line.rect.width())
                      .arg(line.rect.height())
                      .arg(question.width())
                      .arg(question.height()));
    }
    return lines;
}

Lines labelLines(const QLabel &label)
{
    if (const auto *question = qobject_cast<const QuestionLabel *>(&label))
        return questionLines(*question);
    return drawnIn(label.font(), label.text(), label.contentsRect().size(), label.wordWrap(),
                   label.alignment() & Qt::AlignHCenter);
}

Lines captionLines(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return drawnIn(button.font(), button.text(), area.size(), true, true);
}

// As the memo lays out its document in its viewport.
Lines memoLines(const QTextEdit &memo)
{
    const bool scrolls = memo.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int frame = memo.frameWidth();
    const int bar = scrolls ? memo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &memo) : 0;
    const QSizeF viewport(memo.width() - 2 * frame - bar, memo.height() - 2 * frame);
    QTextDocument document;
    document.setDefaultFont(memo.font());
    document.setDocumentMargin(memo.document()->documentMargin());
    document.setPlainText(memo.toPlainText());
    document.setTextWidth(viewport.width());
    Lines lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.starts.append(block.position() + layout->lineAt(i).textStart());
    }
    if (!scrolls)
        lines.cut(document.size().height() - viewport.height(),
                  QStringLiteral("%1 px high in %2").arg(document.size().height()).arg(viewport.height()));
    return lines;
}

// One line in a box with Qt's own margin of 2 pixels at each side.
Lines boxLines(const QLineEdit &box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect area = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const qreal width = QFontMetricsF(box.font()).horizontalAdvance(box.text());
    Lines lines;
    lines.starts = {0};
    lines.cut(width - (area.width() - 4), QStringLiteral("%1 px wide in %2").arg(width).arg(area.width() - 4));
    return lines;
}

Lines listLines(const QListWidget &list)
{
    Lines lines;
    const QFontMetricsF metrics(list.font());
    const int width = list.width() - 2 * list.frameWidth();
    for (int i = 0; i < list.count(); ++i) {
        lines.starts.append(i);
        const qreal item = metrics.horizontalAdvance(list.item(i)->text());
        lines.cut(item - width, QStringLiteral("item %1 %2 px wide in %3").arg(i).arg(item).arg(width));
    }
    return lines;
}

enum class Stage { Made, Marked };

// Every text of every screen, by screen and control: as the screens are made,
// or once every exercise's "Готово" and the results' "Результат" have written
// their lines.
QMap<QString, Lines> everyTextAt(QSize window, Stage stage)
{
    Run run;
    QMap<QString, Lines> texts;
    const QList<DesignScreen *> screens = everyScreenAt(run, window);
    if (stage == Stage::Marked) {
        for (const lessonmap::Exercise &e : lessonmap::kExercises)
            lessonmap::pressDone(&screenNamed(run.screens(), QString::fromLatin1(e.screen)), e);
        click(control(&screenNamed(run.screens(), QString::fromLatin1(lessonmap::Results::screen)),
                      QString::fromLatin1(lessonmap::Results::result)));
        QCoreApplication::processEvents();
    }
    for (DesignScreen *screen : screens) {
        for (QWidget *w : screen->findChildren<QWidget *>()) {
            const QString key = screen->objectName() + QLatin1Char('/') + w->objectName();
            if (w->objectName().isEmpty())
                continue;
            if (const auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
                texts.insert(key, labelLines(*label));
            else if (const auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
                texts.insert(key, captionLines(*button));
            else if (const auto *memo = qobject_cast<QTextEdit *>(w); memo && !memo->toPlainText().isEmpty())
                texts.insert(key, memoLines(*memo));
            else if (const auto *box = qobject_cast<QLineEdit *>(w); box && !box->text().isEmpty())
                texts.insert(key, boxLines(*box));
            else if (const auto *list = qobject_cast<QListWidget *>(w); list && list->count() > 0)
                texts.insert(key, listLines(*list));
        }
    }
    return texts;
}

QString startsOf(const Lines &lines)
{
    QStringList starts;
    for (int start : lines.starts)
        starts.append(QString::number(start));
    return starts.join(QLatin1Char(' '));
}

} // namespace

class LineBreaksTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextBreaksAsDesigned_data();
    void everyTextBreaksAsDesigned();

private:
    QMap<QString, Lines> design_;
    QMap<QString, Lines> markedDesign_;
};

void LineBreaksTest::initTestCase()
{
    design_ = everyTextAt(QSize(1024, 768), Stage::Made);
    markedDesign_ = everyTextAt(QSize(1024, 768), Stage::Marked);
    QVERIFY(markedDesign_.size() > design_.size());
    QVERIFY(design_.size() > 100);
    // The design cuts the descenders of its two title words; nothing else.
    for (const QMap<QString, Lines> *texts : {&design_, &markedDesign_}) {
        QStringList clipped;
        for (auto it = texts->cbegin(); it != texts->cend(); ++it) {
            if (it->overflow > 0)
                clipped.append(it.key());
        }
        QCOMPARE(clipped, QStringList({QStringLiteral("Form1/Label3"), QStringLiteral("Form1/Label5")}));
    }
}

void LineBreaksTest::everyTextBreaksAsDesigned_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("marked");
    for (const bool marked : {false, true})
        for (const QSize size :
             {QSize(1280, 720), QSize(1280, 1024), QSize(1366, 768), QSize(1440, 900), QSize(1600, 900),
              QSize(1680, 1050), QSize(1920, 1080), QSize(1920, 1200), QSize(2560, 1440), QSize(3840, 2160)})
            // clang-format off
        QTest::addRow("%dx%d%s", size.width(), size.height(), marked ? "_marked" : "") << size << marked;
    // clang-format on
}

void LineBreaksTest::everyTextBreaksAsDesigned()
{
    QFETCH(QSize, window);
    QFETCH(bool, marked);
    const QMap<QString, Lines> texts = everyTextAt(window, marked ? Stage::Marked : Stage::Made);
    const QMap<QString, Lines> &designed = marked ? markedDesign_ : design_;
    QCOMPARE(texts.keys(), designed.keys());
    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const Lines &design = designed.value(it.key());
        if (it->starts != design.starts) {
            const QString fault = QStringLiteral("%1 breaks at %2, designed at %3")
                                      .arg(it.key(), startsOf(*it), startsOf(design));
            faults.append(fault);
        }
        // Cut no further than the design cuts it, at the window's scale.
        const double scale = DesignScreen::scaleFor(window);
        if (it->overflow > std::max<qreal>(0, design.overflow * scale + 1))
            faults.append(QStringLiteral("%1 is clipped: %2").arg(it.key(), it->clipped));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LineBreaksTest)
#include "tst_linebreaks.moc"

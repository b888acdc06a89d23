#include "support/ScreenTest.h"
#include "support/WindowPixels.h"

#include "exercises/test/QuestionLabel.h"
#include "ui/DesignButton.h"
#include "ui/DesignLabel.h"
#include "ui/ScreenStack.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// A label that keeps its laid-out lines draws exactly what a plain QLabel draws
// with the same text, font, colours and size: every label of every screen, at
// the design size and scaled, and on again after its text and size change.
class DesignLabelTest : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsAPlainLabel_data();
    void drawsAsAPlainLabel();
    void everyScreensLabelsDrawAsPlainLabels_data();
    void everyScreensLabelsDrawAsPlainLabels();
    void questionDrawnAnewAfterAChange();
    void everyScreensButtonsDrawTheirCaptionsAsTheStyleDoes_data();
    void everyScreensButtonsDrawTheirCaptionsAsTheStyleDoes();
    void everyTextIsDrawnAtEverySize_data();
    void everyTextIsDrawnAtEverySize();
};

namespace {
// A plain label standing as `label` stands, drawn beside it.
QImage drawnPlainly(const QLabel &label)
{
    QLabel plain;
    plain.setTextFormat(label.textFormat());
    plain.setWordWrap(label.wordWrap());
    plain.setAlignment(label.alignment());
    plain.setFont(label.font());
    plain.setPalette(label.palette());
    plain.setForegroundRole(label.foregroundRole());
    plain.setBackgroundRole(label.backgroundRole());
    plain.setAutoFillBackground(label.autoFillBackground());
    plain.setEnabled(label.isEnabled());
    plain.setText(label.text());
    plain.resize(label.size());
    return drawn(plain);
}

// A design button whose caption the style draws on every paint.
class StyleDrawnButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                             isEnabled(), caption, QPalette::ButtonText);
    }
};

QImage drawnByTheStyle(const QPushButton &button)
{
    StyleDrawnButton plain(button.text());
    plain.setAutoDefault(button.autoDefault());
    plain.setFont(button.font());
    plain.setPalette(button.palette());
    plain.setEnabled(button.isEnabled());
    plain.resize(button.size());
    return drawn(plain);
}

} // namespace

void DesignLabelTest::drawsAsAPlainLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QSize>("size");
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    const QString wrapped = QStringLiteral("Кнопку \"Готово\" нажимай після виконання завдання.");
    // clang-format off
    QTest::addRow("one line") << QStringLiteral("Тест") << 16 << left << true << QSize(200, 40);
    QTest::addRow("wrapped, centred") << wrapped << 21 << centred << true << QSize(180, 200);
    QTest::addRow("wrapped, large") << wrapped << 60 << left << true << QSize(900, 400);
    QTest::addRow("cut off below") << wrapped << 21 << centred << true << QSize(180, 30);
    QTest::addRow("too wide, unwrapped") << wrapped << 21 << centred << false << QSize(120, 40);
    QTest::addRow("line breaks") << QStringLiteral("Задача 1\nЗадача 2\r\n") << 18 << left << true << QSize(200, 120);
    QTest::addRow("centred both ways") << wrapped << 19 << int(Qt::AlignCenter) << true << QSize(250, 170);
    QTest::addRow("odd width, centred") << QStringLiteral("1") << 23 << centred << true << QSize(21, 31);
    // clang-format on
}

void DesignLabelTest::drawsAsAPlainLabel()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(int, align);
    QFETCH(bool, wrap);
    QFETCH(QSize, size);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    DesignLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(wrap);
    label.setAlignment(Qt::Alignment(align));
    label.setFont(font);
    label.setText(text);
    label.resize(size);
    QCOMPARE(drawn(label), drawnPlainly(label));
    // Drawn again from the kept lines, and after each change that lays them out anew.
    QCOMPARE(drawn(label), drawnPlainly(label));
    label.setText(text + QStringLiteral(" ще"));
    QCOMPARE(drawn(label), drawnPlainly(label));
    label.resize(size + QSize(37, 0));
    QCOMPARE(drawn(label), drawnPlainly(label));
    font.setPixelSize(pixelSize + 5);
    label.setFont(font);
    QCOMPARE(drawn(label), drawnPlainly(label));
}

void DesignLabelTest::everyScreensLabelsDrawAsPlainLabels_data()
{
    QTest::addColumn<QSize>("window");
    // clang-format off
    QTest::addRow("design size") << QSize(1024, 768);
    QTest::addRow("4K") << QSize(3840, 2160);
    QTest::addRow("1280x1024") << QSize(1280, 1024);
    // clang-format on
}

void DesignLabelTest::everyScreensLabelsDrawAsPlainLabels()
{
    QFETCH(QSize, window);
    Run run;
    int compared = 0;
    for (DesignScreen *each : everyScreenAt(run, window)) {
        DesignScreen &screen = *each;
        const QString name = screen.objectName();
        for (DesignLabel *label : screen.findChildren<DesignLabel *>()) {
            if (label->text().isEmpty() || label->size().isEmpty())
                continue;
            QVERIFY2(drawn(*label) == drawnPlainly(*label),
                     qPrintable(QStringLiteral("%1 %2").arg(name, label->objectName())));
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

// The test's question label keeps its lines too: after a change of text, size
// or font it draws what a label made afresh with them draws.
void DesignLabelTest::questionDrawnAnewAfterAChange()
{
    DesignScreen screen;
    const QuestionLabel::Cells cells{4000, {600, 1000, 1400, 1800}, 300};
    const QString first = QStringLiteral("Що таке попит?\nА\nБ\nВ\nГ");
    const QString second = QStringLiteral("Що таке пропозиція на ринку товарів?\nодин\nдва\nтри\nчотири");
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    const auto fresh = [&](const QString &text, QSize size, const QFont &f) {
        QuestionLabel label("Label2", &screen, cells);
        label.setFont(f);
        label.setText(text);
        label.resize(size);
        return drawn(label);
    };
    QuestionLabel label("Label1", &screen, cells);
    label.setFont(font);
    label.setText(first);
    label.resize(300, 150);
    QCOMPARE(drawn(label), fresh(first, {300, 150}, font));
    label.setText(second);
    QCOMPARE(drawn(label), fresh(second, {300, 150}, font));
    label.resize(260, 150);
    QCOMPARE(drawn(label), fresh(second, {260, 150}, font));
    font.setPixelSize(13);
    label.setFont(font);
    QCOMPARE(drawn(label), fresh(second, {260, 150}, font));
}

void DesignLabelTest::everyScreensButtonsDrawTheirCaptionsAsTheStyleDoes_data()
{
    everyScreensLabelsDrawAsPlainLabels_data();
}

// Buttons keep their captions' lines too, and look as when the style drew them.
void DesignLabelTest::everyScreensButtonsDrawTheirCaptionsAsTheStyleDoes()
{
    QFETCH(QSize, window);
    Run run;
    int compared = 0;
    for (DesignScreen *each : everyScreenAt(run, window)) {
        DesignScreen &screen = *each;
        const QString name = screen.objectName();
        for (DesignButton *button : screen.findChildren<DesignButton *>()) {
            if (button->text().isEmpty() || button->size().isEmpty() || button->hasFocus())
                continue;
            const QString where = QStringLiteral("%1 %2").arg(name, button->objectName());
            QVERIFY2(drawn(*button) == drawnByTheStyle(*button), qPrintable(where));
            // Drawn again from the kept lines after the caption changes.
            const QString caption = button->text();
            button->setText(caption + QStringLiteral(" і ще"));
            QVERIFY2(drawn(*button) == drawnByTheStyle(*button), qPrintable(where));
            button->setText(caption);
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

void DesignLabelTest::everyTextIsDrawnAtEverySize_data()
{
    QTest::addColumn<QSize>("window");
    // clang-format off
    QTest::addRow("design size") << QSize(1024, 768);
    QTest::addRow("1920x1080") << QSize(1920, 1080);
    QTest::addRow("2560x1440") << QSize(2560, 1440);
    QTest::addRow("4K") << QSize(3840, 2160);
    // clang-format on
}

// Every label, question and button caption of every screen shows its text, in
// fonts of every size the design scales to: on a large screen some are drawn
// from glyphs of 60 to 270 pixels, which Qt draws another way than small ones.
void DesignLabelTest::everyTextIsDrawnAtEverySize()
{
    QFETCH(QSize, window);
    Run run;
    int compared = 0;
    for (DesignScreen *each : everyScreenAt(run, window)) {
        DesignScreen &screen = *each;
        const QString name = screen.objectName();
        for (QWidget *w : screen.findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QPushButton *>(w);
            const QString text = label ? label->text() : button ? button->text() : QString();
            if (text.trimmed().isEmpty() || w->size().isEmpty() || !w->isVisibleTo(&screen))
                continue;
            // On a ground of no colour of the design's (dark green text lies on the dark green of drawn()).
            const auto onMagenta = [w] {
                QImage image(w->size(), QImage::Format_RGB32);
                image.fill(QColor(255, 0, 255));
                QPainter painter(&image);
                w->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
                return image;
            };
            const QImage shown = onMagenta();
            label ? label->setText(QString()) : button->setText(QString());
            const QImage blank = onMagenta();
            label ? label->setText(text) : button->setText(text);
            QVERIFY2(shown != blank,
                     qPrintable(QStringLiteral("%1 %2 at %3 px: \"%4\"")
                                    .arg(name, w->objectName())
                                    .arg(w->font().pixelSize())
                                    .arg(text.left(30))));
            ++compared;
        }
    }
    QVERIFY(compared > 50);
}

QTEST_MAIN(DesignLabelTest)
#include "tst_designlabel.moc"

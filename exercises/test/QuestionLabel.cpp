#include "exercises/test/QuestionLabel.h"

#include "ui/DesignScreen.h"
#include "ui/MadeAhead.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

// QTextLayout can be neither copied nor moved, so it is held by pointer; that lets the vector grow
// and be returned.
struct QuestionLabel::Paragraph {
    std::unique_ptr<QTextLayout> layout;
};

namespace {
using Paragraph = QuestionLabel::Paragraph;

// A little room at the left edge and before the answer cells.
constexpr int kPaddingTwips = 30;
constexpr int kGapTwips = 60;

// The question flows from the top and each option starts at its own top.
// The lines of a paragraph follow at the font's line spacing, or closer where
// that would run into the next option or out of the label.
std::vector<Paragraph> layOut(const QString &text, const QFont &font, double width, double height,
                              const std::array<double, 4> &optionTops)
{
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    std::vector<Paragraph> paragraphs;
    for (const QString &t : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(t, font);
        layout->setTextOption(wrapping);
        layout->beginLayout();
        // Each line needs its width before the next is created, because the width decides where
        // the next line's text begins. An invalid line means the text is used up.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(width);
        layout->endLayout();
        paragraphs.push_back({std::move(layout)});
    }

    const QFontMetricsF metrics(font);
    const int count = int(paragraphs.size());
    // Six paragraphs give 2, so paragraphs 2 to 5 take the four tops. With fewer than four the
    // result is negative, and the last paragraph still goes with the last cell.
    const int firstOption = count - int(optionTops.size());
    // Returns -1 for a paragraph without a top of its own; real tops are never negative, since
    // layOutCaption raises them to zero at least.
    auto optionTop = [&](int i) {
        return i >= 0 && i >= firstOption && i < count ? optionTops[i - firstOption] : -1.0;
    };
    double y = 0.0;
    for (int i = 0; i < count; ++i) {
        QTextLayout &layout = *paragraphs[i].layout;
        const int lines = layout.lineCount();
        const double top = optionTop(i) >= 0.0 ? optionTop(i) : y;
        double pitch = metrics.lineSpacing();
        // The lines share the space up to the next option. With a top of 40, the next option at 70
        // and two lines, the pitch is at most 15, even if the font asks for 18.
        if (optionTop(i + 1) >= 0.0 && lines > 0)
            pitch = std::min(pitch, (optionTop(i + 1) - top) / lines);
        else if (i + 1 == count && lines > 1)
            pitch = std::min(pitch, (height - metrics.height() - top) / (lines - 1));
        for (int l = 0; l < lines; ++l)
            layout.lineAt(l).setPosition(QPointF(0.0, top + l * pitch));
        // Where the next paragraph starts if it has no top of its own.
        y = top + lines * pitch;
    }
    return paragraphs;
}

// What a caption's lines depend on.
struct CaptionKey {
    QString text;
    QFont font;
    QSize size;
    double scale;
    // Cell positions belong in the key because the table serves several labels, and equal texts
    // beside different cells break and stand differently.
    int cellsLeft;
    std::array<int, 4> cellTops;
    int cellHeight;
    bool operator==(const CaptionKey &o) const
    {
        return text == o.text && font == o.font && size == o.size && scale == o.scale && cellsLeft == o.cellsLeft
            && cellTops == o.cellTops && cellHeight == o.cellHeight;
    }
};
size_t qHash(const CaptionKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.size.width(), k.size.height(), k.scale, k.cellsLeft, k.cellTops[0],
                      k.cellTops[1], k.cellTops[2], k.cellTops[3], k.cellHeight);
}
// Captions laid out ahead by the warm-up, for the labels that will draw them.
QHash<CaptionKey, std::shared_ptr<const std::vector<Paragraph>>> &laidOutAhead()
{
    return MadeAhead::table<CaptionKey, std::shared_ptr<const std::vector<Paragraph>>>();
}
} // namespace

QuestionLabel::QuestionLabel(const char *name, DesignScreen *screen, const Cells &cells)
    : QLabel(screen), screen_(screen), cells_(cells)
{
    setObjectName(QString::fromLatin1(name));
    // The caption is laid out exactly as text() returns it, so characters that look like markup
    // must stay plain text.
    setTextFormat(Qt::PlainText);
}

QuestionLabel::~QuestionLabel() = default;

// For a label whose cells begin at 5520 twips, the text gets 5520 - 30 - 60 = 5430 twips,
// converted to pixels at the screen's current scale.
double QuestionLabel::textWidth() const
{
    const double k = screen_->scale() / kTwipsPerPixel;
    return (cells_.left - kPaddingTwips - kGapTwips) * k;
}

// Lays the caption out afresh instead of reading the painted copy, so it is right even before the
// first paint. Each rectangle has the font's full height, so rectangles of lines drawn closer
// together can overlap.
QList<QuestionLabel::Line> QuestionLabel::lines() const
{
    const double left = kPaddingTwips * screen_->scale() / kTwipsPerPixel;
    const double lineHeight = QFontMetricsF(font()).height();
    const std::vector<Paragraph> paragraphs = layOutCaption();
    QList<Line> result;
    for (int i = 0; i < int(paragraphs.size()); ++i) {
        const QTextLayout &layout = *paragraphs[i].layout;
        for (int l = 0; l < layout.lineCount(); ++l) {
            const QTextLine line = layout.lineAt(l);
            result.append({i, QRectF(left + line.x(), line.y(), line.naturalTextWidth(), lineHeight)});
        }
    }
    return result;
}

std::vector<QuestionLabel::Paragraph> QuestionLabel::layOutCaption() const
{
    // Each option's first line sits in the middle of its cell, but inside the label.
    const double k = screen_->scale() / kTwipsPerPixel;
    const double lineHeight = QFontMetricsF(font()).height();
    std::array<double, 4> tops{};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        // A cell top of 720 and height of 285 put the middle at 862.5 twips; half a line above
        // that, in pixels, is where the line starts.
        const double centred = (cells_.tops[i] + cells_.height / 2.0) * k - lineHeight / 2.0;
        // The outer limit of zero wins when the label is lower than one line, and keeps layOut
        // from taking the top as missing.
        tops[i] = std::max(0.0, std::min(centred, height() - lineHeight));
    }
    return layOut(text(), font(), textWidth(), height(), tops);
}

void QuestionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QPointF origin(kPaddingTwips * screen_->scale() / kTwipsPerPixel, 0.0);
    // The cells are not compared, since they are set in the constructor and stay the same for this
    // label.
    if (!paintedLines_ || painted_.text != text() || painted_.font != font() || painted_.size != size()
        || painted_.scale != screen_->scale()) {
        painted_ = {text(), font(), size(), screen_->scale()};
        // A caption that was not prepared gives a null pointer, and the layout is then made here.
        paintedLines_ = laidOutAhead().value(
            {text(), font(), size(), screen_->scale(), cells_.left, cells_.tops, cells_.height});
        if (!paintedLines_)
            paintedLines_ = std::make_shared<const std::vector<Paragraph>>(layOutCaption());
    }
    for (const Paragraph &p : *paintedLines_)
        p.layout->draw(&painter, origin);
}

// The key holds the label's state at this moment. If text, font, size or scale changes before
// painting, the stored layout is not found and paintEvent makes its own.
void QuestionLabel::layOutTextAhead() const
{
    const CaptionKey key{text(), font(), size(), screen_->scale(), cells_.left, cells_.tops, cells_.height};
    auto &ahead = laidOutAhead();
    if (!ahead.contains(key))
        ahead.insert(key, std::make_shared<const std::vector<Paragraph>>(layOutCaption()));
}

#include "ui/DesignLabel.h"

#include "ui/DesignScreen.h"

#include <QBackingStore>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>

namespace {
// Qt draws glyphs of more than this many pixels from their outlines on every
// paint, not from its glyph cache.
constexpr int kLargestCachedGlyph = 64;
} // namespace

bool DesignLabel::drawsPlainly() const
{
    if (textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0)
        return false;
    if (!isEnabled() || buddy())
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    return !style()->inherits("QStyleSheetStyle");
}

int DesignLabel::textFlags() const
{
    return int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight
        | (wordWrap() ? Qt::TextWordWrap : 0);
}

void DesignLabel::layOutTextAhead() const
{
    if (drawsPlainly())
        KeptText::layOutAhead(font(), contentsRect().size(), textFlags(), text());
}

void DesignLabel::paintEvent(QPaintEvent *event)
{
    const int flags = textFlags();
    if (!drawsPlainly() || !KeptText::handles(text(), font(), flags)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QBrush pen = palette().brush(foregroundRole());
    // Glyphs drawn from their outlines (a large screen's titles and
    // definitions) take tens of milliseconds a paint. Where the label lies on
    // one colour, in the window, its text is drawn once onto that colour and
    // the picture copied after: the same pixels, whatever is drawn beneath.
    QBackingStore *store = backingStore();
    const bool intoWindow = store && !sharedPainter() && redirected(nullptr) == store->paintDevice();
    if (intoWindow && pen.style() == Qt::SolidPattern && QFontInfo(font()).pixelSize() > kLargestCachedGlyph) {
        const QBrush &own = palette().brush(backgroundRole());
        const auto *screen = qobject_cast<const DesignScreen *>(parentWidget());
        const std::optional<QColor> ground = autoFillBackground()
            ? (own.style() == Qt::SolidPattern ? std::optional<QColor>(own.color()) : std::nullopt)
            : (screen ? screen->plainColourUnder(this) : std::nullopt);
        if (ground) {
            painter.end();
            QPainter pictured(this);
            drawPictured(pictured, flags, *ground);
            return;
        }
    }
    picture_.reset();
    painter.setPen(QPen(pen, painter.pen().widthF()));
    lines_.draw(painter, contentsRect(), flags, text());
}

void DesignLabel::drawPictured(QPainter &painter, int flags, const QColor &ground)
{
    const QColor pen = palette().color(foregroundRole());
    const qreal ratio = devicePixelRatioF();
    if (!picture_ || picture_->text != text() || picture_->font != font() || picture_->size != size()
        || picture_->flags != flags || picture_->pen != pen || picture_->ground != ground
        || picture_->ratio != ratio) {
        auto picture = std::make_unique<Picture>(Picture{text(), font(), size(), flags, pen, ground, ratio, {}});
        picture->image = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        picture->image.setDevicePixelRatio(ratio);
        picture->image.fill(ground);
        QPainter onto(&picture->image);
        onto.setFont(font());
        onto.setPen(pen);
        lines_.draw(onto, contentsRect(), flags, text());
        onto.end();
        picture_ = std::move(picture);
    }
    painter.drawImage(QPoint(0, 0), picture_->image);
}

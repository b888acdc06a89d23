#include "ui/DesignLabel.h"

#include "ui/DesignScreen.h"
#include "ui/PaintTarget.h"

#include <QPainter>
#include <QStyle>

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
    // On one colour, in the window, a text in large glyphs comes from a picture (TextPicture).
    if (pen.style() == Qt::SolidPattern && TextPicture::pays(font())
        && ui::paintsIntoWindow(backingStore(), redirected(nullptr), sharedPainter())) {
        const QBrush &own = palette().brush(backgroundRole());
        const auto *screen = qobject_cast<const DesignScreen *>(parentWidget());
        const std::optional<QColor> ground = autoFillBackground()
            ? (own.style() == Qt::SolidPattern ? std::optional<QColor>(own.color()) : std::nullopt)
            : (screen ? screen->plainColourUnder(this) : std::nullopt);
        if (ground) {
            picture_.draw(painter, rect(), lines_, flags, text(), pen.color(), *ground, devicePixelRatioF());
            return;
        }
    }
    picture_.clear();
    painter.setPen(QPen(pen, painter.pen().widthF()));
    lines_.draw(painter, contentsRect(), flags, text());
}

#include "ui/ClassicLook.h"

#include "ui/SpeedUpSwitch.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// Qt's "Windows" style, with its two-pixel bevels filled as rectangles.
//
// The style draws the bevel of every text box and button as four polylines of
// a one-pixel pen, which the raster engine strokes as shapes: on a 3840x2160
// screen the 56 boxes of the crossword spend over a millisecond in them. Filled
// as one-pixel rectangles, the same pixels cost a fraction of that. Anything
// else, and any painter that is transformed, antialiased or scaled, is left to
// the style itself.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Boxes too small for both bevels are left to the style.
        if (!switchedOff(SpeedUp::Bevels) && option->rect.width() > 4 && option->rect.height() > 4
            && fillsPlainly(*painter) && drawBevel(element, *option, *painter))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static bool fillsPlainly(const QPainter &painter)
    {
        const QTransform &t = painter.worldTransform();
        return t.type() <= QTransform::TxTranslate && t.dx() == qRound(t.dx()) && t.dy() == qRound(t.dy())
            && !painter.testRenderHint(QPainter::Antialiasing) && painter.device()
            && painter.device()->devicePixelRatio() == 1;
    }

    // The sunken frame of a text box (the style's sunken panel, its inner
    // bottom and right in the button colour) and the face of a button neither
    // checked nor default, as the style draws them.
    static bool drawBevel(PrimitiveElement element, const QStyleOption &option, QPainter &painter)
    {
        const QPalette &pal = option.palette;
        if (element == PE_FrameLineEdit) {
            const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(&option);
            if (!frame || frame->lineWidth != 2 || !(option.state & State_Sunken))
                return false;
            fillShades(painter, option.rect, pal.dark().color(), pal.light().color(), pal.shadow().color(),
                       pal.button().color(), nullptr);
            return true;
        }
        if (element == PE_PanelButtonCommand) {
            const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
            if (!button || (button->features & QStyleOptionButton::DefaultButton) || (option.state & State_On)
                || !(option.state & (State_Raised | State_Sunken)))
                return false;
            const QBrush &face = pal.brush(QPalette::Button);
            if (option.state & State_Sunken)
                fillShades(painter, option.rect, pal.shadow().color(), pal.light().color(), pal.dark().color(),
                           pal.button().color(), &face);
            else
                fillShades(painter, option.rect, pal.light().color(), pal.shadow().color(), pal.button().color(),
                           pal.dark().color(), &face);
            return true;
        }
        return false;
    }

    // Two pixels of bevel round `r`: the outer top and left in c1, the outer
    // bottom and right in c2, the inner top and left in c3, the inner bottom and
    // right in c4, then the inside. No pixel is filled twice. Both bevels need
    // more than four pixels each way.
    static void fillShades(QPainter &p, const QRect &r, const QColor &c1, const QColor &c2, const QColor &c3,
                           const QColor &c4, const QBrush *fill)
    {
        const int x = r.x();
        const int y = r.y();
        const int w = r.width();
        const int h = r.height();
        p.fillRect(QRect(x, y, w - 1, 1), c1);
        p.fillRect(QRect(x, y + 1, 1, h - 2), c1);
        p.fillRect(QRect(x, y + h - 1, w, 1), c2);
        p.fillRect(QRect(x + w - 1, y, 1, h - 1), c2);
        p.fillRect(QRect(x + 1, y + 1, w - 3, 1), c3);
        p.fillRect(QRect(x + 1, y + 2, 1, h - 4), c3);
        p.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), c4);
        p.fillRect(QRect(x + w - 2, y + 1, 1, h - 3), c4);
        if (fill)
            p.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), *fill);
    }
};

} // namespace

void applyClassicLook()
{
    if (dynamic_cast<ClassicStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new ClassicStyle);
}

} // namespace ui

#include "ui/TextBoxStock.h"

#include "ui/MadeAhead.h"
#include "ui/SpeedUpSwitch.h"

#include <QLineEdit>
#include <QWidget>

TextBoxStock::TextBoxStock() : holder_(std::make_unique<QWidget>())
{
    // A window of its own, so that a box taken from it joins the Tab order of
    // its new window at the end, as a new box does.
    holder_->setObjectName(QStringLiteral("TextBoxStock"));
    MadeAhead::setBoxStock(this);
}

TextBoxStock::~TextBoxStock()
{
    if (MadeAhead::boxStock() == this)
        MadeAhead::setBoxStock(nullptr);
}

void TextBoxStock::empty()
{
    for (const QPointer<QLineEdit> &box : boxes_)
        delete box.data();
    boxes_.clear();
}

void TextBoxStock::fill(int count)
{
    if (ui::switchedOff(ui::SpeedUp::TextBoxStock))
        return;
    while (waiting() < count)
        boxes_.emplace_back(new QLineEdit(holder_.get()));
}

QLineEdit *TextBoxStock::take(QWidget *parent)
{
    TextBoxStock *living = MadeAhead::boxStock();
    while (living && !living->boxes_.empty()) {
        const QPointer<QLineEdit> box = living->boxes_.front();
        living->boxes_.pop_front();
        if (box) {
            box->setParent(parent);
            return box;
        }
    }
    return new QLineEdit(parent);
}

#include "ui/TextBoxStock.h"

#include "ui/SpeedUpSwitch.h"

#include <QLineEdit>
#include <QWidget>

namespace {
TextBoxStock *living = nullptr;
} // namespace

TextBoxStock::TextBoxStock() : holder_(std::make_unique<QWidget>())
{
    // A window of its own, so that a box taken from it joins the Tab order of
    // its new window at the end, as a new box does.
    holder_->setObjectName(QStringLiteral("TextBoxStock"));
    living = this;
}

TextBoxStock::~TextBoxStock()
{
    if (living == this)
        living = nullptr;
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

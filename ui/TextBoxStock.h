#pragma once

#include <QPointer>

#include <deque>
#include <memory>

class QLineEdit;
class QWidget;

// Text boxes made ahead of the screens that will hold them.
//
// A QLineEdit is costly to make for what it is: Qt connects a dozen of its
// signals by name, some 76,000 instructions a box, and the crossword makes 56
// boxes at its first opening, the press that makes every screen at once 89.
// Boxes made while the program has nothing else to do wait here, in a window
// of their own that is never shown, and DesignScreen::addTextBox takes one
// when there is one. A box taken is as a new one: its parent, name, place,
// font and text are all given by the screen that takes it, and it joins that
// screen's Tab order and list of children at the point of taking.
class TextBoxStock
{
public:
    // While it lives, the stock is the one that take() draws from (MadeAhead).
    TextBoxStock();
    ~TextBoxStock();
    TextBoxStock(const TextBoxStock &) = delete;
    TextBoxStock &operator=(const TextBoxStock &) = delete;

    // Makes boxes until `count` are waiting.
    void fill(int count);
    int waiting() const { return int(boxes_.size()); }
    // Deletes the boxes waiting (MadeAhead::clear).
    void empty();

    // A box for `parent`: one from the living stock, or a new one.
    static QLineEdit *take(QWidget *parent);

private:
    std::unique_ptr<QWidget> holder_;
    std::deque<QPointer<QLineEdit>> boxes_;
};

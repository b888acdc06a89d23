#pragma once

#include "ui/TextPicture.h"

#include <optional>

// A control that can lay its text out before it is first painted, as it will
// paint it at its present size and font (see KeptText::layOutAhead), and tell
// the picture it will draw that text from, if any (see TextPicture::makeAhead).
class TextAhead
{
public:
    virtual void layOutTextAhead() const = 0;
    virtual std::optional<TextPicture::Order> pictureAhead() const { return std::nullopt; }
    // The width its lines wrap at, each line of its text apart, where that is
    // not its box's (a question wraps before its answer cells); in pixels.
    virtual std::optional<double> wrapWidth() const { return std::nullopt; }

protected:
    ~TextAhead() = default;
};

#pragma once

// A control that can lay its text out before it is first painted, as it will
// paint it at its present size and font (see KeptText::layOutAhead).
class TextAhead
{
public:
    virtual void layOutTextAhead() const = 0;

protected:
    ~TextAhead() = default;
};

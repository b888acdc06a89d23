#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRectF>

#include "ui/TextAhead.h"

#include <array>
#include <memory>
#include <vector>

class DesignScreen;

// A question with its four options, one option to a line, lettered A to D.
// The question flows from the top; each option starts on the line level with
// its answer cell, whatever the font's line spacing, and wraps before the
// cells. An option that needs more room than its cell pitch has its lines
// drawn closer together.
class QuestionLabel : public QLabel, public TextAhead
{
    Q_OBJECT
public:
    // In twips, from the label's top left corner.
    struct Cells {
        int left;                // where the answer cells begin
        std::array<int, 4> tops; // tops of the cells for A, B, C, D
        int height;              // height of one cell
    };

    QuestionLabel(const char *name, DesignScreen *screen, const Cells &cells);
    ~QuestionLabel() override;

    // One laid-out line of the caption, in the label's pixels.
    struct Line {
        int paragraph;
        QRectF rect;
    };
    QList<Line> lines() const;

    // The width left to the text, in pixels.
    double textWidth() const;

    struct Paragraph;

    void layOutTextAhead() const override;
    std::optional<double> wrapWidth() const override { return textWidth(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Paragraph> layOutCaption() const;

    DesignScreen *screen_;
    Cells cells_;
    // The caption as last painted, drawn again until its text, font or size change.
    struct Painted {
        QString text;
        QFont font;
        QSize size;
        double scale = 0.0;
    };
    Painted painted_;
    std::shared_ptr<const std::vector<Paragraph>> paintedLines_;
};

#pragma once

#include <QFont>
#include <QLabel>
#include <QTextLayout>

#include <memory>

// A plain-text label that lays its text out once and draws the same lines on
// every paint until its text, font, size or alignment change. A plain QLabel
// shapes its whole text again on each paint, which at large scales is a good
// part of a screen's repaint. The lines are broken and placed exactly as
// QPainter::drawText places them, so the label looks the same either way;
// anything out of the ordinary (rich text, frames, mnemonics, a disabled
// label, tabs) is left to QLabel's own painting.
class DesignLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DesignLabel(QWidget *parent = nullptr);
    ~DesignLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsPlainly() const;
    void layOut(const QFont &font, const QRect &area, int flags);

    struct Lines {
        QString text;
        QFont font;
        QRect area;
        int flags = 0;
        std::unique_ptr<QTextLayout> layout;
        qreal width = 0;
        qreal height = 0;
    };
    Lines lines_;
};

#pragma once

#include "ui/DesignScreen.h"

#include <QObject>
#include <QString>

class QPushButton;
class QTextEdit;

// Where a screen keeps its notes: the open and close buttons and the read-only box.
struct NotesLayout {
    enum class Kind {
        Exercise, // opens once; closing is final
        Results,  // opens and closes freely
    };
    struct Control {
        const char *name;
        TwipRect rect;
        DesignFont font;
    };
    Kind kind;
    Control open;  // "Конспект"
    Control close; // "Закрити конспект"
    Control box;
    DesignScreen::ScrollBar scrollBar;
    Qt::Alignment textAlign;
    QString textName; // content/<textName>.txt
};

// A screen's notes: "Конспект" shows the box over the exercise, "Закрити конспект" hides it.
class NotesPanel : public QObject
{
    Q_OBJECT
public:
    enum class State { Unavailable, Available, Open, Used };

    NotesPanel(DesignScreen *screen, const NotesLayout &layout);

    QPushButton *openButton() const { return open_; }
    QPushButton *closeButton() const { return close_; }
    QTextEdit *box() const { return box_; }

    // The state of an exercise screen's panel, as its three controls show it.
    State state() const;

private:
    void openNotes();
    void closeNotes();
    void cover(bool on);

    DesignScreen *screen_;
    NotesLayout::Kind kind_;
    QPushButton *open_;
    QPushButton *close_;
    QTextEdit *box_;
};

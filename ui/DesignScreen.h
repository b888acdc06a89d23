#pragma once

#include "ui/DesignFont.h"
#include "ui/Twips.h"
#include "ui/VbColour.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// Label alignment as the design has it: text from the top, left or centred.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// One screen of the program: a green canvas laid out in twips for a 1024×768
// display. Every control sits at its design rectangle with its design font;
// the whole design is scaled uniformly to the real size, aspect kept, centred.
// Whoever makes the screen gives it its design name.
class DesignScreen : public QWidget
{
    Q_OBJECT
public:
    explicit DesignScreen(QWidget *parent = nullptr);

    // The screen's Load step, run once when the screen is created.
    virtual void load() {}
    // Starts the timers that the design enables, right after load().
    virtual void startDesignTimers() {}

    // Where the keyboard focus lands whenever the screen is brought to the
    // front: a control whose press ends nothing, marks nothing and stores
    // nothing, since a pupil may press Space before looking. None: no control.
    virtual QWidget *arrivalFocus() const { return nullptr; }
    // Gives the arrival focus; a control under an open cover passes it to the cover.
    void takeArrivalFocus();
    // Where the pupil's own work on the screen begins; the focus goes there when
    // a panel laid over the work closes under the keyboard.
    virtual QWidget *workStart() const { return arrivalFocus(); }

    enum class ScrollBar { None, Vertical };

    // Control factories. Each control gets its design name as objectName.
    QLabel *addLabel(const char *name, TwipRect r, const DesignFont &f, const QString &text = {},
                     Qt::Alignment align = kLeft);
    QPushButton *addButton(const char *name, TwipRect r, const DesignFont &f, const QString &caption);
    QLineEdit *addTextBox(const char *name, TwipRect r, const DesignFont &f);
    QTextEdit *addMemo(const char *name, TwipRect r, const DesignFont &f, ScrollBar scrollBar);
    QListWidget *addList(const char *name, TwipRect r, const DesignFont &f);
    QFrame *addShape(const char *name, TwipRect r);

    // Puts any widget under design geometry (and, when given, a design font).
    void place(QWidget *w, TwipRect r);
    void place(QWidget *w, TwipRect r, const DesignFont &f);

    TwipRect designRect(const QWidget *w) const;
    void setDesignRect(QWidget *w, TwipRect r);

    double scale() const { return scale_; }
    QPointF origin() const { return origin_; }
    QRect toPixels(const TwipRect &r) const;
    // The uniform scale of the design on an area of this size.
    static double scaleFor(QSize size);

    // Takes the size of a window of `size` before the screen is first shown:
    // its controls get their fonts and places now rather than at the first
    // showing, so that none lays out or polishes its text in a font at a
    // scale that is never drawn.
    void takeSize(QSize size);

    // Sizes the fonts of the wrapping texts anew for the texts they show now
    // (see fontOf), as the Load step may have changed them after placing.
    void fitFontsToTexts();
    // Until the screen is first painted, its hidden controls leave their fonts
    // at a new size for later: they take them just after that painting, or
    // when shown, whichever comes first. Fitting a font measures its text,
    // which a frame that shows none of them need not wait for.
    void fitHiddenFontsAfterFirstPaint();
    // Whether the screen has ever been in front of its window (ScreenStack).
    bool hasBeenInFront() const { return beenInFront_; }
    // A label a screen reader reads out when the screen comes to the front, with
    // the screen's name: its instruction. Every other label is told to screen
    // readers as the screen's own label when the screen first comes to the
    // front (tieLabels), so that they do not read it out as well.
    void sayOnArrival(QLabel *label);

    // While `cover` is shown, the controls under it are out of reach of the Tab key.
    void setCovering(QWidget *cover, bool covering, const QList<QWidget *> &exempt = {});

    // A control as the screen placed it: its design rectangle and design font.
    struct Placement {
        QPointer<QWidget> widget;
        TwipRect rect;
        DesignFont font;
        bool hasFont = false;
    };
    // Every control placed, in design order, as they stand (see ScreenAhead.h).
    const std::vector<Placement> &placements() const { return placements_; }
    // The design font of a placement at the screen's scale, sized so that a
    // wrapping text breaks as in the design (font::fitted).
    QFont fontOf(const Placement &p) const;

signals:
    void rescaled();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Fills the background; a screen that draws more calls this first.
    void paintEvent(QPaintEvent *event) override;
    // Gives a hidden control whose font waits its font when it is shown; a
    // screen that filters events of its own passes the rest on to this.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ScreenStack;

    // Makes the screen the buddy of each label that has none and is not said on
    // arrival: a label related to something is not read on arrival.
    void tieLabels();
    Placement *find(const QWidget *w);
    const Placement *find(const QWidget *w) const;
    void apply(const Placement &p);
    void rescale(QSize size);
    void fitWaitingFont(QWidget *w);
    void fitWaitingFonts();

    double scale_ = 1.0;
    QPointF origin_;
    bool sized_ = false; // has taken a size (takeSize) or had its first resize event, that is been shown
    QSize sizedTo_;      // the size its controls were last placed for
    std::vector<Placement> placements_;
    QHash<QWidget *, Qt::FocusPolicy> coveredFocus_;
    QPointer<QWidget> cover_;
    bool beenInFront_ = false;
    QList<QPointer<QLabel>> saidOnArrival_;
    bool hiddenFontsWait_ = false;          // till the first painting (fitHiddenFontsAfterFirstPaint)
    QList<QPointer<QWidget>> waitingFonts_; // hidden controls whose fonts wait
};

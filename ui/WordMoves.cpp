#include "ui/WordMoves.h"

#include "ui/TextSegments.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace ui {

namespace {

class WordMoves : public QObject
{
public:
    explicit WordMoves(QWidget *box) : QObject(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        const bool selecting = held == (Qt::ControlModifier | Qt::ShiftModifier);
        if ((key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
            || (held != Qt::ControlModifier && !selecting))
            return false;
        const bool forward = key->key() == Qt::Key_Right;
        if (auto *line = qobject_cast<QLineEdit *>(watched)) {
            const int from = line->cursorPosition();
            const int to = next(line->text(), from, forward);
            if (forward)
                line->cursorForward(selecting, to - from);
            else
                line->cursorBackward(selecting, from - to);
            return true;
        }
        if (auto *memo = qobject_cast<QTextEdit *>(watched)) {
            QTextCursor cursor = memo->textCursor();
            cursor.setPosition(next(memo->toPlainText(), cursor.position(), forward),
                               selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
            memo->setTextCursor(cursor);
            return true;
        }
        return false;
    }

private:
    // Where one word move from `from` ends: the next or the previous place where words meet.
    static int next(const QString &text, int from, bool forward)
    {
        const QList<int> cuts = segmentCuts(text, QAccessible::WordBoundary);
        if (forward) {
            const auto after = std::upper_bound(cuts.begin(), cuts.end(), from);
            return after == cuts.end() ? from : *after;
        }
        const auto atOrAfter = std::lower_bound(cuts.begin(), cuts.end(), from);
        return atOrAfter == cuts.begin() ? from : *(atOrAfter - 1);
    }
};

} // namespace

void moveByWholeWords(QWidget *box)
{
    box->installEventFilter(new WordMoves(box));
}

} // namespace ui

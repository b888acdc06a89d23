#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QListWidget;
class QWidget;

// The list of questions not answered right, as a pupil reaches it by keys and a
// screen reader reads it. The list shows its heading on its first two lines,
// as designed; to a screen reader the heading is the list's name, and its
// items are the questions alone, "Питання 2", the first of them current. The
// arrow keys and the mouse move among those items only.
class WrongAnswersList : public QObject
{
    Q_OBJECT
public:
    WrongAnswersList(QListWidget *list, const QString &heading);

    // After the list is filled: the first question becomes current.
    void filled();

    // The list's lines that are questions, and the question each one names.
    QList<int> questionRows() const;
    QString questionAt(int row) const;
    const QString &heading() const { return heading_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the current line to `row` without Qt's own notice, which numbers
    // the lines of the heading too, and tells a screen reader of the move.
    void makeCurrent(int row, bool select);
    void tellFocus();

    QListWidget *list_;
    QWidget *viewport_;
    QString heading_;
};

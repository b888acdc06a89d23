#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;

// The journal's question on the start screen: the pupil's name and class, asked
// when the menu appears. Until both are given, the controls it holds back
// (on the start screen the two study modes and "Про програму") cannot be pressed.
class PupilPrompt : public QFrame
{
    Q_OBJECT
public:
    explicit PupilPrompt(QWidget *parent = nullptr);

    // The controls that cannot be pressed while the prompt is open.
    void holdBack(const QList<QWidget *> &controls);
    // Shows the prompt with the focus in the name's box and holds the controls back.
    void open();

signals:
    // Both were given as the journal takes them, tidied.
    void answered(const QString &name, const QString &className);

private:
    void tryAccept();
    void release();

    QLineEdit *name_;
    QLineEdit *class_;
    QLabel *problem_;
    QList<QPointer<QWidget>> held_;
};

#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// The journal's question on the start screen: the pupil's name and class, asked
// when the menu appears. Until both are given, the controls it holds back
// (the choice of study mode) cannot be pressed.
class PupilPrompt : public QFrame
{
    Q_OBJECT
public:
    explicit PupilPrompt(QWidget *parent = nullptr);

    void holdBack(const QList<QWidget *> &controls);
    // Shows the prompt with the focus in the name's box.
    void open();
    bool isOpen() const { return !isHidden(); }
    QLineEdit *nameBox() const { return name_; }

signals:
    void answered(const QString &name, const QString &className);

private:
    void tryAccept();
    void release();

    QLabel *heading_;
    QLineEdit *name_;
    QLineEdit *class_;
    QLabel *problem_;
    QPushButton *accept_;
    QList<QPointer<QWidget>> held_;
};

#pragma once

#include "journal/JournalRecord.h"

#include <QObject>
#include <QString>

struct Module1;

// The journal of one run of the lesson: who the pupil is, and the record that
// "Результат" leaves in the school's folder, or in the spool until the folder
// can be written again.
class JournalSession : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Written, // in the journal folder
        Waiting, // in the spool, for the next start or run
        Lost,    // neither could be written
    };

    JournalSession(const QString &folder, const QString &spool, QObject *parent = nullptr);

    // The spool in the user's own data folder; nothing is created until a record waits there.
    static QString defaultSpool();

    QString folder() const { return folder_; }
    QString spool() const { return spool_; }

    void setPupil(const QString &name, const QString &className);
    QString pupil() const { return pupil_; }
    QString className() const { return className_; }

    // Sends on what waits in the spool; returns how many records went.
    int deliverWaiting();
    // The record of the run, finished now.
    Outcome keep(const Module1 &store, const QString &mode);
    const JournalRecord &lastRecord() const { return last_; }

private:
    QString folder_;
    QString spool_;
    QString pupil_;
    QString className_;
    JournalRecord last_;
};

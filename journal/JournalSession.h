#pragma once

#include "journal/JournalRecord.h"

#include <QObject>
#include <QString>

struct Module1;
class JournalCourier;
class Timer;
namespace journal {
struct Delivery;
}

// The journal of one run of the lesson: who the pupil is, and the record that
// "Результат" leaves: kept in the pupil's spool at once, then carried to the
// school's folder off the screens' thread.
class JournalSession : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        None,    // no record yet
        Sending, // on its way; in the spool unless the spool could not keep it
        Written, // in the journal folder
        Waiting, // in the spool, for the next start or run
        Lost,    // neither could be written
    };
    Q_ENUM(Outcome)

    // How long "Результат" waits for the folder before it says the record waits.
    static constexpr int kDeadlineMs = 5000;

    JournalSession(const QString &folder, const QString &spool, QObject *parent = nullptr);

    // The spool in the user's own data folder; nothing is created until a record waits there.
    static QString defaultSpool();

    QString folder() const { return folder_; }
    QString spool() const { return spool_; }

    void setPupil(const QString &name, const QString &className);
    QString pupil() const { return pupil_; }
    QString className() const { return className_; }

    // Sends on what waits in the spool, without waiting for it.
    void deliverWaiting();
    // The record of the run, finished now.
    void keep(const Module1 &store, const QString &mode);
    Outcome outcome() const { return outcome_; }
    // Whether the spool keeps the run's record, so that it is safe on this computer.
    bool spooled() const { return spooled_; }
    const JournalRecord &lastRecord() const { return last_; }
    JournalCourier &courier() const { return *courier_; }

signals:
    void outcomeChanged(JournalSession::Outcome outcome);

private:
    void takeDelivery(const journal::Delivery &delivery);
    void setOutcome(Outcome outcome);

    QString folder_;
    QString spool_;
    QString pupil_;
    QString className_;
    JournalRecord last_;
    QString lastName_; // the record's file name as it was kept
    bool spooled_ = false;
    Outcome outcome_ = Outcome::None;
    JournalCourier *courier_;
    Timer *deadline_;
};

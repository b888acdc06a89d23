#include "journal/JournalSession.h"

#include "journal/JournalCourier.h"
#include "journal/JournalDelivery.h"
#include "ui/Timer.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

JournalSession::JournalSession(const QString &folder, const QString &spool, QObject *parent)
    : QObject(parent), folder_(folder), spool_(spool), courier_(new JournalCourier(spool, folder, this)),
      deadline_(new Timer("JournalDeadline", kDeadlineMs, this))
{
    connect(courier_, &JournalCourier::delivered, this, &JournalSession::takeDelivery);
    connect(deadline_, &QTimer::timeout, this, [this] {
        deadline_->setEnabled(false);
        if (outcome_ == Outcome::Sending)
            setOutcome(spooled_ ? Outcome::Waiting : Outcome::Lost);
    });
}

QString JournalSession::defaultSpool()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // An empty path means there is no spool, and keep() then skips that step.
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("journal-spool"));
}

void JournalSession::setPupil(const QString &name, const QString &className)
{
    pupil_ = name;
    className_ = className;
}

void JournalSession::deliverWaiting()
{
    courier_->deliver();
}

void JournalSession::keep(const Module1 &store, const QString &mode)
{
    JournalRecord r = journal::recordOf(store, pupil_, className_, mode);
    r.id = QUuid::createUuid().toString(QUuid::Id128);
    // Whole seconds with the offset from UTC: what the record keeps, and what it reads back as.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    r.finished = now.toOffsetFromUtc(now.offsetFromUtc());
    r.computer = QSysInfo::machineHostName();
    r.version = QStringLiteral(LESSON_VERSION);
    last_ = r;

    const journal::Parcel parcel{journal::fileNameOf(r), journal::toJson(r)};
    lastName_ = parcel.name;
    spooled_ = journal::spoolRecord(spool_, parcel);
    setOutcome(Outcome::Sending);
    deadline_->setEnabled(true);
    if (spooled_)
        courier_->deliver();
    else
        courier_->deliver({parcel});
}

void JournalSession::takeDelivery(const journal::Delivery &delivery)
{
    if (lastName_.isEmpty() || outcome_ == Outcome::Written)
        return;
    if (delivery.delivered.contains(lastName_)) {
        deadline_->setEnabled(false);
        setOutcome(Outcome::Written);
    } else if (delivery.waiting.contains(lastName_)) {
        deadline_->setEnabled(false);
        setOutcome(spooled_ ? Outcome::Waiting : Outcome::Lost);
    }
}

void JournalSession::setOutcome(Outcome outcome)
{
    if (outcome == outcome_)
        return;
    outcome_ = outcome;
    emit outcomeChanged(outcome);
}

#pragma once

#include "journal/JournalDelivery.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// Carries records to the school's folder on a thread of its own, so that a
// slow or hung share never holds up a screen. One delivery runs at a time; a
// call while one runs asks for another pass after it. The thread owns copies
// of all it needs and is never waited for: a delivery stuck on a share at exit
// is left behind, stops at its next record once free, and what it has not
// placed stays in the spool.
class JournalCourier : public QObject
{
    Q_OBJECT
public:
    JournalCourier(const QString &spool, const QString &folder, QObject *parent = nullptr);
    ~JournalCourier() override;

    // Delivers what waits in the spool, and `direct` too: records that the
    // spool could not keep, placed straight from memory.
    void deliver(const QList<journal::Parcel> &direct = {});
    bool isBusy() const;

signals:
    // After every pass, on the thread the courier lives in.
    void delivered(const journal::Delivery &delivery);

public:
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

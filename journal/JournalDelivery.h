#pragma once

#include "journal/JournalWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The spool, the pupil's own folder that keeps every record until the school's
// folder has it, and the delivery of what waits there.
namespace journal {

// A record file waiting to go: its name and its bytes.
struct Parcel {
    QString name;
    QByteArray bytes;
};

// What one delivery did, by the names the records had when it began.
struct Delivery {
    QStringList delivered; // in the school's folder now (or found there already)
    QStringList waiting;   // still to go
    QString problem;       // why the first of those could not go
};

// Keeps a record in `spool`, which is created when missing; readable by its owner only.
bool spoolRecord(const QString &spool, const Parcel &record, QString *error = nullptr);

// Puts a record into `folder`. Where another file has its name, the record is
// given a new id (and so a new name) rather than dropped; a file with the
// record's very bytes counts as the record delivered before.
Written placeRecord(const QString &folder, const Parcel &record, QString *error = nullptr);

// Sends every record waiting in `spool` on to `folder`, leaving the spool only
// once placed, and going on past any that cannot go. Before each record it asks
// `goOn`, when given, and stops when told to: the rest stays in the spool.
Delivery deliverSpool(const QString &spool, const QString &folder, const std::function<bool()> &goOn = {});

} // namespace journal

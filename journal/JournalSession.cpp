/*
 * Remembers the pupil and turns a finished run into one stored file. keep() builds the record,
 * stamps it with id, time, computer and version, and tries the journal folder first and the spool
 * second. setPupil() has to come before keep(), or the record carries empty names.
 */
#include "journal/JournalSession.h"

#include "journal/JournalWriter.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

JournalSession::JournalSession(const QString &folder, const QString &spool, QObject *parent)
    : QObject(parent), folder_(folder), spool_(spool)
{}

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

int JournalSession::deliverWaiting()
{
    return journal::deliverSpool(spool_, folder_);
}

JournalSession::Outcome JournalSession::keep(const Module1 &store, const QString &mode)
{
    JournalRecord r = journal::recordOf(store, pupil_, className_, mode);
    r.id = QUuid::createUuid().toString(QUuid::Id128);
    // Whole seconds with the offset from UTC: what the record keeps, and what it reads back as.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    r.finished = now.toOffsetFromUtc(now.offsetFromUtc());
    r.computer = QSysInfo::machineHostName();
    r.version = QStringLiteral(LESSON_VERSION);
    // Stored before any writing, so lastRecord() also gives a record that was lost.
    last_ = r;

    // Older records get their chance before the new one is written.
    deliverWaiting();
    const QString name = journal::fileNameOf(r);
    const QByteArray bytes = journal::toJson(r);
    if (journal::writeFile(folder_, name, bytes) != journal::Written::Failed)
        return Outcome::Written;
    if (!spool_.isEmpty() && journal::spoolFile(spool_, name, bytes) != journal::Written::Failed)
        return Outcome::Waiting;
    return Outcome::Lost;
}

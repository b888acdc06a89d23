#pragma once

#include "journal/JournalFolder.h"

#include <QObject>

class QThread;

// Reads a journal folder off the GUI thread, so that a slow or hung share never
// freezes the window: one reading at a time, each opening only the files that
// changed since the one before. A request made during a reading is kept and
// served once that reading is done.
class FolderScanner : public QObject
{
    Q_OBJECT
public:
    explicit FolderScanner(const QString &folder, QObject *parent = nullptr);
    ~FolderScanner() override;

    void request();

signals:
    // Every record file, and whether the folder was there at all.
    void read(const QList<JournalEntry> &entries, bool folderExists);

private:
    void finished(const QList<JournalEntry> &entries, bool folderExists);

    QThread *thread_;
    QObject *worker_;
    bool reading_ = false;
    bool again_ = false;
};

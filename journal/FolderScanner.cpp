#include "journal/FolderScanner.h"

#include <QDir>
#include <QThread>

namespace {
// How long closing the window waits for a reading still under way; a share
// that hangs longer is left to its thread, which ends on its own.
constexpr unsigned long kCloseWaitMs = 2000;

class ScanWorker : public QObject
{
    Q_OBJECT
public:
    explicit ScanWorker(const QString &folder) : folder_(folder), reading_(folder) {}

    Q_INVOKABLE void scan()
    {
        const QList<JournalEntry> entries = reading_.read();
        emit done(entries, QDir(folder_).exists());
    }

signals:
    void done(const QList<JournalEntry> &entries, bool folderExists);

private:
    QString folder_;
    journal::FolderReading reading_;
};
} // namespace

FolderScanner::FolderScanner(const QString &folder, QObject *parent)
    : QObject(parent), thread_(new QThread), worker_(new ScanWorker(folder))
{
    thread_->setObjectName(QStringLiteral("JournalReader"));
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    connect(static_cast<ScanWorker *>(worker_), &ScanWorker::done, this, &FolderScanner::finished,
            Qt::QueuedConnection);
    thread_->start();
}

FolderScanner::~FolderScanner()
{
    disconnect(worker_, nullptr, this, nullptr);
    thread_->quit();
    if (thread_->wait(kCloseWaitMs)) {
        disconnect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        delete thread_;
    }
}

void FolderScanner::request()
{
    if (reading_) {
        again_ = true;
        return;
    }
    reading_ = true;
    QMetaObject::invokeMethod(worker_, "scan", Qt::QueuedConnection);
}

void FolderScanner::finished(const QList<JournalEntry> &entries, bool folderExists)
{
    reading_ = false;
    if (again_) {
        again_ = false;
        request();
    }
    emit read(entries, folderExists);
}

#include "FolderScanner.moc"

#pragma once

#include "journal/JournalFolder.h"

#include <QStringList>

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QWidget>

class FolderScanner;
class ItemsPage;
class QComboBox;
class QFileSystemWatcher;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableView;
class Timer;

// The records of a journal folder as a table: one row a run.
class JournalTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Date,
        Time,
        Computer,
        Pupil,
        Class,
        Mode,
        FirstTask,
        Total = FirstTask + int(lesson::kExerciseCount),
        Grade,
        Owner,
        Columns
    };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    // Each record with the account that owns its file, where the file system names one.
    void setRecords(QList<JournalRecord> records, QStringList owners = {});
    const QList<JournalRecord> &records() const { return records_; }
    bool hasOwners() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<JournalRecord> records_;
    QStringList owners_;
};

// The rows of one day and one class, or of all.
class JournalFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setDay(const QDate &day);             // a null date: every day
    void setClassName(const QString &name);    // empty: every class
    QList<JournalRecord> shownRecords() const; // in the order shown

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    QDate day_;
    QString className_;
};

// The teacher's window: every record in the folder, kept up to date as records
// arrive, sorted by any column, filtered by day and class, exported as CSV,
// printed or saved as PDF. Files that are not whole records are listed by name.
// The folder is read off the GUI thread, when it changes and every few seconds
// besides, since a share does not report what other machines write.
class JournalView : public QWidget
{
    Q_OBJECT
public:
    explicit JournalView(const QString &folder, QWidget *parent = nullptr);
    ~JournalView() override;

    static constexpr int kSettleMs = 300; // after the first change of a burst
    static constexpr int kPollMs = 5000;  // the whole folder, changed or not
    static constexpr int kShownProblems = 100;

    QString folder() const { return folder_; }
    const JournalTable &table() const { return table_; }
    const JournalFilter &filter() const { return filter_; }
    const ItemsPage &itemsPage() const { return *items_; }

    // Reads the folder again, off the GUI thread; the table follows when done.
    void reload();
    // Each says why it failed in `error`, for the teacher.
    bool exportCsv(const QString &path, QString *error = nullptr) const;
    bool savePdf(const QString &path, QString *error = nullptr) const;

private:
    void addTable();
    void addButtons(QHBoxLayout *bar);
    void watchFolder();
    void showEntries(const QList<JournalEntry> &entries, bool folderExists);
    void showProblems(const QList<JournalEntry> &entries, bool folderExists);
    void fitColumns();
    void tell(const QString &path, const QString &error);
    void fillFilters();
    void applyFilters();
    void chooseCsv();
    void choosePdf();
    void printTable();
    QString title() const;

    QString folder_;
    JournalTable table_;
    JournalFilter filter_;
    QTableView *view_;
    QComboBox *days_;
    QComboBox *classes_;
    QLabel *count_;
    QLabel *missing_;
    QLabel *unreadableHead_;
    QListWidget *unreadable_;
    FolderScanner *scanner_;
    QFileSystemWatcher *watcher_;
    Timer *reloadTimer_; // gathers a burst of arriving files into one reading
    QTabWidget *pages_;  // the records' table, and the items of the same records
    ItemsPage *items_;
    Timer *pollTimer_; // for what the watcher cannot see: other machines' writes to a share
    bool polled_ = false;
};

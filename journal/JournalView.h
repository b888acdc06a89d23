#pragma once

#include "journal/JournalFolder.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QWidget>

class ItemsPage;
class QComboBox;
class QFileSystemWatcher;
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
        Columns
    };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setRecords(QList<JournalRecord> records);
    const QList<JournalRecord> &records() const { return records_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<JournalRecord> records_;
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
class JournalView : public QWidget
{
    Q_OBJECT
public:
    explicit JournalView(const QString &folder, QWidget *parent = nullptr);

    QString folder() const { return folder_; }
    const JournalTable &table() const { return table_; }
    const JournalFilter &filter() const { return filter_; }
    const ItemsPage &itemsPage() const { return *items_; }

    // Reads the folder again.
    void reload();
    bool exportCsv(const QString &path) const;
    bool savePdf(const QString &path) const;

private:
    void addTable();
    void watchFolder();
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
    QLabel *unreadableHead_;
    QListWidget *unreadable_;
    QFileSystemWatcher *watcher_;
    Timer *reloadTimer_; // gathers a burst of arriving files into one reading
    QTabWidget *pages_;  // the records' table, and the items of the same records
    ItemsPage *items_;
};

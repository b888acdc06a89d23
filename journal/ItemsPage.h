#pragma once

#include "journal/ItemStats.h"

#include <QList>
#include <QStandardItemModel>
#include <QWidget>

class QLabel;
class QTabWidget;
class QTableView;

// The teacher's page "За завданнями": every item of the records shown, its
// share of right answers and the wrong answers given most, the lowest share
// first; exported as CSV and printed as the records' table is.
class ItemsPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;
    enum Column { Exercise, Item, Share, Wrong, Columns };

    explicit ItemsPage(QWidget *parent = nullptr);

    // The records the filters show, and the title of the page's print.
    void setRecords(const QList<JournalRecord> &records, const QString &title);
    const std::vector<journal::ItemFigure> &figures() const { return figures_; }
    const QStandardItemModel &model() const { return model_; }

    bool exportCsv(const QString &path) const;

private:
    void fill();
    void chooseCsv();
    void printPage();

    std::vector<journal::ItemFigure> figures_;
    QString title_;
    QStandardItemModel model_;
    QTableView *view_;
    QLabel *none_;
};

namespace journal {
// Ctrl+Tab and Ctrl+Shift+Tab go round the pages from anywhere in them, a
// table too, which keeps Tab for its cells.
void addPageKeys(QTabWidget &pages);
} // namespace journal

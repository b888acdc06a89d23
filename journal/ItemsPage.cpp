#include "journal/ItemsPage.h"

#include "journal/ItemsExport.h"
#include "journal/JournalExport.h"
#include "journal/JournalItems.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QStandardItem *cell(const QString &text, const QVariant &sortKey, const QString &spoken)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey, ItemsPage::SortRole);
    item->setData(spoken, Qt::AccessibleTextRole);
    return item;
}
} // namespace

ItemsPage::ItemsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ItemsPage"));
    model_.setSortRole(SortRole);
    model_.setHorizontalHeaderLabels({QStringLiteral("Вправа"), QStringLiteral("Завдання"),
                                      QStringLiteral("Правильно"), QStringLiteral("Найчастіші хибні відповіді")});
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("ItemsTable"));
    view_->setAccessibleName(QStringLiteral("Частка правильних відповідей за завданнями"));
    view_->setModel(&model_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(Share, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    none_ = new QLabel(QStringLiteral("Серед показаних записів немає відповідей за завданнями."), this);
    none_->setObjectName(QStringLiteral("NoItems"));

    auto *csv = new QPushButton(QStringLiteral("Завдання у CSV…"), this);
    csv->setObjectName(QStringLiteral("ExportItemsCsv"));
    auto *printButton = new QPushButton(QStringLiteral("Друк завдань…"), this);
    printButton->setObjectName(QStringLiteral("PrintItems"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(none_);
    bar->addStretch();
    bar->addWidget(csv);
    bar->addWidget(printButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(view_);

    connect(csv, &QPushButton::clicked, this, &ItemsPage::chooseCsv);
    connect(printButton, &QPushButton::clicked, this, &ItemsPage::printPage);
    fill();
}

void ItemsPage::setRecords(const QList<JournalRecord> &records, const QString &title)
{
    figures_ = journal::itemFigures(records);
    title_ = title;
    fill();
}

void ItemsPage::fill()
{
    model_.setRowCount(0);
    for (const journal::ItemFigure &f : figures_) {
        const int lessonOrder = int(f.task) * 1000 + f.item;
        const QString exercise = journal::taskName(f.task);
        const QString item = journal::itemName(f.task, f.item);
        const QString share = journal::shareText(f);
        const QString wrong = journal::wrongAnswersText(f);
        const QString about = QStringLiteral("%1, %2").arg(exercise, item);
        const QString whole = wrong.isEmpty()
            ? QStringLiteral("%1: правильно %2").arg(about, share)
            : QStringLiteral("%1: правильно %2; хибні: %3").arg(about, share, wrong);
        QStandardItem *shareCell = cell(share, f.share(), whole);
        shareCell->setTextAlignment(Qt::AlignCenter);
        if (const std::optional<QColor> band = journal::shareColour(f)) {
            shareCell->setBackground(*band);
            shareCell->setForeground(band->lightness() < 100 ? QColor(Qt::white) : QColor(Qt::black));
        }
        model_.appendRow({cell(exercise, lessonOrder, whole), cell(item, lessonOrder, whole), shareCell,
                          cell(wrong, wrong.toLower(), whole)});
    }
    none_->setVisible(figures_.empty());
    // The figures come lowest share first, alike shares in the lesson's order;
    // a sort the teacher chose stays.
    const QHeaderView *head = view_->horizontalHeader();
    view_->sortByColumn(head->sortIndicatorSection(), head->sortIndicatorOrder());
    view_->resizeColumnsToContents();
}

bool ItemsPage::exportCsv(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = journal::itemsCsvOf(figures_, QLocale());
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

void ItemsPage::chooseCsv()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Експорт у CSV"),
                                                      QDir(folder).filePath(QStringLiteral("завдання.csv")),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportCsv(path);
}

void ItemsPage::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        journal::printItems(figures_, title_, printer);
}

namespace journal {

void addPageKeys(QTabWidget &pages)
{
    const auto turn = [&pages](int by) {
        pages.setCurrentIndex((pages.currentIndex() + by + pages.count()) % pages.count());
        if (QWidget *page = pages.currentWidget())
            page->setFocus(Qt::TabFocusReason);
    };
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &pages);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(next, &QShortcut::activated, &pages, [turn] { turn(1); });
    auto *back = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &pages);
    back->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(back, &QShortcut::activated, &pages, [turn] { turn(-1); });
}

} // namespace journal

#include "journal/JournalView.h"

#include "journal/ItemsPage.h"
#include "journal/JournalExport.h"
#include "ui/Timer.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kAllDays = QStringLiteral("Усі дні");
const QString kAllClasses = QStringLiteral("Усі класи");

// The teacher's own documents, not the shared folder that every pupil's machine can write.
QString exportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString percentText(double percent)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(percent, 'f', 2) + QLatin1Char('%');
}
} // namespace

void JournalTable::setRecords(QList<JournalRecord> records)
{
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int JournalTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(records_.size());
}

int JournalTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant JournalTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date:
        return QStringLiteral("Дата");
    case Time:
        return QStringLiteral("Час");
    case Computer:
        return QStringLiteral("Комп'ютер");
    case Pupil:
        return QStringLiteral("Учень");
    case Class:
        return QStringLiteral("Клас");
    case Mode:
        return QStringLiteral("Режим");
    case Total:
        return QStringLiteral("Всього");
    case Grade:
        return QStringLiteral("Оцінка");
    default:
        return journal::taskName(std::size_t(section - FirstTask));
    }
}

QVariant JournalTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= records_.size())
        return {};
    const JournalRecord &r = records_.at(index.row());
    const int column = index.column();
    const bool isTask = column >= FirstTask && column < Total;
    const JournalTask *task = isTask ? &r.tasks[std::size_t(column - FirstTask)]
        : column == Total            ? &r.total
                                     : nullptr;

    if (role == Qt::DisplayRole) {
        switch (column) {
        case Date:
            return r.finished.toString(QStringLiteral("dd.MM.yyyy"));
        case Time:
            return r.finished.toString(QStringLiteral("HH:mm"));
        case Computer:
            return r.computer;
        case Pupil:
            return r.pupil;
        case Class:
            return r.className;
        case Mode:
            return r.mode;
        case Total:
            return QStringLiteral("%1 (%2)").arg(r.total.correct).arg(percentText(r.total.percent));
        case Grade:
            return r.grade;
        default:
            return task->correct;
        }
    }
    if (role == SortRole) {
        if (column == Date || column == Time)
            return r.finished;
        if (task)
            return task->correct;
        if (column == Grade)
            return r.grade;
        return data(index, Qt::DisplayRole).toString().toLower();
    }
    if (role == Qt::ToolTipRole && task)
        return QStringLiteral("%1, %2").arg(percentText(task->percent), journal::timeText(task->seconds));
    if (role == Qt::TextAlignmentRole && column >= FirstTask)
        return int(Qt::AlignCenter);
    if (column == Grade && (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
        const std::optional<QColor> band = journal::bandColour(r.grade);
        if (!band)
            return {};
        if (role == Qt::BackgroundRole)
            return *band;
        return band->lightness() < 100 ? QColor(Qt::white) : QColor(Qt::black);
    }
    return {};
}

void JournalFilter::setDay(const QDate &day)
{
    day_ = day;
    invalidateFilter();
}

void JournalFilter::setClassName(const QString &name)
{
    className_ = name;
    invalidateFilter();
}

bool JournalFilter::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    const auto *table = static_cast<const JournalTable *>(sourceModel());
    const JournalRecord &r = table->records().at(row);
    return (day_.isNull() || r.finished.date() == day_) && (className_.isEmpty() || r.className == className_);
}

QList<JournalRecord> JournalFilter::shownRecords() const
{
    const auto *table = static_cast<const JournalTable *>(sourceModel());
    QList<JournalRecord> shown;
    for (int row = 0; row < rowCount(); ++row)
        shown.append(table->records().at(mapToSource(index(row, 0)).row()));
    return shown;
}

JournalView::JournalView(const QString &folder, QWidget *parent) : QWidget(parent), folder_(folder)
{
    setObjectName(QStringLiteral("JournalView"));
    setWindowTitle(QStringLiteral("Журнал уроку — %1").arg(QDir::toNativeSeparators(folder)));
    resize(1100, 640);

    addTable();

    days_ = new QComboBox(this);
    days_->setObjectName(QStringLiteral("DayFilter"));
    days_->setAccessibleName(QStringLiteral("День"));
    classes_ = new QComboBox(this);
    classes_->setObjectName(QStringLiteral("ClassFilter"));
    classes_->setAccessibleName(QStringLiteral("Клас"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("RecordCount"));
    auto *csv = new QPushButton(QStringLiteral("Експорт у CSV…"), this);
    csv->setObjectName(QStringLiteral("ExportCsv"));
    auto *pdf = new QPushButton(QStringLiteral("Зберегти PDF…"), this);
    pdf->setObjectName(QStringLiteral("SavePdf"));
    auto *printButton = new QPushButton(QStringLiteral("Друк…"), this);
    printButton->setObjectName(QStringLiteral("Print"));
    unreadableHead_ = new QLabel(QStringLiteral("Файли, які не вдалося прочитати:"), this);
    unreadable_ = new QListWidget(this);
    unreadable_->setObjectName(QStringLiteral("UnreadableFiles"));
    unreadable_->setMaximumHeight(110);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("День:"), this));
    bar->addWidget(days_);
    bar->addWidget(new QLabel(QStringLiteral("Клас:"), this));
    bar->addWidget(classes_);
    bar->addWidget(count_);
    bar->addStretch();
    bar->addWidget(csv);
    bar->addWidget(pdf);
    bar->addWidget(printButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("JournalPages"));
    items_ = new ItemsPage(pages_);
    pages_->addTab(view_, QStringLiteral("Записи"));
    pages_->addTab(items_, QStringLiteral("За завданнями"));
    journal::addPageKeys(*pages_);
    layout->addWidget(pages_);
    layout->addWidget(unreadableHead_);
    layout->addWidget(unreadable_);

    watchFolder();
    connect(days_, &QComboBox::currentIndexChanged, this, &JournalView::applyFilters);
    connect(classes_, &QComboBox::currentIndexChanged, this, &JournalView::applyFilters);
    connect(csv, &QPushButton::clicked, this, &JournalView::chooseCsv);
    connect(pdf, &QPushButton::clicked, this, &JournalView::choosePdf);
    connect(printButton, &QPushButton::clicked, this, &JournalView::printTable);
    reload();
}

// The records' table, sorted by date until the teacher sorts it otherwise.
void JournalView::addTable()
{
    filter_.setSourceModel(&table_);
    filter_.setSortRole(JournalTable::SortRole);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("JournalTable"));
    view_->setModel(&filter_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(JournalTable::Date, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
}

// A change in the folder reloads the table once the writing has settled.
void JournalView::watchFolder()
{
    watcher_ = new QFileSystemWatcher(this);
    if (QDir(folder_).exists())
        watcher_->addPath(folder_);
    reloadTimer_ = new Timer("ReloadTimer", 300, this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { reloadTimer_->setEnabled(true); });
    connect(reloadTimer_, &QTimer::timeout, this, [this] {
        reloadTimer_->setEnabled(false);
        reload();
    });
}

void JournalView::reload()
{
    QList<JournalRecord> records;
    unreadable_->clear();
    for (const JournalEntry &e : journal::readFolder(folder_)) {
        if (e.reading.record)
            records.append(*e.reading.record);
        else
            unreadable_->addItem(QStringLiteral("%1 — %2").arg(journal::plainName(e.fileName), e.reading.problem));
    }
    if (!QDir(folder_).exists())
        unreadable_->addItem(QStringLiteral("%1 — немає такої теки").arg(QDir::toNativeSeparators(folder_)));
    unreadableHead_->setVisible(unreadable_->count() > 0);
    unreadable_->setVisible(unreadable_->count() > 0);
    table_.setRecords(std::move(records));
    fillFilters();
    applyFilters();
    view_->resizeColumnsToContents();
}

void JournalView::fillFilters()
{
    const QVariant day = days_->currentData();
    const QString className = classes_->currentIndex() > 0 ? classes_->currentText() : QString();
    QList<QDate> days;
    QStringList classNames;
    for (const JournalRecord &r : table_.records()) {
        if (!days.contains(r.finished.date()))
            days.append(r.finished.date());
        if (!classNames.contains(r.className))
            classNames.append(r.className);
    }
    std::sort(days.begin(), days.end(), std::greater<>());
    classNames.sort(Qt::CaseInsensitive);

    const QSignalBlocker blockDays(days_);
    const QSignalBlocker blockClasses(classes_);
    days_->clear();
    days_->addItem(kAllDays, QDate());
    for (const QDate &d : days)
        days_->addItem(d.toString(QStringLiteral("dd.MM.yyyy")), d);
    days_->setCurrentIndex(std::max(0, days_->findData(day)));
    classes_->clear();
    classes_->addItem(kAllClasses);
    classes_->addItems(classNames);
    classes_->setCurrentIndex(className.isEmpty() ? 0 : std::max(0, classes_->findText(className)));
}

void JournalView::applyFilters()
{
    filter_.setDay(days_->currentData().toDate());
    filter_.setClassName(classes_->currentIndex() > 0 ? classes_->currentText() : QString());
    count_->setText(QStringLiteral("Записів: %1 з %2").arg(filter_.rowCount()).arg(table_.rowCount()));
    items_->setRecords(filter_.shownRecords(), title());
}

QString JournalView::title() const
{
    QString t = QStringLiteral("Журнал уроку");
    if (days_->currentIndex() > 0)
        t += QStringLiteral(", ") + days_->currentText();
    if (classes_->currentIndex() > 0)
        t += QStringLiteral(", клас ") + classes_->currentText();
    return t;
}

bool JournalView::exportCsv(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(journal::csvOf(filter_.shownRecords(), QLocale()));
    return file.commit();
}

bool JournalView::savePdf(const QString &path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    journal::print(filter_.shownRecords(), title(), QLocale(), printer);
    return QFile::exists(path);
}

void JournalView::chooseCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Експорт у CSV"),
                                                      QDir(exportFolder()).filePath(QStringLiteral("журнал.csv")),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportCsv(path);
}

void JournalView::choosePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Зберегти PDF"),
                                                      QDir(exportFolder()).filePath(QStringLiteral("журнал.pdf")),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

void JournalView::printTable()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        journal::print(filter_.shownRecords(), title(), QLocale(), printer);
}

#include "journal/JournalView.h"

#include "journal/FolderScanner.h"
#include "journal/ItemsPage.h"
#include "journal/JournalExport.h"
#include "ui/Timer.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kAllDays = QStringLiteral("Усі дні");
const QString kAllClasses = QStringLiteral("Усі класи");

// The teacher's own documents, not the shared folder that every pupil's machine can write.
QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString percentText(double percent)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(percent, 'f', 2) + QLatin1Char('%');
}

bool writePdf(const QString &html, const QString &path, QString *error)
{
    const QByteArray pdf = journal::pdfOf(html);
    if (pdf.isEmpty()) {
        if (error)
            *error = QStringLiteral("не вдалося створити PDF");
        return false;
    }
    return journal::saveFile(path, pdf, error);
}

// Runs `job` on a thread of its own while a busy dialog keeps the window alive:
// laying out and drawing some thousand rows takes seconds.
bool runAside(QWidget *parent, const QString &label, const std::function<bool()> &job)
{
    bool ok = false;
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setValue(0);
    QEventLoop loop;
    QThread *worker = QThread::create([&ok, &job] { ok = job(); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    return ok;
}
} // namespace

void JournalTable::setRecords(QList<JournalRecord> records, QStringList owners)
{
    beginResetModel();
    records_ = std::move(records);
    owners_ = std::move(owners);
    endResetModel();
}

bool JournalTable::hasOwners() const
{
    return std::any_of(owners_.cbegin(), owners_.cend(), [](const QString &o) { return !o.isEmpty(); });
}

int JournalTable::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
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
        return QStringLiteral("Усього");
    case Grade:
        return QStringLiteral("Оцінка");
    case Owner:
        return QStringLiteral("Власник файлу");
    default:
        // The most an exercise gives under its name, so that the columns stay narrow.
        return journal::taskHead(std::size_t(section - FirstTask))
            .replace(QStringLiteral(" ("), QStringLiteral("\n("));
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
        case Owner:
            return owners_.value(index.row());
        default:
            return task->correct;
        }
    }
    if (role == Qt::ToolTipRole && (column == Pupil || column == Computer || column == Class || column == Mode))
        return data(index, Qt::DisplayRole); // the whole of a name cut short in its column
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
    if (role == Qt::TextAlignmentRole && column >= FirstTask && column != Owner)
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
    // The proxy keeps its earlier verdict on each row until it is told to filter again, so the new
    // value has to be stored before this call.
    invalidateFilter();
}

void JournalFilter::setClassName(const QString &name)
{
    className_ = name;
    invalidateFilter();
}

// The row is one of the source table, not of the proxy. The cast relies on addTable having set a
// JournalTable as the source model.
bool JournalFilter::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    const auto *table = static_cast<const JournalTable *>(sourceModel());
    const JournalRecord &r = table->records().at(row);
    // A null day or an empty class switches its half of the test off; otherwise both have to
    // match.
    return (day_.isNull() || r.finished.date() == day_) && (className_.isEmpty() || r.className == className_);
}

// Walks the proxy's own rows and maps each back to the source, so the list follows both the filter
// and the current sorting. Reading table->records() by the proxy's row number would give the wrong
// records as soon as either is in use.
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
    missing_ = new QLabel(this);
    missing_->setObjectName(QStringLiteral("MissingFolder"));
    missing_->setTextFormat(Qt::PlainText);
    missing_->hide();
    unreadableHead_ = new QLabel(QStringLiteral("Файли, які не вдалося прочитати:"), this);
    unreadable_ = new QListWidget(this);
    unreadable_->setObjectName(QStringLiteral("UnreadableFiles"));
    unreadable_->setMaximumHeight(110);
    unreadableHead_->hide();
    unreadable_->hide();

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("День:"), this));
    bar->addWidget(days_);
    bar->addWidget(new QLabel(QStringLiteral("Клас:"), this));
    bar->addWidget(classes_);
    bar->addWidget(count_);
    bar->addStretch();
    addButtons(bar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(missing_);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("JournalPages"));
    items_ = new ItemsPage(pages_);
    pages_->addTab(view_, QStringLiteral("Записи"));
    pages_->addTab(items_, QStringLiteral("За завданнями"));
    journal::addPageKeys(*pages_);
    layout->addWidget(pages_);
    layout->addWidget(unreadableHead_);
    layout->addWidget(unreadable_);

    scanner_ = new FolderScanner(folder_, this);
    connect(scanner_, &FolderScanner::read, this, &JournalView::showEntries);
    watchFolder();
    connect(days_, &QComboBox::currentIndexChanged, this, &JournalView::applyFilters);
    connect(classes_, &QComboBox::currentIndexChanged, this, &JournalView::applyFilters);
    fillFilters();
    applyFilters();
    reload();
}

JournalView::~JournalView() = default;

void JournalView::addButtons(QHBoxLayout *bar)
{
    auto *csv = new QPushButton(QStringLiteral("Зберегти CSV…"), this);
    csv->setObjectName(QStringLiteral("ExportCsv"));
    auto *pdf = new QPushButton(QStringLiteral("Зберегти PDF…"), this);
    pdf->setObjectName(QStringLiteral("SavePdf"));
    auto *printButton = new QPushButton(QStringLiteral("Друкувати…"), this);
    printButton->setObjectName(QStringLiteral("Print"));
    bar->addWidget(csv);
    bar->addWidget(pdf);
    bar->addWidget(printButton);
    connect(csv, &QPushButton::clicked, this, &JournalView::chooseCsv);
    connect(pdf, &QPushButton::clicked, this, &JournalView::choosePdf);
    connect(printButton, &QPushButton::clicked, this, &JournalView::printTable);
}

// The records' table, sorted by date until the teacher sorts it otherwise.
void JournalView::addTable()
{
    filter_.setSourceModel(&table_);
    // Without its own role the proxy would sort by the displayed text.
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

// A change in the folder reloads the table a moment after it is first seen:
// writing a record is several changes, and a steady stream of records must
// not put the reading off for as long as it lasts.
void JournalView::watchFolder()
{
    watcher_ = new QFileSystemWatcher(this);
    watcher_->setObjectName(QStringLiteral("FolderWatcher"));
    reloadTimer_ = new Timer("ReloadTimer", kSettleMs, this);
    pollTimer_ = new Timer("PollTimer", kPollMs, this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!reloadTimer_->isEnabled())
            reloadTimer_->setEnabled(true);
    });
    connect(reloadTimer_, &QTimer::timeout, this, [this] {
        reloadTimer_->setEnabled(false);
        reload();
    });
    connect(pollTimer_, &QTimer::timeout, this, [this] {
        polled_ = true;
        reload();
    });
    pollTimer_->setEnabled(true);
}

void JournalView::reload()
{
    scanner_->request();
}

void JournalView::showEntries(const QList<JournalEntry> &entries, bool folderExists)
{
    // A folder that appeared, or was put back in place of the one watched, is
    // watched anew: the watch on a removed folder does not carry over.
    if (folderExists && (polled_ || watcher_->directories().isEmpty())) {
        if (!watcher_->directories().isEmpty())
            watcher_->removePaths(watcher_->directories());
        watcher_->addPath(folder_);
    } else if (!folderExists && !watcher_->directories().isEmpty()) {
        // A folder gone is let go of: on Windows the watch holds it open, and
        // no folder can be made under its name until that handle is closed.
        watcher_->removePaths(watcher_->directories());
    }
    polled_ = false;

    QList<JournalRecord> records;
    QStringList owners;
    for (const JournalEntry &e : entries) {
        if (e.reading.record) {
            records.append(*e.reading.record);
            owners.append(e.owner);
        }
    }
    showProblems(entries, folderExists);
    table_.setRecords(std::move(records), std::move(owners));
    view_->setColumnHidden(JournalTable::Owner, !table_.hasOwners());
    fillFilters();
    applyFilters();
    fitColumns();
}

// The first files that could not be read, by name, and how many more there are.
void JournalView::showProblems(const QList<JournalEntry> &entries, bool folderExists)
{
    missing_->setText(
        QStringLiteral("Теки «%1» немає. Перевірте налаштування журналу.").arg(QDir::toNativeSeparators(folder_)));
    missing_->setVisible(!folderExists);
    unreadable_->clear();
    int problems = 0;
    for (const JournalEntry &e : entries) {
        if (e.reading.record || ++problems > kShownProblems)
            continue;
        unreadable_->addItem(QStringLiteral("%1 — %2").arg(journal::plainName(e.fileName), e.reading.problem));
    }
    if (problems > kShownProblems)
        unreadable_->addItem(
            QStringLiteral("Ще файлів, які не вдалося прочитати: %1.").arg(problems - kShownProblems));
    unreadableHead_->setVisible(problems > 0);
    unreadable_->setVisible(problems > 0);
}

// Each column as wide as its widest cell, but no name so wide that the grade
// leaves the window: a long one is cut short, whole in its tooltip.
void JournalView::fitColumns()
{
    view_->resizeColumnsToContents();
    const int widest = view_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16;
    for (const int column : {JournalTable::Computer, JournalTable::Pupil, JournalTable::Class, JournalTable::Mode,
                             JournalTable::Owner}) {
        if (view_->columnWidth(column) > widest)
            view_->setColumnWidth(column, widest);
    }
}

// Rebuilds both boxes and keeps the choice by value, not by position. If 02.03 was chosen at index
// 1 and a record of 03.03 arrives, the new day takes index 1 and the choice is found again at
// index 2. A value that is gone is searched in vain, giving -1, which std::max turns into 0, the
// entry for everything.
void JournalView::fillFilters()
{
    const QVariant day = days_->currentData();
    // Index 0 is the entry for every class, so it is remembered as an empty name and not by its
    // caption.
    const QString className = classes_->currentIndex() > 0 ? classes_->currentText() : QString();
    QList<QDate> days;
    QStringList classNames;
    for (const JournalRecord &r : table_.records()) {
        if (!days.contains(r.finished.date()))
            days.append(r.finished.date());
        if (!classNames.contains(r.className))
            classNames.append(r.className);
    }
    // Newest day first.
    std::sort(days.begin(), days.end(), std::greater<>());
    classNames.sort(Qt::CaseInsensitive);

    // Clearing and refilling would otherwise emit currentIndexChanged and run applyFilters on
    // half-filled boxes. The blockers let go when the function returns.
    const QSignalBlocker blockDays(days_);
    const QSignalBlocker blockClasses(classes_);
    days_->clear();
    // The null date stored here is what JournalFilter::setDay takes as no limit, so applyFilters
    // can pass the data on unchanged.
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

// The heading for paper and PDF names only the filters in use: with a day and a class chosen it
// reads like "Журнал уроку, 02.03.2025, клас 10-А".
QString JournalView::title() const
{
    QString t = QStringLiteral("Журнал уроку");
    if (days_->currentIndex() > 0)
        t += QStringLiteral(", ") + days_->currentText();
    if (classes_->currentIndex() > 0)
        t += QStringLiteral(", клас ") + classes_->currentText();
    return t;
}

bool JournalView::exportCsv(const QString &path, QString *error) const
{
    return journal::saveFile(path, journal::csvOf(filter_.shownRecords(), QLocale()), error);
}

bool JournalView::savePdf(const QString &path, QString *error) const
{
    return writePdf(journal::tableHtml(filter_.shownRecords(), title(), QLocale()), path, error);
}

void JournalView::tell(const QString &path, const QString &error)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Журнал уроку"),
                    QStringLiteral("Файл «%1» не збережено: %2.").arg(QDir::toNativeSeparators(path), error),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ExportFailed"));
    box.exec();
}

void JournalView::chooseCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Зберегти CSV"),
                                                      QDir(exportFolder()).filePath(QStringLiteral("журнал.csv")),
                                                      QStringLiteral("CSV (*.csv)"));
    QString error;
    if (!path.isEmpty() && !exportCsv(path, &error))
        tell(path, error);
}

void JournalView::choosePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Зберегти PDF"),
                                                      QDir(exportFolder()).filePath(QStringLiteral("журнал.pdf")),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString html = journal::tableHtml(filter_.shownRecords(), title(), QLocale());
    QString error;
    if (!runAside(this, QStringLiteral("Зберігаю PDF…"), [&] { return writePdf(html, path, &error); }))
        tell(path, error);
}

void JournalView::printTable()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString html = journal::tableHtml(filter_.shownRecords(), title(), QLocale());
    runAside(this, QStringLiteral("Друкую…"), [&] {
        journal::print(html, printer);
        return true;
    });
}

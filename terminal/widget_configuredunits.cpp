// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/widget_configuredunits.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/printable.h"

namespace {
enum Column {
    Time,
    Model,
    Address,
    Baud,
    Parity,
    TimeOut,
    Attention,
    AltMode,
    Port,
    Device,
    Result,
    EarlierToday,
    ColumnCount
};
} // namespace

// The records newest first; the sort role gives numbers for the numeric columns.
class UnitRecordModel : public QAbstractTableModel {
public:
    UnitRecordModel(const std::vector<unitrecord::Record>& records, QObject* parent)
        : QAbstractTableModel(parent), records_(records.rbegin(), records.rend()) {
        const std::vector<bool> marks = unitrecord::earlierSameDay(records);
        marks_.assign(marks.rbegin(), marks.rend());
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return ConfiguredUnitsDialog::columns().value(section);
        if (o == Qt::Vertical && role == Qt::DisplayRole) return section + 1;
        return {};
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<size_t>(index.row());
        const unitrecord::Record& r = records_[row];
        const bool marked = marks_[row];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return printable::escaped(text(r, marked, index.column()));
        case Qt::UserRole: // sorting
            if (index.column() == Baud) return r.baud;
            if (index.column() == TimeOut) return r.timeout;
            if (index.column() == Time) return static_cast<qlonglong>(records_.size() - row);
            return text(r, marked, index.column());
        case Qt::BackgroundRole:
            return marked ? QVariant(QColor(255, 236, 160)) : QVariant();
        case Qt::ForegroundRole:
            return marked ? QVariant(QColor(Qt::black)) : QVariant();
        case Qt::ToolTipRole:
            if (marked)
                return "Address " + r.address + " was also set up earlier on " + r.time.left(10);
            return index.column() == Result && !r.detail.isEmpty()
                       ? QVariant(printable::escaped(r.detail))
                       : QVariant();
        default:
            return {};
        }
    }

private:
    static QString text(const unitrecord::Record& r, bool marked, int column) {
        switch (column) {
        case Time:
            return QString(r.time).replace('T', ' ');
        case Model:
            return r.method.isEmpty() ? r.model : r.method;
        case Address:
            return r.address;
        case Baud:
            return QString::number(r.baud);
        case Parity:
            return r.parity;
        case TimeOut:
            return QString::number(r.timeout);
        case Attention:
            return r.attention;
        case AltMode:
            return r.altMode;
        case Port:
            return r.port;
        case Device:
            return r.adapter.isEmpty() ? r.device : r.device + " (" + r.adapter + ")";
        case Result:
            return r.result;
        case EarlierToday:
            return marked ? QStringLiteral("yes") : QString();
        }
        return {};
    }
    std::vector<unitrecord::Record> records_;
    std::vector<bool> marks_;
};

const QStringList& ConfiguredUnitsDialog::columns() {
    static const QStringList c = {"Time",   "Model",    "Address",   "Baud",
                                  "Parity", "Time-out", "Attention", "Alternate Mode",
                                  "Port",   "Device",   "Result",    "Set Up Earlier Today"};
    return c;
}

ConfiguredUnitsDialog::ConfiguredUnitsDialog(
    const QString& recordPath, std::function<QString(const QString& caption)> savePicker,
    QWidget* parent)
    : QDialog(parent), recordPath_(recordPath), savePicker_(std::move(savePicker)) {
    setWindowTitle("Configured Units");
    read_ = unitrecord::read(recordPath);

    auto* layout = new QVBoxLayout(this);
    auto* where = new QLabel("Record: " + recordPath, this);
    where->setObjectName("RecordPath");
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_ = new QLabel(this);
    note_->setObjectName("RecordNote");
    note_->setWordWrap(true);

    model_ = new UnitRecordModel(read_.records, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    table_ = new QTableView(this);
    table_->setObjectName("UnitTable");
    table_->setAccessibleName("Configured units");
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the record's order, newest first
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    table_->setWordWrap(false);
    // Sizing every column to its content reads every cell: only the first rows are measured.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    table_->resizeColumnsToContents();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->verticalHeader()->setVisible(false); // source row numbers mean nothing once sorted
    if (sorted_->rowCount() > 0) table_->setCurrentIndex(sorted_->index(0, 0));

    // The header sorts with the mouse; this box does it from the keyboard.
    auto* sortRow = new QHBoxLayout;
    auto* sortLabel = new QLabel("Sort &by:", this);
    sortBox_ = new QComboBox(this);
    sortBox_->setObjectName("SortBox");
    sortBox_->addItem("Newest first");
    sortBox_->addItem("Oldest first");
    for (const QString& c : columns())
        sortBox_->addItem(c);
    sortLabel->setBuddy(sortBox_);
    connect(sortBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i <= 1)
            table_->sortByColumn(Time, i == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
        else
            table_->sortByColumn(i - 2, Qt::AscendingOrder);
    });
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(sortBox_);
    sortRow->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton("&Save As CSV...", QDialogButtonBox::ActionRole);
    save->setObjectName("SaveAsCsv");
    QPushButton* close = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    close->setObjectName("CloseButton");
    save->setAutoDefault(false);
    close->setDefault(true);
    connect(save, &QPushButton::clicked, this, &ConfiguredUnitsDialog::saveAsCsvClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(where);
    layout->addWidget(note_);
    layout->addLayout(sortRow);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    QString text = read_.error;
    const QString notes = unitrecord::readNotes(read_);
    if (!notes.isEmpty()) text = (text.isEmpty() ? QString() : text + "; ") + notes;
    if (text.isEmpty() && read_.records.empty())
        text = "No units set up yet: every \"Send Configuration\" adds a row here.";
    showNote(text);
    resize(900, 420);
    table_->setFocus();
}

ConfiguredUnitsDialog::~ConfiguredUnitsDialog() = default;

QString ConfiguredUnitsDialog::note() const {
    return note_->isHidden() ? QString() : note_->text();
}

void ConfiguredUnitsDialog::showNote(const QString& text) {
    note_->setText(text);
    note_->setAccessibleName(text);
    note_->setVisible(!text.isEmpty());
}

bool ConfiguredUnitsDialog::saveCsv(const QString& path) {
    const QByteArray bytes = unitrecord::csv(read_.records);
    const QString fail = "Unable to write to " + path;
    auto failed = [&](const QString& why) {
        showNote(fail + " (" + why + "): choose another file");
        return false;
    };
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return failed(QString::fromLocal8Bit(std::strerror(errno)).toLower());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed("not a regular file");
    }
    qsizetype done = 0;
    int err = 0;
    if (::ftruncate(fd, 0) != 0) err = errno;
    while (!err && done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    ::close(fd);
    if (err) return failed(QString::fromLocal8Bit(std::strerror(err)).toLower());
    showNote(QString("Saved %1 units to %2").arg(read_.records.size()).arg(path));
    return true;
}

void ConfiguredUnitsDialog::saveAsCsvClick() {
    const QString path = savePicker_ ? savePicker_("Save As CSV") : QString();
    if (!path.isEmpty()) saveCsv(path);
}

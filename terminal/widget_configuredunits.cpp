// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/widget_configuredunits.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/printable.h"
#include "config/unitrecordloader.h"

namespace {
// The technician's answer first (when, which address, which unit, how it went), the long
// device path last.
enum Column {
    // These values are positions: columns() lists its captions in this order, and the sort box
    // puts column c at item c + 2. A column added or moved here has to be moved in columns() too.
    Time,
    Address,
    Model,
    Result,
    EarlierToday,
    Port,
    Baud,
    Parity,
    TimeOut,
    Attention,
    AltMode,
    Device,
    ColumnCount
};

// The record's time (ISO 8601 with its offset) as the desktop shows a local time, to the
// second; the text as it stands when it is no time.
QString localTime(const QString& iso) {
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    if (!t.isValid()) return iso;
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Short time formats usually leave the seconds out. They are put in after the minutes, so
    // "HH:mm" becomes "HH:mm:ss" and "h:mm AP" becomes "h:mm:ss AP"; a format that already has
    // them stays as it is.
    if (!timeFormat.contains('s')) timeFormat.replace("mm", "mm:ss");
    return locale.toString(t.toLocalTime(),
                           locale.dateFormat(QLocale::ShortFormat) + ' ' + timeFormat);
}
} // namespace

// The records newest first, growing at its end as older ones are read; the sort role gives
// numbers for the numeric columns.
class UnitRecordModel : public QAbstractTableModel {
public:
    explicit UnitRecordModel(QObject* parent) : QAbstractTableModel(parent) {}
    // Adds records older than all before, newest first; marks the rows already shown that
    // an added complete upload of the same day and address came before.
    void addOlder(std::vector<unitrecord::Record>&& older) {
        // An empty batch has to stop here: beginInsertRows would otherwise get a last row before
        // its first, which Qt does not allow.
        if (older.empty()) return;
        const int first = static_cast<int>(records_.size());
        beginInsertRows({}, first, first + static_cast<int>(older.size()) - 1);
        for (auto& r : older) {
            // The row number is taken before anything is appended, so it is the index this record
            // gets in both records_ and marks_. The two grow together, one entry per record.
            const size_t row = records_.size();
            // The desktop's local day, whatever offset the record was written with.
            const QString key =
                unitrecord::localDay(r.time).toString(Qt::ISODate) + ' ' + r.address.toUpper();
            marks_.push_back(false);
            // Reading runs from new to old, so a row learns of an earlier upload only when that
            // older record arrives. Take three records of one address and day: row 0 waits in
            // unmarked_; row 1, complete, marks row 0 and then waits itself; row 2, complete,
            // marks row 1. Had row 1 failed, rows 0 and 1 would both wait until row 2 marked them.
            if (r.result == "complete") {
                auto it = unmarked_.find(key);
                if (it != unmarked_.end()) {
                    for (size_t newer : *it) {
                        marks_[newer] = true;
                        changed_.push_back(newer);
                    }
                    // A marked row stays marked, so it leaves the waiting list and is not visited
                    // again by still older records.
                    it->clear();
                }
            }
            // The row joins the list only after the marking above, or a complete upload would mark
            // itself. The record is moved away last, since the key and the result are read from it
            // first.
            unmarked_[key].push_back(row);
            records_.push_back(std::move(r));
        }
        endInsertRows();
        // Rows shown by earlier batches may have been marked just now, and views repaint them only
        // when told. The signals wait until endInsertRows, because views must not be sent to rows
        // while an insertion is still open.
        for (size_t row : changed_)
            emit dataChanged(index(static_cast<int>(row), 0),
                             index(static_cast<int>(row), ColumnCount - 1));
        changed_.clear();
    }
    const std::vector<unitrecord::Record>& records() const { return records_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // columns() holds the untranslated captions, so they are translated here at each request,
        // in the dialog's context where they were marked for translation.
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return QCoreApplication::translate(
                "ConfiguredUnitsDialog",
                ConfiguredUnitsDialog::columns().value(section).toLatin1().constData());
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
            // Text from the record is escaped only for showing and for tool tips; the sort role
            // below hands out the plain text.
            return printable::escaped(text(r, marked, index.column()));
        case Qt::UserRole: // sorting
            // Numbers are returned as numbers so that 9600 sorts before 19200; as text it would
            // come after.
            if (index.column() == Baud) return r.baud;
            if (index.column() == TimeOut) return r.timeout;
            // Row 0 is the newest and gives 0, row 5 gives -5, so ascending order means oldest
            // first. Using the row keeps the record's own order, which the localized time text
            // would not sort into.
            if (index.column() == Time) return -static_cast<qlonglong>(row); // file order
            return text(r, marked, index.column());
        case Qt::BackgroundRole:
            return marked ? QVariant(QColor(255, 236, 160)) : QVariant();
        // The marked background is a fixed light yellow, so the text colour is fixed with it; a
        // dark desktop theme's light text would be hard to read on it.
        case Qt::ForegroundRole:
            return marked ? QVariant(QColor(Qt::black)) : QVariant();
        case Qt::ToolTipRole:
            // The first match wins: a cell with something of its own to tell shows that, and the
            // remaining cells of a marked row explain the mark. The Time cell shows the time as it
            // was recorded, before conversion to the desktop's zone.
            if (index.column() == Device) return printable::escaped(text(r, marked, Device));
            if (index.column() == Time) return printable::escaped(r.time);
            if (index.column() == Model && !r.model.isEmpty() && !r.method.isEmpty())
                return printable::escaped(r.method); // how it was set up
            if (index.column() == Result && !r.detail.isEmpty())
                return printable::escaped(r.detail);
            if (marked)
                return printable::escaped(
                    ConfiguredUnitsDialog::tr("Address %1 was also set up earlier on %2")
                        .arg(r.address, unitrecord::localDay(r.time).toString(Qt::ISODate)));
            return {};
        default:
            return {};
        }
    }

private:
    static QString text(const unitrecord::Record& r, bool marked, int column) {
        switch (column) {
        case Time:
            return localTime(r.time);
        case Model:
            // Without a model the method stands in for it, which is why the tool tip adds the
            // method only when a model is shown.
            return r.model.isEmpty() ? r.method : r.model;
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
            return marked ? ConfiguredUnitsDialog::tr("yes") : QString();
        }
        return {};
    }
    std::vector<unitrecord::Record> records_;
    std::vector<bool> marks_;
    QHash<QString, std::vector<size_t>> unmarked_; // day + address: newer rows not yet marked
    std::vector<size_t> changed_;
};

const QStringList& ConfiguredUnitsDialog::columns() {
    // QT_TR_NOOP only marks the captions for the translation tools. The list is built once and
    // keeps the source text; headerData and the sort box translate it when they use it.
    static const QStringList c = {QT_TR_NOOP("Time"),
                                  QT_TR_NOOP("Address"),
                                  QT_TR_NOOP("Model"),
                                  QT_TR_NOOP("Result"),
                                  QT_TR_NOOP("Set Up Earlier Today"),
                                  QT_TR_NOOP("Port"),
                                  QT_TR_NOOP("Baud"),
                                  QT_TR_NOOP("Parity"),
                                  QT_TR_NOOP("Time-out"),
                                  QT_TR_NOOP("Attention"),
                                  QT_TR_NOOP("Alternate Mode"),
                                  QT_TR_NOOP("Device")};
    return c;
}

ConfiguredUnitsDialog::ConfiguredUnitsDialog(
    const QString& recordPath, std::function<QString(const QString& caption)> savePicker,
    QWidget* parent)
    : QDialog(parent), recordPath_(recordPath), savePicker_(std::move(savePicker)) {
    setWindowTitle(tr("Configured Units"));

    auto* layout = new QVBoxLayout(this);
    auto* where = new QLabel(tr("Record: %1").arg(recordPath), this);
    where->setObjectName("RecordPath");
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_ = new QLabel(this);
    note_->setObjectName("RecordNote");
    note_->setWordWrap(true);

    model_ = new UnitRecordModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    table_ = new QTableView(this);
    table_->setObjectName("UnitTable");
    table_->setAccessibleName(tr("Configured units"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current column. Column -1 takes that back,
    // and the proxy passes the model's rows through in their own order.
    table_->sortByColumn(-1, Qt::AscendingOrder); // the record's order, newest first
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->horizontalHeader()->setStretchLastSection(true); // the device takes what is left
    table_->setTextElideMode(Qt::ElideMiddle); // a device path keeps its start and its end
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    table_->setWordWrap(false);
    // Sizing every column to its content reads every cell: only the first rows are measured.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    table_->resizeColumnsToContents();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->verticalHeader()->setVisible(false); // source row numbers mean nothing once sorted

    // The header sorts with the mouse; this box does it from the keyboard.
    auto* sortRow = new QHBoxLayout;
    auto* sortLabel = new QLabel(tr("Sort &by:"), this);
    sortBox_ = new QComboBox(this);
    sortBox_->setObjectName("SortBox");
    sortBox_->addItem(tr("Newest first"));
    sortBox_->addItem(tr("Oldest first"));
    for (const QString& c : columns())
        sortBox_->addItem(tr(c.toLatin1().constData()));
    sortLabel->setBuddy(sortBox_);
    // Items 0 and 1 both sort by Time, descending for newest first because of the negative row
    // numbers in the sort role. The others stand two places after their column: "Address" is item
    // 3 and sorts column 1, ascending.
    connect(sortBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i <= 1)
            table_->sortByColumn(Time, i == 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
        else
            table_->sortByColumn(i - 2, Qt::AscendingOrder);
    });
    // A click on a header names its sort in the box, without sorting again.
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // Unblocked, setting the box would run the handler above, which sorts named
                // columns ascending: a header click for descending order would be undone at once.
                const QSignalBlocker quiet(sortBox_);
                if (column == Time || column < 0)
                    sortBox_->setCurrentIndex(column == Time && order == Qt::AscendingOrder);
                else
                    sortBox_->setCurrentIndex(column + 2);
            });
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(sortBox_);
    sortRow->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    save_ = buttons->addButton(tr("&Save As CSV..."), QDialogButtonBox::ActionRole);
    save_->setObjectName("SaveAsCsv");
    save_->setEnabled(false); // once the record is read
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("CloseButton");
    save_->setAutoDefault(false);
    // Close is the default button, and Save is kept from taking that role when it gets the focus.
    close->setDefault(true);
    connect(save_, &QPushButton::clicked, this, &ConfiguredUnitsDialog::saveAsCsvClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(where);
    layout->addWidget(note_);
    layout->addLayout(sortRow);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    resize(900, 420);
    // A window wider than the screen is narrowed before it is first shown; fitColumns may widen it
    // later, within the same limit.
    if (const QScreen* s = screen())
        resize(std::min(width(), s->availableGeometry().width()), height());
    table_->setFocus();

    showNote(tr("Reading the record..."));
    // The reader works in its own thread, but its results are fetched by this timer in the
    // window's thread, so the model and the widgets are only ever touched from there.
    loader_ = std::make_unique<UnitRecordLoader>(recordPath);
    poll_ = new QTimer(this);
    poll_->setInterval(20);
    connect(poll_, &QTimer::timeout, this, &ConfiguredUnitsDialog::takeRead);
    poll_->start();
}

bool ConfiguredUnitsDialog::loading() const {
    // The loader exists from the constructor until takeRead sees the end of reading, so the
    // pointer itself is the state.
    return loader_ != nullptr;
}

// Takes what the reader has read so far into the table; a bounded share at a time, so the
// window is never held up for long.
void ConfiguredUnitsDialog::takeRead() {
    UnitRecordLoader::Batch b = loader_->take(2000);
    const bool wasEmpty = model_->rowCount() == 0;
    model_->addOlder(std::move(b.records));
    // The first rows to arrive get a current cell, so the arrow keys have a place to start; later
    // batches leave the user's position alone.
    if (wasEmpty && model_->rowCount() > 0) table_->setCurrentIndex(sorted_->index(0, 0));
    // Fifty rows are as many as the header measures, so waiting for more would not improve the
    // widths. A shorter record is fitted when reading ends.
    if (!fitted_ && (model_->rowCount() >= 50 || b.done)) fitColumns();
    unitrecord::ReadResult counts;
    counts.skipped = b.skipped;
    // The unread part is mentioned only once reading has ended; until then the progress text tells
    // how much has been read.
    counts.unreadBytes = b.done ? b.unreadBytes : 0;
    QString text = b.error;
    const QString notes = unitrecord::readNotes(counts);
    if (!notes.isEmpty()) text = (text.isEmpty() ? QString() : text + "; ") + notes;
    if (!b.done) {
        const qint64 mb = 1024 * 1024;
        const QString so = tr("Reading the record, newest first: %1 of %2 MB, %3 units so far")
                               .arg(b.readBytes / mb)
                               .arg((b.totalBytes + mb - 1) / mb)
                               .arg(model_->rowCount());
        showNote(text.isEmpty() ? so : so + "; " + text);
        return;
    }
    // The timer stops before the loader goes, because takeRead uses loader_ without testing it.
    // From here loading() is false and the whole record can be saved.
    poll_->stop();
    loader_.reset();
    save_->setEnabled(true);
    if (text.isEmpty() && model_->rowCount() == 0)
        text = tr("No units set up yet: every \"Send Configuration\" adds a row here.");
    readNote_ = text;
    showNote(text);
}

// Every column as wide as its first rows need, and the dialog wide enough to show all of
// them but the device's, which takes what is left.
void ConfiguredUnitsDialog::fitColumns() {
    // Set at the start and never cleared: the fit happens once, so widths the user changes while
    // more rows arrive are kept.
    fitted_ = true;
    table_->resizeColumnsToContents();
    // The scroll bar's width is counted from its size hint, whether or not it shows yet, so that
    // its appearance later does not cover part of the columns.
    int width = table_->frameWidth() * 2 + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < ColumnCount - 1; ++c)
        width += table_->horizontalHeader()->sectionSize(c);
    // Some of the device's column; it stretches over whatever is left, elided in the middle.
    const int deviceWidth = fontMetrics().horizontalAdvance("/dev/ttyUSB0 (FTDI)");
    table_->horizontalHeader()->resizeSection(Device, deviceWidth);
    width += deviceWidth;
    const QMargins m = layout()->contentsMargins();
    width += m.left() + m.right();
    const QRect avail = screen() ? screen()->availableGeometry() : QRect();
    if (avail.isValid()) width = std::min(width, avail.width());
    // The dialog only grows here; one that is already wide enough keeps its size.
    if (width <= this->width()) return;
    resize(width, height());
    // Grown to the right: kept on the screen.
    if (avail.isValid() && isVisible() && frameGeometry().right() > avail.right())
        move(std::max(avail.left(), x() - (frameGeometry().right() - avail.right())), y());
}

// Defined here because the header only declares UnitRecordLoader, and unique_ptr needs the
// complete type to delete it. Closing the dialog during reading therefore destroys the loader too.
ConfiguredUnitsDialog::~ConfiguredUnitsDialog() = default;

QString ConfiguredUnitsDialog::note() const {
    // isHidden tells whether the label itself was hidden, not whether it is on screen, so the note
    // can be read before the dialog is shown.
    return note_->isHidden() ? QString() : note_->text();
}

void ConfiguredUnitsDialog::showNote(const QString& text) {
    note_->setText(text);
    note_->setAccessibleName(text);
    note_->setVisible(!text.isEmpty());
}

bool ConfiguredUnitsDialog::saveCsv(const QString& path) {
    const std::vector<unitrecord::Record>& newestFirst = model_->records();
    QByteArray bytes = unitrecord::csvHeader();
    // The model holds the newest first; going backwards writes the CSV oldest first. Only records
    // taken in so far are written, which is why the button waits for the end of reading.
    for (auto r = newestFirst.rbegin(); r != newestFirst.rend(); ++r)
        bytes += unitrecord::csvRow(*r);
    auto failed = [&](const QString& why) {
        showNote(tr("Unable to write to %1 (%2): choose another file").arg(path, why));
        return false;
    };
    // O_NONBLOCK keeps the window from hanging when the path names a pipe without a reader, and
    // O_NOCTTY keeps a terminal from becoming the controlling one. O_TRUNC is left out on purpose:
    // nothing is cut before the check below has shown a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return failed(QString::fromLocal8Bit(std::strerror(errno)).toLower());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(tr("not a regular file"));
    }
    qsizetype done = 0;
    int err = 0;
    if (::ftruncate(fd, 0) != 0) err = errno;
    // write may take only part of the bytes, so the loop goes on from `done`. A signal's
    // interruption is retried, and a result of 0 counts as a full disk, as it would otherwise loop
    // forever.
    while (!err && done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    // Some write errors surface only when the data is forced to the disk, so success is reported
    // after fsync. The error is kept in err because close may change errno.
    if (!err && ::fsync(fd) != 0) err = errno;
    ::close(fd);
    if (err) return failed(QString::fromLocal8Bit(std::strerror(err)).toLower());
    showNote(tr("Saved %1 units to %2").arg(newestFirst.size()).arg(path));
    return true;
}

void ConfiguredUnitsDialog::saveAsCsvClick() {
    // Without a picker, or when the user cancels, the path is empty and nothing happens. The
    // result of saveCsv needs no handling here, as the note tells either outcome.
    const QString path = savePicker_ ? savePicker_(tr("Save As CSV")) : QString();
    if (!path.isEmpty()) saveCsv(path);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/widget_siteplandialog.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/printable.h"
#include "config/planfile.h"
#include "config/unitvalues.h"

namespace {
// Shows a site plan as a table with the state the upload record gives each row, and lets the user
// pick a row for the wizard. openPlan() reads the plan on a worker thread, planRead() shows its
// rows and starts a second worker that tallies the record, and statusRead() takes over that tally;
// from then on recorded() adds new uploads to it. Each openPlan() has its own `wanted_` flag, and
// a result whose flag was cleared is dropped. The table model only points at the dialog's plan and
// status, so it must be told before the plan is replaced and after the status changes.
enum Column { Line, Unit, Model, Address, Baud, Status, Time, Port, Detail, ColumnCount };
} // namespace

// The plan's rows, with their status once it is known.
class PlanRowModel : public QAbstractTableModel {
    // The class has no Q_OBJECT, so this gives it a tr() with its own translation context.
    Q_DECLARE_TR_FUNCTIONS(PlanRowModel)

public:
    explicit PlanRowModel(QObject* parent) : QAbstractTableModel(parent) {}
    // Keeps the pointer, not a copy: the plan must outlive its use here. The status is dropped
    // with the old plan because its entries are matched to rows by position.
    void setPlan(const siteplan::Plan* plan) {
        beginResetModel();
        plan_ = plan;
        status_ = nullptr;
        endResetModel();
    }
    void setStatus(const std::vector<planstatus::RowStatus>* status) {
        status_ = status;
        // Status to Detail are the last columns and the ones filled from the status, so one range
        // repaints them; a column that depends on the status but stands before Status would stay
        // stale. Without rows there is no valid index to announce.
        if (rowCount() > 0) emit dataChanged(index(0, Status), index(rowCount() - 1, Detail));
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !plan_ ? 0 : int(plan_->rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // The names must stand in the order of Column, since the section number picks one
        // directly.
        const QString names[] = {tr("Line"),   tr("Unit"), tr("Model"), tr("Address"), tr("Baud"),
                                 tr("Status"), tr("Time"), tr("Port"),  tr("Detail")};
        return section >= 0 && section < ColumnCount ? names[section] : QString();
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || !plan_ || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const siteplan::Row& r = plan_->rows[static_cast<size_t>(i.row())];
        // Null until the record has been read, and for a row beyond the status list; the columns
        // below handle both the same way.
        const planstatus::RowStatus* s =
            status_ && size_t(i.row()) < status_->size() ? &(*status_)[size_t(i.row())] : nullptr;
        switch (i.column()) {
        case Line:
            return r.line;
        case Unit:
            return printable::escaped(r.unit);
        case Model:
            return siteplan::methodText(r);
        case Address:
            return r.address;
        case Baud:
            return unitvalues::storedRateText(r.baudIndex);
        case Status:
            return s ? planstatus::shownStateText(s->state) : tr("reading the record...");
        case Time: {
            // The desktop's local time, to the minute; the record's own text in the tooltip.
            if (!s || role == Qt::ToolTipRole) return s ? s->time : QString();
            // A time text that cannot be read is shown as it stands instead of leaving the cell
            // empty.
            const QDateTime t = unitrecord::localTime(s->time);
            return t.isValid() ? t.toString("yyyy-MM-dd HH:mm") : s->time;
        }
        case Port:
            return s ? (s->port.isEmpty() ? s->device : s->port) : QString();
        case Detail: {
            QStringList parts;
            if (s && !s->shownDetail.isEmpty()) parts << s->shownDetail;
            const QString w = siteplan::shownRowWarnings(*plan_, i.row());
            if (!w.isEmpty()) parts << w;
            if (!r.note.isEmpty()) parts << r.note;
            // Escaped after joining, so the status detail, the warnings and the plan's note all
            // pass through it.
            return printable::escaped(parts.join("; "));
        }
        }
        return {};
    }

private:
    const siteplan::Plan* plan_ = nullptr;
    const std::vector<planstatus::RowStatus>* status_ = nullptr;
};

// `picker` asks for a file name, given a title and whether the file is to be saved; an empty
// function acts like a cancelled choice. `plan_` starts as an empty plan, never null, so rowOf()
// and chooseRow() can use it before a plan is open.
SitePlanDialog::SitePlanDialog(const QString& recordPath,
                               std::function<QString(const QString&, bool)> picker, QWidget* parent)
    : QDialog(parent), recordPath_(recordPath), picker_(std::move(picker)),
      plan_(std::make_shared<siteplan::Plan>()) {
    setWindowTitle(tr("Site Plan"));
    setObjectName("SitePlanDialog");
    auto* layout = new QVBoxLayout(this);
    path_ = new QLabel(tr("No plan open: choose \"Open Plan...\""), this);
    path_->setObjectName("PlanPath");
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_ = new QLabel(this);
    summary_->setObjectName("PlanSummary");
    warnings_ = new QLabel(this);
    warnings_->setObjectName("PlanWarnings");
    warnings_->setWordWrap(true);
    warnings_->setVisible(false);
    note_ = new QLabel(this);
    note_->setObjectName("PlanNote");
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setVisible(false);

    model_ = new PlanRowModel(this);
    table_ = new QTableView(this);
    table_->setObjectName("PlanTable");
    table_->setAccessibleName(tr("Planned units"));
    table_->setAccessibleDescription(tr("Enter or a double click sets the wizard to the unit"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons instead of from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Limits how many rows are measured for a column's width, so a long plan does not hold up the
    // window.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    // Enter (and a double click) chooses the row.
    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex& i) { chooseRow(i.row()); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(tr("&Open Plan..."), QDialogButtonBox::ActionRole);
    open->setObjectName("OpenPlan");
    next_ = buttons->addButton(tr("&Next Pending"), QDialogButtonBox::ActionRole);
    next_->setObjectName("NextPending");
    save_ = buttons->addButton(tr("&Save Status As CSV..."), QDialogButtonBox::ActionRole);
    save_->setObjectName("SaveStatusAsCsv");
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("CloseButton");
    // Enter in the table chooses its row: no button takes it.
    for (QPushButton* b : {open, next_, save_, close}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    next_->setEnabled(false);
    save_->setEnabled(false);
    connect(open, &QPushButton::clicked, this, &SitePlanDialog::openPlanClick);
    connect(next_, &QPushButton::clicked, this, &SitePlanDialog::nextPendingClick);
    connect(save_, &QPushButton::clicked, this, &SitePlanDialog::saveStatusAsCsvClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(path_);
    layout->addWidget(summary_);
    layout->addWidget(warnings_);
    layout->addWidget(note_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(860, 440);
}

SitePlanDialog::~SitePlanDialog() {
    // Clearing the flag is enough, with no wait: the workers hold the plan, the tally and the flag
    // through shared pointers and never touch the dialog.
    if (wanted_) *wanted_ = false;
}

bool SitePlanDialog::rowsShown() const {
    return model_->rowCount() > 0;
}

QString SitePlanDialog::summary() const {
    return summary_->text();
}

QString SitePlanDialog::warnings() const {
    // isHidden() rather than !isVisible(): a label also counts as not visible while the dialog
    // itself is not shown, and its text would then be lost to the caller.
    return warnings_->isHidden() ? QString() : warnings_->text();
}

QString SitePlanDialog::note() const {
    return note_->isHidden() ? QString() : note_->text();
}

void SitePlanDialog::showNote(const QString& text) {
    note_->setText(text);
    note_->setAccessibleName(text);
    note_->setVisible(!text.isEmpty());
}

void SitePlanDialog::openPlan(const QString& path) {
    if (wanted_) *wanted_ = false;
    // A new flag, not the old one set back to true: the earlier workers and their finish handlers
    // still hold the old one and would come back to life.
    wanted_ = std::make_shared<std::atomic<bool>>(true);
    planPath_ = path;
    stage_ = Stage::Plan;
    tally_.reset();
    status_.clear();
    // The model lets go of the old plan before the next line may destroy it.
    model_->setPlan(nullptr);
    plan_ = std::make_shared<siteplan::Plan>();
    path_->setText(tr("Plan: %1").arg(path));
    summary_->clear();
    warnings_->setVisible(false);
    next_->setEnabled(false);
    save_->setEnabled(false);
    showNote(tr("Reading the plan..."));
    auto* watcher = new QFutureWatcher<std::shared_ptr<siteplan::Plan>>(this);
    const auto wanted = wanted_;
    connect(watcher, &QFutureWatcher<std::shared_ptr<siteplan::Plan>>::finished, this,
            [this, watcher, wanted] {
                watcher->deleteLater();
                if (*wanted) planRead(watcher->result());
            });
    // Set after the connection, so a read that ends at once is still noticed. The worker gets its
    // own copy of the path and nothing of the dialog.
    watcher->setFuture(QtConcurrent::run(
        [path] { return std::make_shared<siteplan::Plan>(planfile::read(path)); }));
}

void SitePlanDialog::planRead(std::shared_ptr<siteplan::Plan> plan) {
    // A plan with any problem is refused whole; `plan_` stays the empty plan openPlan() put there,
    // and planOpened is not emitted.
    if (!plan->problems.isEmpty()) {
        stage_ = Stage::Idle;
        showNote(siteplan::refusal(*plan));
        return;
    }
    plan_ = std::move(plan);
    // Emitted when `plan_` is already the new plan but the model has no rows yet, so rowsShown()
    // is still false for a slot called directly.
    emit planOpened(planPath_);
    model_->setPlan(plan_.get());
    table_->resizeColumnsToContents();
    table_->setCurrentIndex(model_->index(0, 0));
    QStringList planWide;
    // Warnings with a row number are left to the Detail column; only those about the whole plan go
    // above the table.
    for (const siteplan::Warning& w : plan_->warnings)
        if (w.row < 0) planWide << w.shown;
    int shared = 0;
    // Counts rows, not groups: two units with the same address on one line add 2.
    for (size_t k = 0; k < plan_->rows.size(); ++k)
        shared += !siteplan::rowWarnings(*plan_, int(k)).isEmpty();
    if (shared)
        planWide << tr("%n unit(s) share an address with another on the same line (see Detail)", "",
                       shared);
    warnings_->setText(planWide.join("\n"));
    warnings_->setAccessibleName(warnings_->text());
    warnings_->setVisible(!planWide.isEmpty());
    summary_->setText(tr("%n unit(s) planned; reading the record...", "", int(plan_->rows.size())));
    showNote({});

    stage_ = Stage::Status;
    auto tally = std::make_shared<planstatus::Tally>(*plan_);
    struct Read {
        QString notes, error;
    };
    auto* watcher = new QFutureWatcher<Read>(this);
    const auto wanted = wanted_;
    const auto keepPlan = plan_; // the tally refers to it
    connect(watcher, &QFutureWatcher<Read>::finished, this,
            [this, watcher, wanted, tally, keepPlan] {
                watcher->deleteLater();
                if (*wanted) statusRead(tally, watcher->result().notes, watcher->result().error);
            });
    const QString record = recordPath_;
    // Until the finish handler runs, only this worker touches the tally, so it needs no lock. The
    // flag is handed on as a question, so that a read no longer wanted can end early.
    watcher->setFuture(QtConcurrent::run([tally, record, wanted, keepPlan] {
        const planfile::StatusRead r =
            planfile::readInto(*tally, record, [wanted] { return wanted->load(); });
        return Read{r.notes, r.error};
    }));
}

void SitePlanDialog::statusRead(std::shared_ptr<planstatus::Tally> tally, const QString& notes,
                                const QString& error) {
    stage_ = Stage::Idle;
    tally_ = std::move(tally);
    // recorded() counts up from here, so each later upload gets a higher order than the one
    // before; half the range is left before the count could overflow.
    order_ = std::numeric_limits<qint64>::max() / 2;
    // An error takes the place of the notes, but the status is shown and can be saved either way.
    showNote(error.isEmpty() ? (notes.isEmpty() ? QString() : recordPath_ + ": " + notes) : error);
    save_->setEnabled(true);
    showStatus();
    // Measured only now, when these columns have their final texts; Detail needs no measuring, as
    // the last section stretches.
    for (int c : {Status, Time, Port})
        table_->resizeColumnToContents(c);
}

void SitePlanDialog::showStatus() {
    status_ = tally_->result();
    // Called after every change although the pointer stays the same, since this is what makes the
    // table repaint.
    model_->setStatus(&status_);
    summary_->setText(planstatus::summary(status_));
    summary_->setAccessibleName(summary_->text());
    // A negative answer means no row is pending, so the button has nowhere to go.
    next_->setEnabled(planstatus::nextPending(status_, -1) >= 0);
}

void SitePlanDialog::recorded(const unitrecord::Record& r) {
    // Before the record has been read there is no tally to add to, and an upload made for another
    // plan, or for none, does not concern these rows.
    if (!tally_ || r.plan != plan_->name) return;
    tally_->add(r, ++order_);
    showStatus();
}

// The first row with that unit, or -1 when the plan has none.
int SitePlanDialog::rowOf(const QString& unit) const {
    for (size_t k = 0; k < plan_->rows.size(); ++k)
        if (plan_->rows[k].unit == unit) return int(k);
    return -1;
}

void SitePlanDialog::chooseRow(int row) {
    if (row < 0 || row >= int(plan_->rows.size())) return;
    table_->setCurrentIndex(model_->index(row, 0));
    // Emitted before accept(), so a directly connected slot runs while the dialog is still open.
    emit rowChosen(row);
    accept();
}

void SitePlanDialog::nextPendingClick() {
    if (!tally_) return;
    // With no current row, row() is -1, the same start showStatus() uses.
    const int row = planstatus::nextPending(status_, table_->currentIndex().row());
    if (row >= 0) chooseRow(row);
}

void SitePlanDialog::openPlanClick() {
    const QString path = picker_ ? picker_(tr("Open Site Plan"), false) : QString();
    if (!path.isEmpty()) openPlan(path);
}

void SitePlanDialog::saveStatusAsCsvClick() {
    const QString path = picker_ ? picker_(tr("Save Status As CSV"), true) : QString();
    if (!path.isEmpty()) saveStatusCsv(path);
}

// Returns whether the file was written; the note shows the outcome in both cases.
bool SitePlanDialog::saveStatusCsv(const QString& path) {
    const QByteArray bytes = planstatus::statusCsv(*plan_, status_);
    auto failed = [&](const QString& why) {
        showNote(tr("Unable to write to %1 (%2): choose another file").arg(path, why));
        return false;
    };
    // A FIFO or device is refused before anything could wait on it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return failed(QString::fromLocal8Bit(std::strerror(errno)).toLower());
    struct stat st {};
    // O_NONBLOCK keeps the open from waiting, but a FIFO that has a reader still opens, so the
    // file type is checked as well.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(tr("not a regular file"));
    }
    // Emptied only now that it is known to be a regular file, which is why the open has no
    // O_TRUNC.
    int err = ::ftruncate(fd, 0) != 0 ? errno : 0;
    // A write may take only part of the bytes, so the loop goes on from `done`; an interrupted one
    // is repeated. A write of 0 bytes counts as a full disk, as the loop would otherwise never
    // end.
    for (qsizetype done = 0; !err && done < bytes.size();) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    // Brings out errors the system met only when storing the data. The code is kept in `err`
    // because close() may change errno.
    if (!err && ::fsync(fd) != 0) err = errno;
    ::close(fd);
    if (err) return failed(QString::fromLocal8Bit(std::strerror(err)).toLower());
    showNote(tr("Saved the status of %n unit(s) to %1", "", int(status_.size())).arg(path));
    return true;
}

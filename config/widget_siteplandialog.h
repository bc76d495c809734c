// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Site Plan" dialog: a plan's rows with their status from the record, a summary and the
// plan's warnings; Enter or a double click chooses a row for the wizard, "Next Pending" the
// next row not yet set up. The plan and the record are read in another thread: the rows show
// as soon as the plan is read, their status once the record is; the window never waits on
// either. An upload the window records afterwards updates the status at once.
#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "config/planstatus.h"
#include "config/siteplan.h"

class QLabel;
class QPushButton;
class QTableView;
class PlanRowModel;

class SitePlanDialog : public QDialog {
    Q_OBJECT
public:
    // `picker` gives a path to open (forSaving false) or save, or empty on cancel.
    SitePlanDialog(const QString& recordPath,
                   std::function<QString(const QString& caption, bool forSaving)> picker,
                   QWidget* parent = nullptr);
    ~SitePlanDialog() override;

    // Reads the plan at `path`, then its status, in the background.
    void openPlan(const QString& path);
    QString planPath() const { return planPath_; }
    // The plan read (no rows while it is read or when it was refused).
    const siteplan::Plan& plan() const { return *plan_; }
    const std::vector<planstatus::RowStatus>& statuses() const { return status_; }
    // Whether the plan or its status is still being read.
    bool loading() const { return stage_ != Stage::Idle; }
    // Whether the rows are shown (the plan read), and the status known.
    bool rowsShown() const;
    bool statusKnown() const { return tally_ != nullptr; }

    QTableView* table() const { return table_; }
    QString summary() const;
    QString warnings() const;
    QString note() const;

    // An upload the window has just recorded: its row's status changes at once.
    void recorded(const unitrecord::Record& r);
    // The row of `unit`, or -1.
    int rowOf(const QString& unit) const;
    // Chooses `row` for the wizard (rowChosen) and closes.
    void chooseRow(int row);
    void nextPendingClick();
    void openPlanClick();
    void saveStatusAsCsvClick();
    // Writes the hand-over CSV; false (the note saying why) on failure.
    bool saveStatusCsv(const QString& path);

signals:
    void rowChosen(int row);
    // A plan was read without problems: the window keeps its path to reopen it.
    void planOpened(const QString& path);

private:
    enum class Stage { Idle, Plan, Status };
    void planRead(std::shared_ptr<siteplan::Plan> plan);
    void statusRead(std::shared_ptr<planstatus::Tally> tally, const QString& notes,
                    const QString& error);
    void showStatus();
    void showNote(const QString& text);

    QString recordPath_;
    std::function<QString(const QString&, bool)> picker_;
    QString planPath_;
    std::shared_ptr<siteplan::Plan> plan_;
    std::shared_ptr<planstatus::Tally> tally_;
    qint64 order_ = 0; // of the records added after the read, later than every line
    std::vector<planstatus::RowStatus> status_;
    Stage stage_ = Stage::Idle;
    // Tells a read under way that its answer is no longer wanted.
    std::shared_ptr<std::atomic<bool>> wanted_;
    PlanRowModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* path_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* save_ = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/widget_portmapdialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The settings section that the constructor reads and accept writes; both have to use the same
// one.
const QString kPorts = QStringLiteral("PORTS");

// The list opens wide enough for whole device texts, which are longer than the box.
void fitList(QComboBox* box) {
    QAbstractItemView* list = box->view();
    list->setMinimumWidth(box->count() ? list->sizeHintForColumn(0) + 24 : 0);
}
} // namespace

PortMapDialog::PortMapDialog(const IniFile& ini, SettingsWriter* writer, DeviceLister lister,
                             PresenceCheck present, QWidget* parent)
    : QDialog(parent), writer_(writer), lister_(std::move(lister)), present_(std::move(present)) {
    setObjectName("PortMapDialog");
    setWindowTitle(tr("Map Ports"));
    setAccessibleName(tr("Map Ports"));
    // The writer announces every job it finishes, not just this dialog's; saved picks out its own
    // by the job number.
    connect(writer_, &SettingsWriter::written, this, &PortMapDialog::saved);

    // ports_ and start_ stay as they were on opening, and accept hands them over with the current
    // texts to work out what to write. Only devices_ is renewed by the rescan.
    ports_ = ini.readSection(kPorts);
    if (lister_) devices_ = lister_();
    start_ = portmap::rows(ports_, devices_);

    auto* intro = new QLabel(
        tr("Choose the device each port name opens. Detected devices are listed; any device path "
           "may be typed, or a serial device server's port as rfc2217://HOST:PORT or "
           "tcp://HOST:PORT. A USB adapter keeps its name in another socket."),
        this);
    intro->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("<b>Port</b>"), this), 0, 0);
    grid->addWidget(new QLabel(tr("<b>Device</b>"), this), 0, 1);
    grid->addWidget(new QLabel(tr("<b>Now</b>"), this), 0, 2);
    int r = 1;
    for (const portmap::Row& row : start_) {
        auto* name = new QLabel(row.name, this);
        auto* box = new QComboBox(this);
        box->setObjectName("PortMap" + row.name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr); // the box holds exactly what was typed
        box->setMinimumContentsLength(64);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setAccessibleName(row.name);
        box->setAccessibleDescription(tr("Device path that %1 opens").arg(row.name));
        name->setBuddy(box);
        auto* now = new QLabel(this);
        // Read as shown ("present"), as a label's text is; the description says whose it is.
        now->setAccessibleDescription(tr("Whether the device %1 opens is there now").arg(row.name));
        // The column is reserved for the wider of the two words, so the layout does not shift when
        // a device comes or goes.
        now->setMinimumWidth(
            std::max(now->fontMetrics().horizontalAdvance(portmap::presenceText(false)),
                     now->fontMetrics().horizontalAdvance(portmap::presenceText(true))) +
            8);
        grid->addWidget(name, r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(now, r, 2);
        // boxes_, presence_ and start_ share one index per port row. The row's index is copied for
        // the handler because r goes on counting; row 1 of the grid is index 0, below the
        // headings.
        boxes_.push_back(box);
        presence_.push_back(now);
        const int index = r - 1;
        connect(box, &QComboBox::editTextChanged, this, [this, index] { updatePresence(index); });
        // A picked device shows from the start of its path, the part that tells devices apart.
        connect(box, &QComboBox::activated, this, [box] { box->lineEdit()->setCursorPosition(0); });
        ++r;
    }
    grid->setColumnStretch(1, 1);

    message_ = new QLabel(this);
    message_->setObjectName("PortMapMessage");
    message_->setWordWrap(true);
    message_->setStyleSheet("color: #b00000;");
    message_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_ = buttons;
    buttons->setObjectName("PortMapButtons");
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PortMapDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PortMapDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(message_);
    layout->addWidget(buttons);

    // Fill the boxes: the device items, then the row's own text in the edit field.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        QComboBox* box = boxes_[i];
        for (const SerialDevice& d : devices_)
            box->addItem(portmap::deviceItemText(d));
        fitList(box);
        // The row's text has to come after the items: an editable box takes its first item's text
        // as soon as one is added.
        box->setEditText(start_[i].text);
        box->lineEdit()->setCursorPosition(0);
        // Called directly as well, since setting a text equal to the current one sends no signal
        // and the label would stay empty.
        updatePresence(static_cast<int>(i));
    }
    if (!boxes_.empty()) boxes_.front()->setFocus();

    rescan_ = new QTimer(this);
    rescan_->setObjectName("PortMapRescan");
    rescan_->setInterval(kRescanMs);
    connect(rescan_, &QTimer::timeout, this, &PortMapDialog::refreshDevices);
    rescan_->start();
}

QComboBox* PortMapDialog::pathBox(const QString& name) const {
    // The position in portNames is used as the row's index, so the rows must come in that same
    // order. Letter case does not matter, and an unknown name gives null.
    const qsizetype i = portmap::portNames().indexOf(name.toUpper());
    return i >= 0 && static_cast<size_t>(i) < boxes_.size() ? boxes_[static_cast<size_t>(i)]
                                                            : nullptr;
}

QString PortMapDialog::presence(const QString& name) const {
    const qsizetype i = portmap::portNames().indexOf(name.toUpper());
    return i >= 0 && static_cast<size_t>(i) < presence_.size()
               ? presence_[static_cast<size_t>(i)]->text()
               : QString();
}

QString PortMapDialog::message() const {
    return message_->isHidden() ? QString() : message_->text();
}

QStringList PortMapDialog::texts() const {
    QStringList out;
    for (const QComboBox* box : boxes_)
        out << box->currentText();
    return out;
}

void PortMapDialog::updatePresence(int row) {
    const size_t i = static_cast<size_t>(row);
    // The box may hold an item's display text instead of a bare path, so it is first turned into a
    // path with the row's default at hand.
    const QString path = portmap::pathForText(boxes_[i]->currentText(), devices_,
                                              portmap::defaultPath(start_[i].name));
    // A listed device counts as present without further asking; the check, if one was given, is
    // for paths outside the list.
    const bool present =
        portmap::findDevice(path, devices_) || (present_ && present_(path.toStdString()));
    presence_[i]->setText(portmap::presenceText(path, present));
    // The whole text, for a path longer than the box.
    boxes_[i]->setToolTip(boxes_[i]->currentText());
}

void PortMapDialog::refreshDevices() {
    std::vector<SerialDevice> now = lister_ ? lister_() : std::vector<SerialDevice>{};
    QStringList items;
    for (const SerialDevice& d : now)
        items << portmap::deviceItemText(d);
    QStringList before;
    for (const SerialDevice& d : devices_)
        before << portmap::deviceItemText(d);
    devices_ = std::move(now);
    // Boxes are rebuilt only when the shown texts differ, so an ordinary rescan does not disturb a
    // list the user has open or a text being typed.
    if (items != before) {
        for (QComboBox* box : boxes_) {
            // Rebuilding the items clears the edit field; what was typed goes back in.
            const QString typed = box->currentText();
            const int cursor = box->lineEdit()->cursorPosition();
            // Clearing and refilling change the edit text several times; without the blocker each
            // change would run updatePresence on a passing text.
            const QSignalBlocker block(box);
            box->clear();
            box->addItems(items);
            box->setEditText(typed);
            box->lineEdit()->setCursorPosition(cursor);
            fitList(box);
        }
    }
    // Done even when the list is unchanged, because a typed path outside the list may have
    // appeared or vanished since the last rescan.
    for (size_t i = 0; i < boxes_.size(); ++i)
        updatePresence(static_cast<int>(i));
}

void PortMapDialog::accept() {
    // saving_ holds the number of the write under way and is 0 when there is none, so a second OK
    // cannot start another.
    if (saving_) return;
    const std::vector<portmap::Write> changes = portmap::writes(ports_, start_, texts(), devices_);
    // Every changed path is checked before anything is written. The first problem is shown, its
    // box gets the focus and the dialog stays open.
    for (const portmap::Write& w : changes) {
        const QString problem = portmap::pathProblem(w.path);
        if (problem.isEmpty()) continue;
        message_->setText(w.name + ": " + problem);
        message_->show();
        if (QComboBox* box = pathBox(w.name)) box->setFocus();
        return;
    }
    // One write for all names: a failure part-way leaves the file as it was.
    std::vector<std::pair<QString, QString>> values;
    for (const portmap::Write& w : changes)
        values.emplace_back(w.name, w.path);
    message_->hide();
    buttons_->setEnabled(false);
    // The dialog does not close here: the outcome arrives through saved, which compares this job
    // number. Until then the buttons are off.
    saving_ = writer_->write(kPorts, values);
}

// Escape and the window's close button end up here too, past the disabled Cancel button, so the
// test is needed.
void PortMapDialog::reject() {
    // A save under way ends the dialog by itself: the window then takes the new names in.
    if (!saving_) QDialog::reject();
}

void PortMapDialog::saved(quint64 job, const QString&, const SettingsWriter::Values&,
                          const QString& error) {
    if (job != saving_) return;
    // Cleared for both outcomes: after a failure the typed texts are still in the boxes and OK can
    // be tried again.
    saving_ = 0;
    buttons_->setEnabled(true);
    if (!error.isEmpty()) {
        message_->setText(tr("%1 - no port name was saved; check that the folder can be written "
                             "and the disk has room")
                              .arg(error));
        message_->show();
        return;
    }
    // The base class's accept closes the dialog; this class's own would start another write.
    QDialog::accept();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: four tab pages (configuration wizard, terminal, terminal line settings,
// jumper reference) above a five-panel status bar. Every handler of the program is a
// member of this one class; each is defined in the folder of its subsystem.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "app/inifile.h"
#include "app/settingswriter.h"
#include "config/addressnote.h"
#include "config/upload.h"
#include "serial/ComV5.h"
#include "serial/devicediscovery.h"
#include "terminal/linesettings.h"
#include "terminal/portopener.h"
#include "terminal/session.h"
#include "ui_jumpers.h"
#include "ui_setcom.h"
#include "ui_terminal.h"
#include "ui_wizard.h"

class QTabBar;
class QTimer;
class QMenu;
class QAction;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class TStatusBar;
class SitePlanDialog;
class FailurePanel;
class SettingsWatch;

// The shared serial line settings: six codes of the serial component's tables.
struct TLineSettings {
    std::uint8_t port = 0;
    std::uint8_t baud = 4;
    std::uint8_t flowControl = 3;
    std::uint8_t dataBits = 1;
    std::uint8_t stopBits = 0;
    std::uint8_t parity = 0;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `iniPath` empty: defaultIniPath().
    explicit TForm1(const QString& iniPath = QString(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Beside the executable (its name with ".INI") for a build folder or a portable copy;
    // $XDG_CONFIG_HOME/talvorin/talvorin.INI for an installed program.
    static QString defaultIniPath();
    // Looks up, on any thread, what the window reads of the settings file at its start: once
    // a large file is read and its keys found there, the window's start takes them as read.
    static void preloadSettings(const QString& iniPath);

    // ---- Hooks for dialogs and error display (tests replace them) ----------------------
    // Shows an error to the user; default: a message box. Tests set `errorDisplayForNewWindows`
    // before constructing a window so that start-up errors do not open modal boxes.
    std::function<void(const QString&)> errorDisplay;
    static inline std::function<void(const QString&)> errorDisplayForNewWindows;
    // Colour dialog: returns the chosen colour, or nothing on cancel.
    std::function<std::optional<QColor>(const QColor& initial)> colorPicker;
    // Font dialog: returns the chosen font, or nothing on cancel.
    std::function<std::optional<QFont>(const QFont& initial)> fontPicker;
    // The machine's serial devices; tests set `deviceListerForNewWindows` before constructing a
    // window to stand in for the hardware.
    std::function<std::vector<SerialDevice>()> deviceLister;
    static inline std::function<std::vector<SerialDevice>()> deviceListerForNewWindows;
    void showError(const QString& text);
    // Runs `f`, showing an escaping exception in the error display.
    void guarded(const std::function<void()>& f);
    // Connects `signal` of `obj` to `f`, run through guarded(); the signal's arguments are
    // not passed on.
    template <class Obj, class Signal> void on(Obj* obj, Signal signal, std::function<void()> f) {
        connect(obj, signal, this, [this, f]() { guarded(f); });
    }

    // ---- Application shell ---------------------------------------------------------------
    void FormCreate();
    void FormClose();
    void TabControl1Change();
    void TabControl1Resize();
    void FormResize();

    QString statusMessage() const;
    void setStatusMessage(const QString& text);
    QColor barColor() const;
    void setBarColor(const QColor& c);
    QString statusPanel(int i) const;
    void setStatusPanel(int i, const QString& text);
    // The window's outer size (on Linux, the size without the window manager's frame).
    // Never narrower than the tab bar needs for its captions in full.
    void setOuterSize(int w, int h);
    // Hands the shared line settings to the serial component for its next open, with
    // `baudCode` in place of the shared baud code.
    void applyLineSettings(std::uint8_t baudCode);
    // Fill colour of a colour swatch (Shape1, Shape2).
    QColor swatchColor(const QWidget* shape) const;
    void setSwatchColor(QWidget* shape, const QColor& c);

    TCom ComCtrl1;
    TLineSettings LineSettings;
    // The settings file as the window reads it at its start and in its handlers.
    IniFile Ini;
    // Every write of the settings file and every append to the record of units, and the reading
    // of the file after another program changed it, off the window's thread in the order asked.
    // The window's destructor waits for what is still to do.
    SettingsWriter* IniWriter = nullptr;
    // A write of the window's own is done (or, with `error`, is not): what the file now holds
    // is not another program's change; a failed one is shown.
    void settingsWritten(quint64 job, const QString& section, const SettingsWriter::Values& values,
                         const QString& error);
    quint64 HintWrite = 0; // the write of the first-start hint, whose failure is not shown

    QTabBar* TabControl1 = nullptr;
    QWidget* TabBody = nullptr;
    TStatusBar* SB1 = nullptr;
    QTimer* Timer1 = nullptr;    // 100 ms, upload steps
    QTimer* TermTimer = nullptr; // 1 s single shot after a resize: saves the terminal size
    QTimer* Refresh = nullptr;   // 100 ms one-shot repaint of the terminal view
    QTimer* Timer2 = nullptr;    // 50 ms while an AUTO box is checked: port cycling

    Ui::WizardPage wiz;   // page 0, PSetup
    Ui::TerminalPage trm; // page 1, PTerm
    Ui::SetComPage com;   // page 2, PSetCom
    Ui::JumperPage jmp;   // page 3, POper
    QWidget* PSetup = nullptr;
    QWidget* PTerm = nullptr;
    QWidget* PSetCom = nullptr;
    QWidget* POper = nullptr;

    bool TerminalSizeChanged = false;
    std::int32_t TerminalWidth = 390;
    std::int32_t TerminalHeight = 551;

    // ---- Configuration parameters and settings ------------------------------------------
    void AtChChange();
    void AttenCharChange();
    void AddrChange();
    void TimeOutChange();
    void BaudClick(QObject* sender);
    void Parity0Click();
    void Parity1Click();
    void PortClick(int n); // Port0Click..Port7Click
    void Port0Click() { PortClick(0); }
    void Port1Click() { PortClick(1); }
    void Port2Click() { PortClick(2); }
    void Port3Click() { PortClick(3); }
    void Port4Click() { PortClick(4); }
    void Port5Click() { PortClick(5); }
    void Port6Click() { PortClick(6); }
    void Port7Click() { PortClick(7); }
    void Button1Click();
    // The note beside the address when the record shows it set up earlier today; the record is
    // read in the background and the note follows when it is.
    void checkAddressNote();
    void showAddressNote(const QString& address, const QString& text);
    addressnote::Checker* AddrNoteCheck = nullptr;
    // The parameter panel keeps its design size while the address note and the line under
    // "Send Configuration" fit it; when one takes more lines, what lies below it moves down and
    // the panel (and the window, on the wizard page) grows by the extra, which goes again when
    // the texts fit once more. `noteRoom` and `outcomeRoom` are the extra heights wanted.
    void setParameterPanelRoom(int noteRoom, int outcomeRoom);
    int AddrNoteRoom = 0;
    int OutcomeRoom = 0;

    std::int32_t WizardBaudIndex = 2;
    char WizardBaudCode = '2';
    char ParityCode = 'N';
    std::int32_t WizardPortIndex = 0;
    std::int32_t JumperSetting = 0; // "Jumper" key, kept for the save
    // Values another program (talvorin-cli after an upload) stores in the settings file while
    // the window runs: taken into the wizard's fields, and said on the bar.
    SettingsWatch* StoredValuesWatch = nullptr;
    void takeStoredValues(const std::map<QString, QString>& values, const QString& by);
    // The keys the close stores, with the window's values now.
    std::vector<std::pair<QString, QString>> heldValues() const;
    // What the window last knew the file to hold under those keys (read at the start, written
    // or taken in since); a key the file lacked is missing. The close writes only the keys
    // whose values differ, so that what another program or window stored meanwhile stays.
    std::map<QString, QString> StoredBase;

    // Terminal font and colours as loaded at start (wired to their controls by the terminal).
    QFont TermFont;
    // config: more members here
    QColor TermFontColor = Qt::black; // "TermColor": colour of the terminal font

    // ---- Configuration upload ------------------------------------------------------------
    void SendConfigClick();
    void Timer1Timer();
    std::int32_t UploadStep = 0;
    // upload: more members here
    // Set when a byte of the running upload was not written; step 14 then reports it.
    bool UploadIncomplete = false;
    int UploadLastStepWritten = 0; // 1..15: the step of the upload's last byte written
    // The fields as accepted by "Send Configuration": what the running upload sends.
    upload::Fields UploadFields;
    // A "Send Configuration" refused while the upload ran is on the bar; a complete end
    // leaves it there.
    bool UploadRefusalShown = false;
    // Judges every byte's pause as the unit sees it; one over the unit's limit stops the upload.
    upload::PauseRule UploadPauses;
    // Opens the port for the upload and the port tests, its look for holders off the
    // window's thread; WizardOpeningTest: the look under way is for a test command.
    terminal::PortOpener* WizardOpener = nullptr;
    bool WizardOpeningTest = false;
    void wizardOpenFinished(bool opened);
    // Gives up a look under way for the wizard (the terminal takes the port).
    void cancelWizardOpen();
    // The look for holders of the upload's open that took a while ended.
    void uploadOpenFinished(bool opened);
    // The port did not open: says why, and records the upload of `f` as not opened.
    void uploadNotOpened(const upload::Fields& f);
    // Starts the upload of `f` on the open port.
    void startUpload(const upload::Fields& f);
    // Ends the running upload at once after a pause of `pauseMs`: nothing more goes out.
    void uploadHeldUp(long long pauseMs);
    // A network port's connection ended during step `step` (0-based): the upload ends at once.
    void uploadConnectionLost(int step);
    // Records how the upload of `f` ended and puts it on the line beside "Send Configuration"
    // (`reason`: why it did not go through).
    void uploadEnded(const QString& result, const QString& detail, const QString& reason,
                     const upload::Fields& f);
    // The line beside "Send Configuration", taller by as many lines as the text needs up to
    // four; a text longer still is shortened, whole in its tooltip.
    void setUploadOutcome(const QString& text);

    // ---- Unit method selection, port tests, automatic cycling --------------------------
    void ComboBox1Change();
    void RadioButton63Click();
    void RadioButton64Click();
    void RadioButton65Click();
    // The test handlers return whether their command went out.
    bool TestPortClick(QObject* sender);
    bool TestADDRClick(QObject* sender);
    bool Button2Click(QObject* sender);
    bool QUORDATEST(QObject* sender);
    bool AllOff(QObject* sender);
    bool CheckBox14Click();
    void TwoDigAddrChange(QLineEdit* sender);
    void TestADDRChange();
    void TestADDR2Change();
    void QUORDAADDRChange();
    void QUORDAADDR2Change();
    void AUTOCBClick();
    void AUTOCB1Click();
    void AUTOCB2Click();
    void AUTOCB3Click();
    void AUTOCB4Click();
    void Timer2Timer();
    void StopAutoCycle();
    std::int32_t SelectedTestPort = 0;
    std::int32_t SelectedTestAddress = 0;
    std::int32_t AutoCycleType = 0;
    std::int32_t AutoCycleActive = 0;
    std::int32_t AutoCycleIndex = 0;
    std::int32_t AutoCycleTicks = 0;
    // tests: more members here
    void autoBoxChanged(int cycleType, const QCheckBox* box);
    // Steps 1 to 5 of a test transmission: disconnect the terminal, apply the line settings
    // at the wizard's baud rate, open, write `bytes`, close. True when every byte went out.
    // While the port is being checked it is true as well: the command goes out when the look
    // ends, and TestUndo (set by the control that sent it) runs when it does not.
    bool transmitTest(const QByteArray& bytes);
    // Writes `bytes` on the open port and closes it; true when every byte went out.
    bool sendTest(const QByteArray& bytes);
    void testOpenFinished(bool opened);
    QByteArray TestPendingBytes;
    QString TestStatusBefore;
    std::function<void()> TestUndo;
    // Per radio group of the test boxes, the radio whose command went out last (or the one
    // selected at start): what the group shows again after a radio whose command did not.
    std::map<const QButtonGroup*, QAbstractButton*> TestSelectionSent;
    void undoTestSelection(QRadioButton* r);
    // A configuration upload owns the port while it runs; tests send nothing meanwhile.
    bool uploadRunning() const;
    // The shared address field of the test box that holds `w` (TestADDR when none does).
    QLineEdit* testAddressField(const QWidget* w) const;
    // The parsed value a shared address field keeps beside its text.
    static int testAddressValue(const QLineEdit* field);
    // Normalise `sender`, then copy its text into `others` in their order.
    void shareTestAddress(QLineEdit* sender, const QList<QLineEdit*>& others);
    // The port radios that a cycle type steps through, "1" first.
    QList<QRadioButton*> autoCycleRow(int type) const;

    // ---- Jumper reference page -----------------------------------------------------------
    void UnitTypeChange();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton14Click();
    void RadioButton13Click();
    void VORDAJ17Click();
    void VORDAJ18Click();
    void VORDAALTMODEClick();
    void JumperBoxClick(QCheckBox* box);
    // jumpers: more members here

    // ---- Terminal ----------------------------------------------------------------------------
    bool SetTerminalConnection(bool connect);
    void BConnectClick();
    void RichEdit1KeyPress(char& key);
    void TermTimerTimer();
    void ClearClick();
    void RichEdit1Enter();
    void RefreshTimer();
    void ComboPortChange();
    void ComboBaudChange();
    void ComboDataChange();
    void ComboStopChange();
    void CBEchoClick();
    void Shape1MouseDown();
    void Shape2MouseDown();
    void BFontSetClick();
    void SB1MouseDown(Qt::MouseButton button, int x, int y);
    void SB1MouseUp(Qt::MouseButton button, int x, int y);
    void COMClick(int tag);
    void aBAUDCLK(int tag);
    QMenu* PORTPOP = nullptr;
    QMenu* BAUDPOP = nullptr;
    // terminal: more members here
    // The session on the terminal's line: what goes out and comes in, logging, reconnecting.
    terminal::Session* Term = nullptr;
    QColor ColorDialogColor = Qt::black; // the colour last confirmed in the colour dialog
    // Sends typed bytes (after any paste still going out) and echoes what went out; false when
    // they were refused (a file is going out, the line is closed).
    bool sendTerminalBytes(const QByteArray& bytes);
    // Runs `send` once the terminal's line is open, connecting first when it is closed: at
    // once, or when a long look for other holders of the port ends; when the port does not
    // open, the status bar says why and `send` never runs.
    void sendWhenOpen(std::function<void()> send);
    // Sends typed bytes as they are, once the line is open (see sendWhenOpen).
    void typeBytes(const QByteArray& bytes);
    // Sends each character of typed or input-method text as a typed key.
    void typeText(const QString& text);
    // Queues text to go out as a paste (the clipboard, the X selection).
    void pasteText(const QString& text);
    void echoSent(const QByteArray& bytes);
    void showReceived(const QByteArray& bytes);
    void terminalLineLost(const QString& sendEnd);
    // The look for holders of an open that took a while ended.
    void terminalOpenFinished(bool opened);
    // "Port Open - COM3,9600,N,8,1" for the port that is open, in the bar and its port panel.
    void showTerminalPortOpen();
    // A lost device is back but did not open: say why, by whom, and go on waiting.
    void reconnectRefused();
    bool TermReconnecting = false; // the look under way is a reconnect's
    void swatchMouseDown(QWidget* shape, const QString& key);
    // The view's font and the swatches' colours.
    void applyTerminalLook();

    // The view's context menu and its tools; the choices live in [TERMINAL].
    struct TerminalActions {
        QAction *copy, *selectAll, *clear, *hexView, *timestamps, *logToFile, *stopLogging,
            *saveView, *sendFile, *stopSending, *enterCR, *enterLF, *enterCRLF, *dtr, *rts,
            *reconnect;
    };
    TerminalActions TermActions{};
    QMenu* TermMenu = nullptr;
    terminal::EnterSends EnterChoice = terminal::EnterSends::CR;
    // File dialogs of the menu: the chosen path, or empty on cancel (tests replace it).
    std::function<QString(const QString& caption, bool forSaving)> filePicker;
    // The X primary selection that a middle click sends (tests replace it).
    std::function<QString()> primarySelection;
    void TermMenuPopup(const QPoint& pos);
    void HexViewClick();
    void TimestampsClick();
    void LogToFileClick();
    void StopLoggingClick();
    void SaveViewAsClick();
    void SendFileClick();
    void StopSendingClick();
    void EnterSendsClick(terminal::EnterSends choice);
    void DtrClick();
    void RtsClick();
    void ReconnectClick();
    void ReconnectTimerTimer();
    void updateModemActions();
    void logFailed();

    // ---- Port names and devices ------------------------------------------------------------
    // Opens the "Map Ports" dialog (window-modal); its OK refreshes the port map.
    void MapPortsClick();
    // Reads [PORTS] into the serial component's port map.
    void reloadPortMap();
    // The port menu's items and the port box's items get "COM1 is DEVICE - present" tips.
    void refreshPortTips();
    // Once per settings file: the status message offers "Map Ports..." for a lone USB device.
    void offerPortMapping();
    // "LEAD: COM1 is /dev/ttyS0 - REASON" for the last failed open. While it is the status
    // message, the failure panel shows it whole.
    QString openFailureMessage(const QString& lead);
    QString OpenFailureText; // the last text of openFailureMessage()
    FailurePanel* FailureBox = nullptr;
    QString FailurePanelWanted;      // what the panel shows once the running handler is done
    bool FailurePanelQueued = false; // an update of the panel is queued
    // Shows `text` whole under the page, or hides the panel for an empty text. On the pages of
    // fixed size the window grows by the panel; on the terminal page the view makes room.
    void setFailurePanel(const QString& text);
    // The panel's height while it shows, else 0.
    int failurePanelHeight() const;
    QAction* MapPortsItem = nullptr; // "Map Ports..." of the status-bar port menu

    // ---- Record of units set up, typed hex, the terminal's "Tools" button ----------------
    // Opens the "Configured Units" dialog (window-modal) on the record of this settings file.
    void ConfiguredUnitsClick();
    // Opens the "Send Hex" dialog; its bytes go out as typed keys do.
    void SendHexClick();
    // units.jsonl beside the settings file in use, or in the data folder of an installed copy.
    QString unitRecordPath() const;
    // Appends an upload's record (through IniWriter); uploadRecorded follows once it is.
    void recordUpload(const QString& result, const QString& detail, const upload::Fields& f);
    // A failed append adds "Unable to write to PATH" to the bar; a complete upload's record
    // brings the address note up to date.
    void uploadRecorded(const unitrecord::Record& r, const QString& error);
    // Enables the view's menu items for the state they act on.
    void updateTermMenu();
    void wireUnitTools();
    QAction* ConfiguredUnitsItem = nullptr; // "Configured Units..." of the port menu

    // ---- Site plan ------------------------------------------------------------------------
    // Shows the "Site Plan" dialog (not modal: the wizard stays usable beside it).
    void SitePlanClick();
    // The dialog, made on first use and kept.
    SitePlanDialog* sitePlanDialog();
    // Opens the plan the settings file names as the one last open, if any.
    void reopenSitePlan();
    // Fills the wizard with the values of the open plan's row `row` and names it.
    void planRowChosen(int row);
    SitePlanDialog* PlanDialog = nullptr;
    QAction* SitePlanItem = nullptr; // "Site Plan..." of the port menu
    // The plan's row the wizard was last set to: its uploads are recorded as that row's.
    struct {
        QString plan;
        QString unit;
    } PlanRow;
    QAction* SendHexItem = nullptr; // "Send Hex..." of the view's menu

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildWindow();
    // Places the tab bar, the page, the failure panel and the status bar in the window.
    void layoutWindow();
    // Every control heard by its visible label, with the label relation.
    void setAccessibleNames();
    // Tab lands on the checked button of each radio choice, wherever code checked it.
    void keepTabOnCheckedRadios();
    // Per-subsystem wiring of signals to handlers, called once from the constructor.
    void wireConfig();
    void wireMethods();
    void wireTests();
    void wireJumpers();
    void wireTerminal();
    bool closing_ = false;
};

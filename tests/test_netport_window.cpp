// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a network port: upload, port tests, cycling and the terminal through ser2net
// (RFC 2217 and raw TCP), what a failed open says, connecting off the window's thread,
// reconnecting, and Map Ports' names.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>
#include <QTimer>

#include "app/inifile.h"
#include "config/upload.h"
#include "formfixture.h"
#include "lookgate.h"
#include "ser2net.h"
#include "terminal/portopener.h"
#include "terminal/widget_portmapdialog.h"
#include "terminal/widget_terminalview.h"
#include "test/testcommands.h"
#include "waitfor.h"

// After the window's headers: termios names a macro B0, as the window names a baud button.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A window whose COM1 is a port of ser2net: RFC 2217 (true) or raw TCP (false).
class NetForm : public FormTest, public ::testing::WithParamInterface<bool> {
protected:
    Ser2net server;
    PtyPair& pty = server.pty;
    std::string name() const { return GetParam() ? server.rfc2217() : server.tcp(); }

    void SetUp() override {
        ASSERT_TRUE(server.ok());
        create();
        form->ComCtrl1.setPortMap({{"COM1", name()}});
        form->Timer2->stop(); // cycling is driven tick by tick
    }
    std::string readPty(std::size_t n) {
        std::string got;
        for (int i = 0; i < 40 && got.size() < n; ++i)
            got += pty.readAvailable(50, n - got.size());
        return got;
    }
    QString shown() { return form->trm.RichEdit1->toPlainText(); }
};

TEST_P(NetForm, UploadGoesOutStepByStep) {
    setWizardDefaults(*form);
    form->SendConfigClick();
    ASSERT_EQ(form->statusMessage(), "Sending Setup Parameters, Please Wait!!");
    const std::vector<std::string> expected = {"\x0D", "2", "2", "N",  "",     "0", "0",
                                               "6",    "4", "*", "0E", "\x0D", "4", "N"};
    for (std::size_t step = 0; step < expected.size(); ++step) {
        form->Timer1Timer();
        EXPECT_EQ(readPty(expected[step].size()), expected[step]) << "step " << step;
    }
    form->Timer1Timer();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->statusMessage(), "Press \"Send Configuration\" to transmit setup parameters.");
}

TEST_P(NetForm, PortTestsAndCyclingReachTheUnit) {
    form->wiz.TestADDR->setText("05");
    form->wiz.TestPort2->click();
    EXPECT_EQ(readPty(4), "\x2A\x31\x36\x20");
    EXPECT_FALSE(form->ComCtrl1.comStatus());
    EXPECT_EQ(form->statusMessage(), "Port Closed");

    // The MERIDANT row cycles through its eight ports, each step its own open and close.
    form->wiz.AUTOCB4->click();
    std::string got;
    for (int tick = 0; tick < 4 * 9; ++tick) {
        form->Timer2Timer();
        ASSERT_TRUE(openFinished(*form)); // each step's connect, before the next tick
        got += pty.readAvailable(5);
    }
    form->StopAutoCycle();
    got += readPty(9 * 4 - std::min<std::size_t>(got.size(), 9 * 4)); // nine commands in all
    std::string want;
    for (int port = 0; port < 9; ++port) {
        const QByteArray b = testcmd::portSelect('*', port % 8);
        want += std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
    EXPECT_EQ(got, want);
}

TEST_P(NetForm, TerminalBothWaysAndReconnects) {
    form->com.ComboBaud->setEditText("19200");
    form->ComboBaudChange();
    form->BConnectClick();
    ASSERT_TRUE(openFinished(*form)); // the connect may outlast the click's own wait
    ASSERT_TRUE(form->Term->isOpen()) << form->statusMessage().toStdString();
    EXPECT_EQ(form->statusMessage(), "Port Open - COM1,19200,N,8,1");
    if (GetParam()) {
        // The line settings went with the connection.
        termios t{};
        EXPECT_TRUE(waitFor(
            [&] { return tcgetattr(pty.slaveFd(), &t) == 0 && cfgetospeed(&t) == B19200; }));
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    QApplication::sendEvent(form->trm.RichEdit1, &press);
    form->typeText(QString(QChar(0xFF)) + "i");
    EXPECT_EQ(readPty(3), "h\xFFi");
    pty.write("there\xFF");
    EXPECT_TRUE(waitFor([&] { return shown().endsWith(QString("there") + QChar(0xFF)); }))
        << shown().toStdString();
    // No modem lines to switch on a pty behind the server.
    form->updateTermMenu();
    EXPECT_FALSE(form->TermActions.dtr->isEnabled());

    // The server closes the connection (as it does when it stops, or when another client
    // takes the line): the line is lost, and taken again only when the user says so.
    server.stop();
    ASSERT_TRUE(waitFor([&] { return !form->Term->isOpen(); }));
    EXPECT_EQ(form->statusMessage(),
              "Port Closed - connection lost - the server closed the connection (another client "
              "may have the line now) - press Connect to open it again");
    EXPECT_FALSE(form->Term->waiting());
    ASSERT_TRUE(server.start());
    form->BConnectClick();
    ASSERT_TRUE(waitFor([&] { return form->Term->isOpen(); }, 5000))
        << form->statusMessage().toStdString();
    EXPECT_EQ(form->statusMessage(), "Port Open - COM1,19200,N,8,1");
    form->typeText("again");
    EXPECT_EQ(readPty(5), "again");
    pty.write("back");
    EXPECT_TRUE(waitFor([&] { return shown().endsWith("back"); })) << shown().toStdString();
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NetForm, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Rfc2217" : "Tcp"; });

class NetFormFailure : public FormTest {};

TEST_F(NetFormFailure, OpenFailuresNameThePortAndWhy) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    create();
    const QString refused = QString::fromStdString(server.refused());
    form->ComCtrl1.setPortMap({{"COM1", server.refused()}});
    form->BConnectClick();
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_EQ(form->statusMessage(),
              "Error Opening Port Check Settings: COM1 is " + refused + " - connection refused");
    form->Timer2->stop();
    form->wiz.TestPort0->click();
    EXPECT_EQ(form->statusMessage(),
              "Error opening communications port: COM1 is " + refused + " - connection refused");
    form->ComCtrl1.setPortMap({{"COM1", "rfc2217://no-such-host.invalid:2001"}});
    form->wiz.Addr->setText("0E");
    form->SendConfigClick();
    // (A resolver without a DNS server adds why after "no such host".)
    EXPECT_TRUE(form->statusMessage().startsWith("Error opening communications port: COM1 is "
                                                 "rfc2217://no-such-host.invalid:2001 - no such "
                                                 "host"))
        << form->statusMessage().toStdString();
    EXPECT_FALSE(form->Timer1->isActive());
}

// An RFC 2217 server on 127.0.0.1 that takes connections (the system accepts them for it) but
// never answers: the negotiation waits its full time, as with a server that hangs.
class SilentServer {
public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ok_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
              ::listen(listener_, 4) == 0 &&
              ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) == 0;
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { ::close(listener_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    bool ok() const { return ok_; }
    QString name() const { return "rfc2217://127.0.0.1:" + QString::number(port_); }
    // Whether the connection made to it was closed again by the other side (read at its end).
    bool connectionClosed() const {
        const int conn = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (conn < 0) return false;
        char buf[256];
        ssize_t n = 0;
        for (int i = 0; i < 200; ++i) { // past the negotiation's opening bytes
            n = ::recv(conn, buf, sizeof buf, 0);
            if (n <= 0 && !(n < 0 && errno == EAGAIN)) break;
            if (n < 0) QTest::qWait(5);
        }
        ::close(conn);
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

private:
    int listener_ = -1;
    int port_ = 0;
    bool ok_ = false;
};

const QString kNoAnswer =
    "no answer to the RFC 2217 negotiation within 5 s (the server took the connection but said "
    "nothing: busy with another client, or not an RFC 2217 port)";

class NetFormConnecting : public FormTest {
protected:
    SilentServer silent;
    void SetUp() override {
        ASSERT_TRUE(silent.ok());
        create();
        form->Timer2->stop();
        form->ComCtrl1.setPortMap({{"COM1", silent.name().toStdString()}});
    }
    // Runs the window's events until the connect under way ended, counting a timer's ticks
    // meanwhile; the ticks while it still said `status`.
    int ticksWhile(const QString& status) {
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(20);
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
            if (form->statusMessage() == status) ++ticks;
        });
        ticker.start();
        EXPECT_TRUE(waitFor([&] { return form->statusMessage() != status; }, 8000));
        return ticks;
    }
};

TEST_F(NetFormConnecting, TerminalAndPortTestSayTheyConnectAndStayResponsive) {
    const QString connecting = "Connecting to " + silent.name() + "...";
    form->BConnectClick();
    EXPECT_FALSE(form->Term->isOpen());
    ASSERT_EQ(form->statusMessage(), connecting);
    EXPECT_GT(ticksWhile(connecting), 10);
    EXPECT_EQ(form->statusMessage(),
              "Error Opening Port Check Settings: COM1 is " + silent.name() + " - " + kNoAnswer);
    EXPECT_FALSE(form->Term->isOpen());
    EXPECT_FALSE(form->Term->checking());
    EXPECT_TRUE(silent.connectionClosed());

    form->wiz.TestPort0->click();
    ASSERT_EQ(form->statusMessage(), connecting);
    EXPECT_GT(ticksWhile(connecting), 10);
    EXPECT_EQ(form->statusMessage(),
              "Error opening communications port: COM1 is " + silent.name() + " - " + kNoAnswer);
    EXPECT_FALSE(form->ComCtrl1.comStatus());
}

TEST_F(NetFormConnecting, ClosingTheWindowWhileConnectingLeavesNoConnection) {
    form->BConnectClick();
    ASSERT_TRUE(form->Term->checking());
    form->close();
    form.reset();
    // The connect runs to its end on its thread; its news finds no window.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(scaledMs(8000)));
    QTest::qWait(20);
    EXPECT_TRUE(silent.connectionClosed());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(NetFormFailure, UploadThatConnectsLaterSends) {
    Ser2net server;
    ASSERT_TRUE(server.ok());
    create();
    LookGate connectAfterClick; // the connect finishes after the click
    form->ComCtrl1.setPortMap({{"COM1", server.rfc2217()}});
    form->wiz.Addr->setText("0E");
    form->SendConfigClick();
    EXPECT_EQ(form->statusMessage(),
              "Connecting to " + QString::fromStdString(server.rfc2217()) + "...");
    EXPECT_FALSE(form->Timer1->isActive());
    connectAfterClick.release();
    EXPECT_TRUE(waitFor([&] {
        return form->statusMessage() == "Sending Setup Parameters, Please Wait!!";
    })) << form->statusMessage().toStdString();
    EXPECT_TRUE(form->Timer1->isActive());
    form->Timer1Timer();
    std::string got;
    for (int i = 0; i < 40 && got.empty(); ++i)
        got = server.pty.readAvailable(50, 1);
    EXPECT_EQ(got, "\x0D");
}

TEST_F(NetFormFailure, MapPortsTakesNetworkNamesAndRefusesMalformedOnes) {
    create();
    IniFile ini(iniPath());
    auto* dialog = new PortMapDialog(
        ini, form->IniWriter, [] { return std::vector<SerialDevice>{}; }, nullptr, form.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    auto ok = [&] {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    dialog->pathBox("COM3")->setEditText("tcp://rack-7");
    dialog->show();
    ok();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->message(),
              "COM3: no port number: write it as rfc2217://HOST:PORT or tcp://HOST:PORT");
    dialog->pathBox("COM3")->setEditText(" rfc2217://rack-7:2001 ");
    dialog->pathBox("COM4")->setEditText("tcp://[fe80::1%eth0]:4001");
    QTest::qWait(1); // the presence follows the text
    EXPECT_EQ(dialog->presence("COM3"), "network port");
    ok();
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_FALSE(dialog->isVisible());
    IniFile after(iniPath());
    EXPECT_EQ(after.readString("PORTS", "COM3", ""), "rfc2217://rack-7:2001");
    EXPECT_EQ(after.readString("PORTS", "COM4", ""), "tcp://[fe80::1%eth0]:4001");
    delete dialog;
    // The port menu's tip names the port without contacting it.
    form->reloadPortMap();
    form->refreshPortTips();
    QString tip;
    for (QAction* a : form->PORTPOP->actions())
        if (a->text() == "COM3") tip = a->toolTip();
    EXPECT_EQ(tip, "COM3 is rfc2217://rack-7:2001 - network port");
}

} // namespace

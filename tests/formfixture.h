// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on a temporary settings file, with errors recorded instead of shown.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>

#include "app/talvorinmain.h"
#include "ptypair.h"
#include "qtprinters.h"
#include "waitfor.h"

// A page's own outer size, widened to what the tab bar needs for its captions in full where
// the machine's font makes them wider than the page.
inline QSize pageSize(const TForm1& form, QSize own) {
    return {std::max(own.width(), form.TabControl1->sizeHint().width()), own.height()};
}

// The wizard's fields for an upload of address 0E at 9600 baud (code 2), no parity, time-out
// 100 ms, attention character "*", no alternate mode.
inline void setWizardDefaults(TForm1& form) {
    form.wiz.Addr->setText("0E");
    form.wiz.TimeOut->setText("100");
    form.wiz.AtCh->setText("*");
    form.wiz.B2->setChecked(true);
    form.WizardBaudCode = '2';
    form.wiz.Parity0->setChecked(true);
    form.ParityCode = 'N';
    form.wiz.ALTMODECHECK->setChecked(false);
}

// Waits until the window's open under way (the terminal's, or the wizard's for an upload or a
// port test) has finished, opened or not: on a busy machine its look for other holders of the
// port outlasts the window's own wait for it. Whether it finished.
inline bool openFinished(const TForm1& form) {
    return waitFor([&] { return !form.Term->checking() && !form.WizardOpener->checking(); }, 60000);
}

// Waits until every write of the settings file and every append to the record that the window
// asked for is done and its outcome taken: they run off the window's thread. Whether they are.
inline bool settingsWritten(const TForm1& form) {
    return waitFor([&] { return !form.IniWriter->busy(); }, 60000);
}

class FormTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList errors;
    std::unique_ptr<TForm1> form;

    QString iniPath() const { return dir.filePath("talvorin.INI"); }
    // Write the settings file before the window is created.
    void writeIni(const QByteArray& text) {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void create() {
        TForm1::errorDisplayForNewWindows = [this](const QString& e) { errors << e; };
        form = std::make_unique<TForm1>(iniPath());
        TForm1::errorDisplayForNewWindows = nullptr;
        // The start's own writes are done (or said not done) before the test goes on.
        ASSERT_TRUE(settingsWritten(*form));
    }
    // Closes the window and waits for its save (which the window does not wait for).
    void closeAndSave() {
        form->close();
        ASSERT_TRUE(settingsWritten(*form));
    }
    // A window that closes (saving its settings) and is created again on the same file.
    void restart() {
        form->close();
        form.reset();
        create();
    }
};

// A window whose COM1 to COM8 each open the slave side of a pty of their own; the test plays
// the unit on the master sides. A command that goes out on another port than the one meant
// reaches another pty, so the test sees it.
class PtyFormTest : public FormTest {
protected:
    std::array<PtyPair, 8> ports; // COM1 to COM8
    PtyPair& pty = ports[0];      // COM1, the port a new window uses
    PtyPair& com(int n) { return ports[static_cast<size_t>(n - 1)]; }

    void SetUp() override {
        for (const PtyPair& p : ports)
            ASSERT_TRUE(p.ok());
        create();
        TCom::PortMap map;
        for (int i = 1; i <= 8; ++i)
            map["COM" + std::to_string(i)] = com(i).slavePath();
        form->ComCtrl1.setPortMap(map);
    }
};

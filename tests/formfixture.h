#pragma once
// A main window on a temporary settings file, with errors recorded instead of shown.
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/talvorinmain.h"
#include "ptypair.h"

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
    }
    // A window that closes (saving its settings) and is created again on the same file.
    void restart() {
        form->close();
        form.reset();
        create();
    }
};

// A window whose COM1 to COM8 all open the slave side of a pty; the test plays the unit on
// the master side.
class PtyFormTest : public FormTest {
protected:
    PtyPair pty;

    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        create();
        TCom::PortMap ports;
        for (int i = 1; i <= 8; ++i)
            ports["COM" + std::to_string(i)] = pty.slavePath();
        form->ComCtrl1.setPortMap(ports);
    }
};

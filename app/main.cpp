// SPDX-License-Identifier: GPL-3.0-or-later
// Talvorin: set up and check KOV serial port switch units.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "app/signalexit.h"
#include "app/startup.h"
#include "app/talvorinmain.h"

namespace {
// An exception that escapes an event handler is shown and the window goes on.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, applicationName(), QString::fromLocal8Bit(e.what()));
        } catch (...) {
            QMessageBox::critical(nullptr, applicationName(), "Unexpected error");
        }
        return false;
    }
};

// While the application connects to the display, Qt's messages are held back: when no platform
// plugin can start, Qt ends the process with a fatal message (an abort); the user gets one plain
// line and status 1 instead. Otherwise the held messages go out as usual.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(startup::kNoDisplayLine, stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

void releaseMessages() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& m : heldMessages)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category),
                          m.text);
    heldMessages.clear();
}

QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}
} // namespace

int main(int argc, char** argv) {
    signalexit::ignoreWriteSignals();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const startup::DisplayEnv env{environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                  environment("WAYLAND_DISPLAY")};
    switch (startup::decide(args, env)) {
    case startup::Action::Help:
        std::fputs(startup::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case startup::Action::Version:
        std::fputs(startup::versionText(TALVORIN_VERSION).toLocal8Bit().constData(), stdout);
        return 0;
    case startup::Action::NoDisplay:
        std::fputs(startup::kNoDisplayLine, stderr);
        return 1;
    case startup::Action::Run:
        break;
    }
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    qtHandler = qInstallMessageHandler(holdMessage);
    TApplication app(argc, argv);
    releaseMessages();
    int status = 0;
    try {
        // No display name: Qt would append it to every window title, and the window's caption
        // names the product already. Message boxes take the application name.
        QApplication::setApplicationName("VESTRANOR TALVORIN 2.1");
        // The installed menu entry carries this name: the desktop matches the window to it.
        QApplication::setDesktopFileName("com.vestranor.Talvorin");
        TForm1 Form1;
        Form1.show();
        // A kill, a logout or a closed terminal saves the settings as closing the window does.
        // Nobody may be there to answer a message box: errors of that save go to stderr.
        SignalExit signalExit;
        QObject::connect(&signalExit, &SignalExit::received, &Form1, [&Form1](int signo) {
            Form1.errorDisplay = [](const QString& text) {
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
            };
            Form1.close();
            QApplication::exit(128 + signo);
        });
        status = app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "VESTRANOR TALVORIN 2.1", QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, "VESTRANOR TALVORIN 2.1", "Unexpected error");
    }
    return status;
}

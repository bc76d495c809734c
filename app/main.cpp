// SPDX-License-Identifier: GPL-3.0-or-later
// Talvorin: set up and check KOV serial port switch units.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <system_error>
#include <vector>

#include "app/signalexit.h"
#include "app/startup.h"
#include "app/talvorinmain.h"
#include "i18n/language.h"
#include "serial/netline.h"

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
            QMessageBox::critical(nullptr, applicationName(),
                                  QCoreApplication::translate("TApplication", "Unexpected error"));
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
    // A kill, a logout or a closed terminal from here on ends the program in order, also while
    // the window is being built or a message box of its start waits for an answer.
    signalexit::install();
    // A network port's connect under way on another thread ends at a signal as at once as a
    // local port's open: it does not hold up the exit.
    NetLine::setStopCheck([] { return signalexit::received() != 0; });
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const startup::DisplayEnv env{environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                  environment("WAYLAND_DISPLAY")};
    switch (startup::decide(args, env)) {
    case startup::Action::Help: {
        // The help is in the user's language: an application without a window translates it.
        QCoreApplication textOnly(argc, argv);
        i18n::install(textOnly, i18n::preferredLanguages(i18n::systemEnv()));
        std::fputs(startup::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    case startup::Action::Version:
        std::fputs(startup::versionText(TALVORIN_VERSION).toLocal8Bit().constData(), stdout);
        return 0;
    case startup::Action::NoDisplay: {
        QCoreApplication textOnly(argc, argv);
        i18n::install(textOnly, i18n::preferredLanguages(i18n::systemEnv()));
        std::fputs(QCoreApplication::translate("startup", startup::kNoDisplayLine)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    case startup::Action::Run:
        break;
    }
    // The settings file is read while Qt starts up: a large one then holds up the window's
    // start no longer than a small one. (The window's own reads wait for this reading.)
    std::future<void> preloading;
    try {
        preloading = std::async(std::launch::async,
                                [] { TForm1::preloadSettings(TForm1::defaultIniPath()); });
    } catch (const std::system_error&) {
        // No thread to be had: the window reads the file itself.
    }
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    qtHandler = qInstallMessageHandler(holdMessage);
    TApplication app(argc, argv);
    releaseMessages();
    i18n::install(app, i18n::preferredLanguages(i18n::systemEnv()));
    // A signal saves the settings as closing the window does, and ends the program with status
    // 128 + its number. Nobody may be there to answer a message box: errors of that save go
    // to stderr.
    SignalExit signalExit;
    TForm1* window = nullptr;
    auto endBySignal = [](TForm1& form, int signo) {
        form.errorDisplay = [](const QString& text) {
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        };
        form.close();
        return 128 + signo;
    };
    QObject::connect(&signalExit, &SignalExit::received, &app, [&](int signo) {
        if (window) {
            QApplication::exit(endBySignal(*window, signo));
            return;
        }
        // The window is still being built: a message box of its start is answered for the
        // user, and the window closes once it stands.
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    int status = 0;
    try {
        // No display name: Qt would append it to every window title, and the window's caption
        // names the product already. Message boxes take the application name.
        QApplication::setApplicationName("VESTRANOR TALVORIN 2.1");
        // The installed menu entry carries this name: the desktop matches the window to it.
        QApplication::setDesktopFileName("com.vestranor.Talvorin");
        TForm1 Form1;
        window = &Form1;
        struct Forget {
            TForm1*& window;
            ~Forget() { window = nullptr; }
        } forget{window};
        if (const int signo = signalexit::received()) return endBySignal(Form1, signo);
        Form1.show();
        status = app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "VESTRANOR TALVORIN 2.1", QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, "VESTRANOR TALVORIN 2.1",
                              QCoreApplication::translate("TApplication", "Unexpected error"));
    }
    return status;
}

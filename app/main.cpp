// Talvorin: set up and check KOV serial port switch units.
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <exception>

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
} // namespace

int main(int argc, char** argv) {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    TApplication app(argc, argv);
    try {
        QApplication::setApplicationName("VESTRANOR TALVORIN 2.1");
        QApplication::setApplicationDisplayName("VESTRANOR TALVORIN 2.1");
        // The installed menu entry carries this name: the desktop matches the window to it.
        QApplication::setDesktopFileName("com.vestranor.Talvorin");
        TForm1 Form1;
        Form1.show();
        app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "VESTRANOR TALVORIN 2.1", QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, "VESTRANOR TALVORIN 2.1", "Unexpected error");
    }
    return 0;
}

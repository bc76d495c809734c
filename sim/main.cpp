// SPDX-License-Identifier: GPL-3.0-or-later
// kovsim: one KOV unit on a pseudo-terminal, for rehearsing and for end-to-end tests.
#include <QCoreApplication>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "i18n/language.h"
#include "serial/linerate.h"
#include "sim/kovdecoder.h"
#include "sim/kovformat.h"
#include "sim/statefile.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int) {
    stopRequested = 1;
}

long long nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The line as the program under test set it: the master side reports the slave's settings.
kov::Line readLine(int master) {
    kov::Line line;
    termios t{};
    if (tcgetattr(master, &t) != 0) return line;
    switch (t.c_cflag & CSIZE) {
    case CS5:
        line.dataBits = 5;
        break;
    case CS6:
        line.dataBits = 6;
        break;
    case CS7:
        line.dataBits = 7;
        break;
    default:
        line.dataBits = 8;
        break;
    }
    if (!(t.c_cflag & PARENB))
        line.parity = 'N';
    else if (t.c_cflag & CMSPAR)
        line.parity = (t.c_cflag & PARODD) ? 'M' : 'S';
    else
        line.parity = (t.c_cflag & PARODD) ? 'O' : 'E';
    line.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    line.baud = readLineRate(master);
    return line;
}

// A unit's receiver is never held up; this process, reading for it, may be by a busy machine.
// Where the system allows it (root, or a realtime limit), the reading runs at the lowest
// realtime priority, ahead of every ordinary process; otherwise as high a nice level as is
// allowed. The loop sleeps in ppoll between bytes, so it never keeps the processor from others.
void raiseReadingPriority() {
    sched_param lowestRealtime{};
    lowestRealtime.sched_priority = sched_get_priority_min(SCHED_FIFO);
    if (sched_setscheduler(0, SCHED_FIFO, &lowestRealtime) == 0) return;
    for (int nice = -10; nice < 0; nice += 5)
        if (setpriority(PRIO_PROCESS, 0, nice) == 0) return;
}

// What is wrong with the arguments, in the user's language.
QString argErrorMessage(const kov::ArgError& e) {
    const QString given = QString::fromLocal8Bit(e.given.c_str());
    switch (e.kind) {
    case kov::ArgError::Kind::ModelMissing:
        return QCoreApplication::translate("kovsim", "--model needs a model name");
    case kov::ArgError::Kind::UnknownModel:
        return QCoreApplication::translate("kovsim",
                                           "unknown model \"%1\" (VORDA, MERIDANT, BELTRO or "
                                           "QUORDA)")
            .arg(given);
    case kov::ArgError::Kind::LinkMissing:
        return QCoreApplication::translate("kovsim", "--link needs a path");
    case kov::ArgError::Kind::StateMissing:
        return QCoreApplication::translate("kovsim", "--state needs a file");
    case kov::ArgError::Kind::UnknownArgument:
        break;
    }
    return QCoreApplication::translate("kovsim", "unknown argument \"%1\" (see kovsim --help)")
        .arg(given);
}

void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // A full disk or a file-size limit makes a write fail, which is reported; a reader gone
    // from the output is no reason to die either.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // The help and the messages in the user's language; numbers in what the program prints
    // keep their C form whatever the locale.
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    i18n::install(app, i18n::preferredLanguages(i18n::systemEnv()));
    auto tr = [](const char* text) { return QCoreApplication::translate("kovsim", text); };
    const auto parsed = kov::parseSimArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<kov::ArgError>(&parsed)) {
        std::fprintf(stderr, "kovsim: %s\n", argErrorMessage(*error).toLocal8Bit().constData());
        return 2;
    }
    const auto& opt = std::get<kov::SimOptions>(parsed);
    if (opt.help) {
        std::fputs(tr(kov::simUsage().c_str()).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (opt.version) {
        std::fputs("kovsim " TALVORIN_VERSION "\n", stdout);
        return 0;
    }

    std::optional<kov::Stored> stored;
    if (!opt.state.empty()) {
        auto loaded = kov::readStateFile(opt.state);
        if (const auto* message = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "kovsim: %s\n", message->c_str());
            return 2;
        }
        stored = std::get<std::optional<kov::Stored>>(loaded);
    }

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        const int err = errno;
        std::fprintf(stderr, "kovsim: %s\n",
                     QCoreApplication::translate("kovsim", "cannot create a pseudo-terminal: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(err)))
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    const std::string device = ptsname(master);

    if (!opt.link.empty()) {
        struct stat st {};
        if (lstat(opt.link.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                std::fprintf(
                    stderr, "kovsim: %s\n",
                    QCoreApplication::translate("kovsim", "%1 exists and is not a symbolic link")
                        .arg(QString::fromLocal8Bit(opt.link.c_str()))
                        .toLocal8Bit()
                        .constData());
                return 1;
            }
            unlink(opt.link.c_str()); // left over from an earlier run
        }
        if (symlink(device.c_str(), opt.link.c_str()) != 0) {
            const int err = errno;
            std::fprintf(stderr, "kovsim: %s\n",
                         QCoreApplication::translate("kovsim", "cannot make the link %1: %2")
                             .arg(QString::fromLocal8Bit(opt.link.c_str()),
                                  QString::fromLocal8Bit(std::strerror(err)))
                             .toLocal8Bit()
                             .constData());
            return 1;
        }
    }

    raiseReadingPriority();

    // The signals are taken only while waiting, so none is lost between check and wait.
    sigset_t stopSignals, waitMask;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    kov::Decoder decoder(opt.model, stored);
    auto report = [&] {
        for (const kov::Event& e : decoder.take()) {
            say(opt.json ? kov::jsonText(e, opt.model) : kov::plainText(e));
            if (e.kind != kov::Event::Kind::Upload || opt.state.empty()) continue;
            const std::string failure = kov::writeStateFile(opt.state, e.stored);
            if (!failure.empty()) std::fprintf(stderr, "kovsim: %s\n", failure.c_str());
        }
    };

    // When the line was last seen with nothing waiting. The loop looks at least every tick;
    // bytes found after a longer gap waited unseen for it (this process was stopped, or the
    // machine too busy to run it), so their arrival times are not known.
    long long lastLook = nowMs();
    // What has arrived, with the line as set now; false when nothing could be read (no
    // program has the device open).
    auto readInto = [master, &lastLook](kov::Decoder& d) {
        unsigned char buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) return false;
        const kov::Line line = readLine(master);
        const long long t = nowMs();
        d.heldUp(t - lastLook, t,
                 std::string_view(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n)));
        for (ssize_t i = 0; i < n; ++i)
            d.feed(buf[i], t, line);
        lastLook = t;
        return true;
    };

    say(kov::readyText(device, opt.json));
    while (!stopRequested) {
        pollfd p{master, POLLIN, 0};
        const timespec tick{0, 20 * 1000 * 1000};
        const int r = ppoll(&p, 1, &tick, &waitMask);
        if (r > 0 && (p.revents & POLLIN)) {
            // No program has the device open (EIO): wait instead of spinning.
            if (!readInto(decoder)) {
                lastLook = nowMs();
                ppoll(nullptr, 0, &tick, &waitMask);
            }
        } else if (r > 0) {
            lastLook = nowMs();
            ppoll(nullptr, 0, &tick, &waitMask);
        } else if (r == 0) {
            lastLook = nowMs(); // a whole tick with nothing waiting
        }
        decoder.advance(nowMs());
        report();
    }

    // Bytes already written before the stop still count.
    for (pollfd p{master, POLLIN, 0}; poll(&p, 1, 0) > 0 && (p.revents & POLLIN);)
        if (!readInto(decoder)) break;
    decoder.finish();
    report();
    if (!opt.link.empty()) {
        char target[4096];
        const ssize_t n = readlink(opt.link.c_str(), target, sizeof target - 1);
        if (n >= 0 && std::string(target, static_cast<std::size_t>(n)) == device)
            unlink(opt.link.c_str());
    }
    close(master);
    return 0;
}

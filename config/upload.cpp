// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/upload.h"

#include <QCoreApplication>

#include "config/params.h"

namespace upload {

QString twoCharAddress(const QString& addr) {
    QString a = addr.left(2);
    while (a.size() < 2)
        a.prepend(QLatin1Char('0'));
    return a;
}

bool addressComplete(const QString& addr) {
    return addr.size() >= 2;
}

std::string stepBytes(int step, const Fields& f) {
    auto byte = [](QChar c) { return std::string(1, static_cast<char>(params::charCode(c))); };
    switch (step) {
    case 0:
        return "\r";
    case 1:
        return "2";
    case 2:
        return std::string(1, f.baudCode);
    case 3:
        return std::string(1, f.parityCode);
    case 5:
    case 6:
    case 7:
    case 8:
        return byte(params::timeOutDigits(f.timeOut).at(step - 5));
    case 9:
        return f.atCh.isEmpty() ? std::string(1, '\0') : byte(f.atCh.at(0));
    case 10: {
        const QString a = twoCharAddress(f.addr);
        return byte(a.at(0)) + byte(a.at(1));
    }
    case 11:
        return "\r";
    case 12:
        return "4";
    case 13:
        return f.altMode ? "Y" : "N";
    default: // 4: idle tick; 14: end
        return {};
    }
}

std::string sequence(const Fields& f) {
    std::string out;
    for (int step = 0; step <= LastStep; ++step)
        out += stepBytes(step, f);
    return out;
}

std::optional<long long> PauseRule::overLimit(long long nowMs) const {
    if (!lastStart_ || failed_) return std::nullopt;
    const long long pause = nowMs - *lastStart_;
    if (pause > UnitPauseLimitMs) return pause;
    return std::nullopt;
}

std::optional<long long> PauseRule::afterWrite(bool written, long long startMs, long long endMs) {
    // A failed write takes its time-out (or none, on a line that is gone) and the steps after
    // it send nothing: the time since the last byte that went out grows without the sender
    // being held up.
    if (!written) failed_ = true;
    if (failed_) return std::nullopt;
    if (auto pause = overLimit(endMs)) return pause;
    lastStart_ = startMs;
    return std::nullopt;
}

QString pauseText(long long ms, bool translated) {
    const long long tenths = (ms + 99) / 100;
    const char* english = QT_TRANSLATE_NOOP("upload", "%1.%2 s");
    return (translated ? QCoreApplication::translate("upload", english)
                       : QString::fromLatin1(english))
        .arg(tenths / 10)
        .arg(tenths % 10);
}

} // namespace upload

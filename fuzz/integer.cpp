// SPDX-License-Identifier: GPL-3.0-or-later
// Integer keys of the settings file. Any text parses without fault; a decimal text gives its
// value when it fits 32 bits; every number the program writes reads back as itself, also in
// the hexadecimal forms.
#include <QString>
#include <cstdint>
#include <cstring>

#include "app/inifile.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<int> parsed = inifile::parseInteger(text);
    if (parsed) FUZZ_CHECK(inifile::parseInteger(QString::number(*parsed)) == parsed);

    // QString::toLongLong stops at a NUL; the settings reader never passes one on.
    bool ok = false;
    const long long decimal = text.contains(QChar(0)) ? 0 : text.trimmed().toLongLong(&ok, 10);
    if (ok && decimal >= INT32_MIN && decimal <= INT32_MAX)
        FUZZ_CHECK(parsed == static_cast<int>(decimal));

    if (size >= 4) {
        std::int32_t v;
        std::memcpy(&v, data, 4);
        const auto u = static_cast<std::uint32_t>(v);
        FUZZ_CHECK(inifile::parseInteger(QString::number(v)) == v);
        FUZZ_CHECK(inifile::parseInteger("0x" + QString::number(u, 16)) == v);
        FUZZ_CHECK(inifile::parseInteger("$" + QString::number(u, 16).toUpper()) == v);
    }
    return 0;
}

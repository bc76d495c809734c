// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's reader and writer. Input: a value and the choice of one of the program's
// keys (taken from the end of the input), the rest is the file. Writing the key reads back as
// the value and leaves every other key as reading saw it; writing back any key's value as read
// changes nothing that reading sees.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/inifile.h"
#include "fuzzcheck.h"

namespace {

const char* const kSections[] = {"MERIDANT", "meridant", "PORTS"};
const char* const kKeys[] = {"Addr",     "AttenChar", "Baud",      "Port",      "Parity",
                             "Timeout",  "Jumper",    "POSLEFT",   "POSTOP",    "TBAUD",
                             "TPORT",    "TDataBits", "TStopBits", "TermWidth", "TermHeight",
                             "TermFont", "TermSize",  "TermColor", "FontBold",  "TxColor",
                             "RxColor",  "COM1"};

// Names match without regard to ASCII letter case.
std::string folded(const QByteArray& name) {
    std::string s = name.toStdString();
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

using View = std::map<std::pair<std::string, std::string>, QByteArray>;

View read(const QByteArray& file) {
    View v;
    for (const inifile::Entry& e : inifile::entries(file))
        v.emplace(std::make_pair(folded(e.section), folded(e.key)), e.value);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QByteArray section = in.PickValueInArray(kSections);
    const QByteArray key = in.PickValueInArray(kKeys);
    const QByteArray value = QByteArray::fromStdString(in.ConsumeRandomLengthString(256));
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), static_cast<qsizetype>(rest.size()));

    const View before = read(file);
    View expected = before;
    QByteArray asRead = value; // a value is one line: its line breaks and NULs read as spaces
    for (char& c : asRead)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    expected[{folded(section), folded(key)}] = asRead;
    const QByteArray written = inifile::setValue(file, section, key, value);
    FUZZ_CHECK(read(written) == expected);
    FUZZ_CHECK(inifile::setValue(written, section, key, value) == written);

    int n = 0;
    for (const inifile::Entry& e : inifile::entries(file)) {
        if (++n > 16) break;
        FUZZ_CHECK(read(inifile::setValue(file, e.section, e.key, e.value)) == before);
    }
    return 0;
}

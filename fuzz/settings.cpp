// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the settings file as the window and talvorin-cli do, from a real file: any file
// gives colours, a terminal size, font and window position the screens can show, field texts
// that fit their fields, and line codes within the serial component's; a stored text written
// back as read (as the terminal boxes do at start) reads back the same and changes no other
// key. Every key reads as a parse of the whole file finds it. Files over 64 KB (long lines
// cut) read every key of the same file without the padding that made them large. Input: a padding
// choice, a key choice, then the file.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QList>
#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

#include "app/colors.h"
#include "app/inifile.h"
#include "app/terminalfont.h"
#include "app/windowplacement.h"
#include "cli/clisettings.h"
#include "config/params.h"
#include "fuzzcheck.h"
#include "terminal/linesettings.h"

namespace {

QString folder; // a private folder on a memory file system where there is one
QString path;   // the settings file in it

const char* const kKeys[][2] = {
    {"MERIDANT", "TBAUD"},     {"MERIDANT", "TPORT"},    {"MERIDANT", "TDataBits"},
    {"MERIDANT", "TStopBits"}, {"MERIDANT", "TermFont"}, {"MERIDANT", "Addr"},
    {"MERIDANT", "AttenChar"}, {"MERIDANT", "Timeout"},  {"TERMINAL", "EnterSends"},
    {"PORTS", "COM1"},         {"meridant", "POSLEFT"},  {"NEW", "Key"}};

const QList<QRect> kScreens[] = {
    {QRect(0, 0, 1920, 1080)},
    {QRect(0, 0, 1920, 1050), QRect(1920, -200, 1280, 1024)},
    {QRect(-1280, 0, 1280, 1024), QRect(0, 0, 800, 600)},
    {QRect(0, 0, 320, 200)}, // smaller than the terminal's least size
};

using View = std::map<std::pair<QByteArray, QByteArray>, QByteArray>;

View view(const QByteArray& file, bool skipUnnamed = false) {
    View v;
    for (const inifile::Entry& e : inifile::entries(file)) {
        if (skipUnnamed && (e.section.isEmpty() || e.section.toUpper() == "PAD")) continue;
        v.emplace(std::make_pair(e.section.toUpper(), e.key.toUpper()), e.value);
    }
    return v;
}

void save(const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

QByteArray load() {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}

// What start-up makes of the stored values, on the given screens.
void checkLoading(const IniFile& ini, const QList<QRect>& screens) {
    const QString s = "MERIDANT";
    for (const char* key : {"TermColor", "TxColor", "RxColor"}) {
        const int stored = ini.readInteger(s, key, 0);
        const QColor c = colorFromStored(stored);
        FUZZ_CHECK(c.isValid() && c.alpha() == 255);
        FUZZ_CHECK(storedFromColor(c) == (stored & 0xFFFFFF));
    }

    const QRect area = screens.front();
    const QSize least(200, 150);
    const QSize term = placement::clampedSize(
        QSize(ini.readInteger(s, "TermWidth", 390), ini.readInteger(s, "TermHeight", 551)),
        area.size(), least);
    FUZZ_CHECK(term.width() >= least.width() && term.height() >= least.height());
    FUZZ_CHECK(term.width() <= std::max(area.width(), least.width()));
    FUZZ_CHECK(term.height() <= std::max(area.height(), least.height()));

    const int size = ini.readInteger(s, "TermSize", 12);
    const QFont font = terminalFontFromStored(ini.readString(s, "TermFont", "Courier New"), size,
                                              ini.readInteger(s, "FontBold", 1) != 0);
    FUZZ_CHECK(!font.family().trimmed().isEmpty() && font.family().size() <= 255);
    FUZZ_CHECK(font.pointSize() == (size >= 1 && size <= 200 ? size : 12));
    FUZZ_CHECK(!font.italic() && !font.underline() && !font.strikeOut());

    // A window (the main window is about 560 wide) at the stored place, or centred.
    const QSize window(560, 420);
    const QPoint centre = placement::centred(window, area);
    FUZZ_CHECK(placement::topEdgeVisible(centre, window.width(), screens));
    (void)placement::topEdgeVisible(
        QPoint(ini.readInteger(s, "POSLEFT", 0), ini.readInteger(s, "POSTOP", 0)),
        ini.readInteger(s, "TermWidth", 390), screens);

    FUZZ_CHECK(params::storedTimeOut(ini.readString(s, "Timeout", "100")).size() <= 5);
    FUZZ_CHECK(params::storedAttention(ini.readString(s, "AttenChar", "2A")).size() <= 2);
    // The terminal boxes' stored texts, as the status bar shows them.
    const QString port = ini.readString(s, "TPORT", "COM1");
    const QString baud = ini.readString(s, "TBAUD", "9600");
    if (const auto code = terminal::portCode(port)) FUZZ_CHECK(*code <= 7);
    if (const auto code = terminal::baudCode(baud)) FUZZ_CHECK(*code <= 12);
    FUZZ_CHECK(!terminal::portOpenText(port, baud, 3, ini.readString(s, "TDataBits", "8"),
                                       ini.readString(s, "TStopBits", "1"))
                    .contains('\n'));
    const auto enter = terminal::enterSendsFromText(ini.readString("TERMINAL", "EnterSends", "CR"));
    FUZZ_CHECK(terminal::enterSendsFromText(terminal::enterSendsText(enter)) == enter);

    const cli::Defaults d = cli::readDefaults(ini);
    FUZZ_CHECK(d.lineBaud <= 12 && d.dataBits <= 1 && d.stopBits <= 1);
    FUZZ_CHECK(d.parity == 'N' || d.parity == 'Y');
    FUZZ_CHECK(d.atCh.size() <= 1);
    (void)cli::readPortMap(ini);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString base = QDir("/dev/shm").exists() && ::access("/dev/shm", W_OK) == 0
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    QByteArray tmpl = QFile::encodeName(base + "/fuzz_settings.XXXXXX");
    if (!::mkdtemp(tmpl.data())) std::abort();
    folder = QFile::decodeName(tmpl);
    path = folder + "/talvorin.INI";
    std::atexit([] { QDir(folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 2),
                           static_cast<qsizetype>(size - 2));
    const QByteArray eol = QList<QByteArray>{"\n", "\r\n", "\r", "\n"}[(data[0] >> 2) & 3];

    // Padding that takes the file over 64 KB without changing what its own keys read.
    QByteArray file = input;
    bool skipUnnamed = false;
    switch (data[0] & 3) {
    case 1: // a long comment line after the file
        file = input + eol + ";" + QByteArray(70000, 'x') + eol;
        break;
    case 2: // a long key in a section of its own before it
        if (input.startsWith("\xEF\xBB\xBF")) return 0;
        file = "[PAD]" + eol + "fill=" + QByteArray(70000, 'y') + eol + input;
        skipUnnamed = true;
        break;
    default:
        break;
    }
    save(file);
    IniFile ini(path);
    const View before = view(load());
    if (file.size() > input.size()) {
        View own = view(input, skipUnnamed);
        View padded = view(file, skipUnnamed);
        FUZZ_CHECK(padded == own);
        if (skipUnnamed) FUZZ_CHECK(ini.readString("PAD", "fill", "") == QString(65530, 'y'));
    }

    // Every key reads as a parse of the whole file finds it, looked up alone or with others.
    QStringList together;
    for (const auto& [section, key] : kKeys) {
        const auto it = before.find({QByteArray(section).toUpper(), QByteArray(key).toUpper()});
        const QString expected = it == before.end() ? "(none)" : QString::fromUtf8(it->second);
        FUZZ_CHECK(ini.readString(section, key, "(none)") == expected);
        if (QByteArray(section).toUpper() == "MERIDANT") together << key;
    }
    for (const auto& [key, value] : ini.readKeys("Meridant", together))
        FUZZ_CHECK(value == ini.readString("MERIDANT", key, "(none)"));

    checkLoading(ini, kScreens[data[1] % 4]);

    // A stored text written back as read, through the real file.
    const auto& [section, key] = kKeys[(data[1] >> 2) % (sizeof kKeys / sizeof kKeys[0])];
    const QString value = ini.readString(section, key, "9600");
    const bool present = ini.hasKey(section, key);
    try {
        ini.writeString(section, key, value);
    } catch (const IniWriteError&) {
        // Files over the size limit are left alone.
        FUZZ_CHECK(load().size() > IniFile::kMaxFileSize);
        return 0;
    }
    FUZZ_CHECK(ini.readString(section, key, "(none)") == value);
    View expected = before;
    // A key that already holds the value is not written again: its bytes stay as they were
    // (also bytes that are not UTF-8 and read as U+FFFD).
    if (!present)
        expected[{QByteArray(section).toUpper(), QByteArray(key).toUpper()}] = value.toUtf8();
    View after = view(load());
    // The key's own spelling in a new section may differ in case only; values compared as read.
    FUZZ_CHECK(after == expected);
    return 0;
}

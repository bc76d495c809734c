// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's text conversions: received bytes become the view's lines (CR and NUL
// dropped, one Latin-1 character per byte, in order; a bounded view keeps the newest part of
// that text), the hex view's record keeps the newest bytes, and clipboard text (the input
// read as UTF-16) goes out one byte per character. Input: the first byte picks how the
// bytes are cut into arrivals.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "fuzzcheck.h"
#include "terminal/linesettings.h"
#include "terminal/termbuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 64;
    const auto* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t n = size - 1;

    QString expected;
    for (size_t i = 0; i < n; ++i)
        if (bytes[i] != '\r' && bytes[i] != '\0')
            expected += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])));

    terminal::TermBuffer whole;               // room for everything
    terminal::TermBuffer bounded(8, 256, 40); // drops its oldest lines
    terminal::ByteRecord record(64);
    for (size_t at = 0; at < n; at += piece) {
        const size_t len = std::min(piece, n - at);
        whole.appendReceived(bytes + at, len);
        bounded.appendReceived(bytes + at, len);
        record.append(terminal::Direction::Received, bytes + at, len);
    }
    FUZZ_CHECK(whole.text(0, whole.charCount()) == expected);
    FUZZ_CHECK(terminal::receivedText(bytes, static_cast<int>(n)) == expected);
    const QString kept = bounded.text(0, bounded.charCount());
    FUZZ_CHECK(kept.size() <= 8 * 41 && (kept.isEmpty() || expected.endsWith(kept)));
    FUZZ_CHECK(bounded.endLine() - bounded.firstLine() <= 8);
    FUZZ_CHECK(record.end() == static_cast<std::int64_t>(n));
    for (std::int64_t o = record.begin(); o < record.end(); ++o)
        FUZZ_CHECK(record.at(o) == static_cast<unsigned char>(bytes[o]));

    QString clipboard;
    for (size_t i = 0; i + 1 < n; i += 2)
        clipboard += QChar(static_cast<char16_t>(data[1 + i] | data[2 + i] << 8));
    const QByteArray sent = terminal::pasteBytes(clipboard);
    FUZZ_CHECK(sent.size() == std::min<qsizetype>(clipboard.size(), terminal::kPasteLimit));
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const ushort u = clipboard[i].unicode();
        const char expectedByte = static_cast<char>(u < 256 ? u : '?');
        FUZZ_CHECK(sent[i] == expectedByte);
        FUZZ_CHECK(terminal::keyByte(clipboard[i]) == expectedByte);
    }
    return 0;
}

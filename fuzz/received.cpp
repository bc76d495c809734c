// The terminal's text conversions: received bytes become view text (CR and NUL dropped, one
// Latin-1 character per byte, in order), and that text pasted goes out as the same bytes;
// clipboard text (the input read as UTF-16) goes out one byte per character.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "fuzzcheck.h"
#include "terminal/linesettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const QString shown = terminal::receivedText(bytes, static_cast<int>(size));
    QByteArray kept;
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != '\r' && bytes[i] != '\0') kept += bytes[i];
    FUZZ_CHECK(shown.size() == kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
        FUZZ_CHECK(shown[i].unicode() == static_cast<unsigned char>(kept[i]));
    if (kept.size() <= terminal::kPasteLimit) FUZZ_CHECK(terminal::pasteBytes(shown) == kept);

    QString clipboard;
    for (size_t i = 0; i + 1 < size; i += 2)
        clipboard += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    const QByteArray sent = terminal::pasteBytes(clipboard);
    FUZZ_CHECK(sent.size() == std::min<qsizetype>(clipboard.size(), terminal::kPasteLimit));
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const ushort u = clipboard[i].unicode();
        FUZZ_CHECK(static_cast<unsigned char>(sent[i]) == (u < 256 ? u : '?'));
        const auto key = terminal::keyByte(clipboard[i]);
        FUZZ_CHECK(key.has_value() == (u < 256));
    }
    return 0;
}

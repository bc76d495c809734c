// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files of odd shapes, found by fuzzing the reader against the writer: a value
// written reads back as written, in the section where the reader looks for it, and the rest
// of the file reads as before.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/inifile.h"
#include "qtprinters.h"

namespace {

std::optional<QByteArray> readValue(const QByteArray& file, const QByteArray& section,
                                    const QByteArray& key) {
    for (const inifile::Entry& e : inifile::entries(file))
        if (e.section.compare(section, Qt::CaseInsensitive) == 0 &&
            e.key.compare(key, Qt::CaseInsensitive) == 0)
            return e.value;
    return std::nullopt;
}

struct WriteCase {
    const char* name;
    QByteArray file;
    const char* key; // in [MERIDANT]
    QByteArray value;
    QByteArray before; // the key's value as read before the write ("-" none)
    QByteArray after;  // the file after the write
};

// ctest lists a parameterised test with its parameter: the case's name.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRoundTrip : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniRoundTrip, WrittenValueReadsBackAndTheFileKeepsItsShape) {
    const WriteCase& c = GetParam();
    const auto old = readValue(c.file, "MERIDANT", c.key);
    EXPECT_EQ(old.value_or("-"), c.before);
    const QByteArray written = inifile::setValue(c.file, "MERIDANT", c.key, c.value);
    EXPECT_EQ(written, c.after);
    QByteArray asRead = c.value;
    asRead.replace('\n', ' ').replace('\r', ' ');
    EXPECT_EQ(readValue(written, "MERIDANT", c.key), asRead);
}

const WriteCase kWriteCases[] = {
    // A "[" line without "]" is no header: the keys below it stay in [MERIDANT].
    {"BrokenHeaderLine", "[MERIDANT]\n[oops\nAddr=5\n", "Addr", "6", "5",
     "[MERIDANT]\n[oops\nAddr=6\n"},
    {"BrokenHeaderBeforeTheSection", "[no end\nAddr=1\n[MERIDANT]\nBaud=2\n", "Baud", "3", "2",
     "[no end\nAddr=1\n[MERIDANT]\nBaud=3\n"},
    // A CR on its own ends a line for the reader, so it does for the writer.
    {"LoneCrLineEnds", "[MERIDANT]\rAddr=5\rBaud=2\r", "Baud", "7", "2",
     "[MERIDANT]\rAddr=5\rBaud=7\r"},
    {"LoneCrLineEndsNewKey", "[MERIDANT]\rAddr=5", "Port", "1", "-",
     "[MERIDANT]\rAddr=5\rPort=1\r"},
    // The fuzzer's second find: a file whose last byte is a lone CR, a key added after it.
    {"LoneCrAtTheEndNewKey", "[MERIDANT]\rAddr=5\r", "Port", "1", "-",
     "[MERIDANT]\rAddr=5\rPort=1\r"},
    // A form feed is part of the name it stands before: "\fAddr" is another key.
    {"FormFeedBeforeAKey", "[MERIDANT]\n\fAddr=5\n", "Addr", "6", "-",
     "[MERIDANT]\n\fAddr=5\nAddr=6\n"},
    // A NUL reads as a blank, in a header as anywhere.
    {"NulInTheHeader", QByteArray("[MERIDANT\0]\nAddr=1\n", 19), "Addr", "2", "1",
     QByteArray("[MERIDANT\0]\nAddr=2\n", 19)},
    // Values that reading would trim or unquote go in quotes.
    {"BlanksAtTheEnds", "[MERIDANT]\nTBAUD=9600\n", "TBAUD", " 9600 ", "9600",
     "[MERIDANT]\nTBAUD=\" 9600 \"\n"},
    {"ValueInQuotes", "[MERIDANT]\nTermFont=\"Courier New\"\n", "TermFont", "\"x\"", "Courier New",
     "[MERIDANT]\nTermFont=\"\"x\"\"\n"},
    {"LineBreakInValue", "", "TPORT", "a\r\nb", "-", "[MERIDANT]\nTPORT=a  b\n"},
    {"LoneQuote", "[MERIDANT]\nAddr=0E\n", "Addr", "\"", "0E", "[MERIDANT]\nAddr=\"\n"},
};

INSTANTIATE_TEST_SUITE_P(Shapes, IniRoundTrip, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Several keys set in one pass give the bytes of setting them one after the other: found
// keys change in place, missing ones follow the section's last line that is not blank, in
// the order given.
TEST(IniSeveralKeys, OnePassGivesTheFileOfOneKeyAfterTheOther) {
    using Values = std::vector<std::pair<QByteArray, QByteArray>>;
    const struct {
        const char* name;
        QByteArray file;
        Values values;
        QByteArray after;
    } cases[] = {
        {"no section",
         "; top\n[OTHER]\nX=1",
         {{"Addr", "5"}, {"Baud", "2"}},
         "; top\n[OTHER]\nX=1\n[MERIDANT]\nAddr=5\nBaud=2\n"},
        {"found and missing, CR LF",
         "[MERIDANT]\r\nBaud=1\r\nAddr = 0E\r\n; note\r\n\r\n[OTHER]\r\nAddr=9\r\n",
         {{"Addr", "7C"}, {"Port", "3"}, {"baud", "4"}, {"Jumper", ""}},
         "[MERIDANT]\r\nBaud=4\r\nAddr = 7C\r\n; note\r\nPort=3\r\nJumper=\r\n\r\n"
         "[OTHER]\r\nAddr=9\r\n"},
        {"the same key twice",
         "[MERIDANT]\nX=1",
         {{"addr", "1"}, {"ADDR", "2"}},
         "[MERIDANT]\nX=1\naddr=2\n"},
        {"last line without an end",
         "[MERIDANT]\nAddr=1",
         {{"Addr", "2"}, {"Baud", "3"}},
         "[MERIDANT]\nAddr=2\nBaud=3\n"},
        {"first of repeated keys and sections",
         "[MERIDANT]\nA=1\nA=2\n[X]\n[meridant]\nB=2\n",
         {{"B", "5"}, {"a", "3"}},
         "[MERIDANT]\nA=3\nA=2\nB=5\n[X]\n[meridant]\nB=2\n"},
        // "a=b" reads as the key "a": each write of it adds a line.
        {"a key with =",
         "[MERIDANT]\n",
         {{"a=b", "1"}, {"a=b", "2"}},
         "[MERIDANT]\na=b=1\na=b=2\n"},
        // A lone CR added before a LF makes one line end with it.
        {"lone CR line ends before a LF",
         "[MERIDANT]\rA=1\n\n",
         {{"B", "1"}, {"C", "2"}},
         "[MERIDANT]\rA=1\nB=1\r\nC=2\r"},
        {"nothing to set", "[MERIDANT]\nA=1", {}, "[MERIDANT]\nA=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inifile::setValues(c.file, "MERIDANT", c.values).toStdString(),
                  c.after.toStdString())
            << c.name;
}

// The first input the fuzzer stopped on: binary junk with a "[" line that has no "]". Every
// key written back as read leaves the file reading the same.
TEST(IniRoundTripFound, JunkWithABrokenHeaderReadsTheSameAfterWritingBack) {
    static const char kJunk[] =
        "\\PORTS'`]\r\nC\0\0\0\0\1\0\0\0\0\0\0z\1\xff\xff\xffment\n[ \xff\xff\xff\xff\xff\xff"
        "\xff\xff\0\0`\xb0\0\0\xb1I\r\0@`\0\0\0\0\0\0\0\0\0\0zOM0='d]\0\xff\xff\xff\xff\xff\xff"
        "\xff\xff\0\0\0\0\0\0\0\0\0\0\0zOM1='d]\r\n";
    const QByteArray junk(kJunk, sizeof kJunk - 1);
    const std::vector<inifile::Entry> before = inifile::entries(junk);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].section, "");
    EXPECT_EQ(before[0].key, "@`          zOM0");
    auto same = [&](const QByteArray& file) {
        const std::vector<inifile::Entry> after = inifile::entries(file);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].section, before[i].section);
            EXPECT_EQ(after[i].key, before[i].key);
            EXPECT_EQ(after[i].value, before[i].value);
        }
    };
    same(inifile::setValue(junk, before[0].section, before[0].key, before[0].value));
}

// The file layer reads what the pure reader reads: a broken header on disk.
TEST(IniRoundTripFound, FileWithABrokenHeader) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MERIDANT]\n[oops\nAddr=5C\n");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.readString("MERIDANT", "Addr", "0E"), "5C");
    ini.writeString("MERIDANT", "Addr", "3B");
    EXPECT_EQ(ini.readString("MERIDANT", "Addr", "0E"), "3B");
}

// Files over 64 KB are read with each line cut to 64 KB; a CR on its own ends a line there
// too, so a large file with old Mac line ends keeps the keys past its first 64 KB.
TEST(IniRoundTripFound, LargeFileWithLoneCrLineEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MERIDANT]\r;" + QByteArray(70000, 'x') + "\rAddr=5C\r");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.readString("MERIDANT", "Addr", "0E"), "5C");
    ini.writeString("NEW", "Key", "9600");
    EXPECT_EQ(ini.readString("NEW", "Key", "-"), "9600");
    const QByteArray padded = "[PAD]\rfill=" + QByteArray(70000, 'y') + "\r[MERIDANT]\rAddr=5C\r";
    const std::vector<inifile::Entry> entries = inifile::entries(padded);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].value, QByteArray(65530, 'y'));
    EXPECT_EQ(entries[1].key, "Addr");
    EXPECT_EQ(entries[1].value, "5C");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: the INI layer on real files, and what the window loads at start and
// saves at close.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/colors.h"
#include "app/inifile.h"
#include "app/settingswatch.h"
#include "app/settingswriter.h"
#include "app/signalexit.h"
#include "app/terminalfont.h"
#include "app/windowplacement.h"
#include "cli/clisettings.h"
#include "formfixture.h"
#include "waitfor.h"

namespace {

const QString kSection = "MERIDANT";

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// At least `size` bytes of key lines of many lengths, none of them a key the tests read.
QByteArray padding(qsizetype size) {
    QByteArray out;
    out.reserve(size + 4096);
    for (int i = 0; out.size() < size; ++i)
        out += "pad" + QByteArray::number(i) + "=" + QByteArray(i * 7919 % 3001, 'p') + "\n";
    return out;
}

// ---- The INI layer ------------------------------------------------------------------------

TEST(IniLayer, IntegerKeys) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"+5", 5},
        {"-7", -7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"0x100000000", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(inifile::parseInteger(c.text), c.value);
    }
}

// A file as another program or a Windows machine left it, in both line-end styles: reading
// finds keys in any letter case with blanks around "=", and a write touches one line only.
TEST(IniLayer, WindowsAndUnixFilesKeepTheirShape) {
    for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n")}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : "CR LF");
        QTemporaryDir dir;
        const QString path = dir.filePath("t.INI");
        QByteArray text = "; written by hand\n"
                          "[PORTS]\n"
                          "COM1=/dev/ttyS0\n"
                          "\n"
                          "[meridant]\n"
                          "  addr = 3b\n"
                          "Unknown=keep me\n"
                          "BAUD=  6\n"
                          "\n"
                          "[Other]\n"
                          "Addr=99\n";
        text.replace("\n", eol);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        IniFile ini(path);
        EXPECT_EQ(ini.readString(kSection, "Addr", "0E"), "3b");
        EXPECT_EQ(ini.readInteger(kSection, "baud", 2), 6);
        EXPECT_EQ(ini.readString(kSection, "TPORT", "COM1"), "COM1");
        EXPECT_EQ(ini.readSection("PORTS").at("COM1"), "/dev/ttyS0");

        ini.writeString(kSection, "ADDR", "5C");
        ini.writeInteger(kSection, "Port", 3);
        QByteArray expected = "; written by hand\n"
                              "[PORTS]\n"
                              "COM1=/dev/ttyS0\n"
                              "\n"
                              "[meridant]\n"
                              "  addr = 5C\n"
                              "Unknown=keep me\n"
                              "BAUD=  6\n"
                              "Port=3\n"
                              "\n"
                              "[Other]\n"
                              "Addr=99\n";
        expected.replace("\n", eol);
        EXPECT_EQ(fileBytes(path), expected);
        EXPECT_EQ(ini.readString(kSection, "Addr", "0E"), "5C");
        EXPECT_EQ(ini.readInteger(kSection, "port", 0), 3);
    }
}

TEST(IniLayer, WritesCreateTheFileAndTheSection) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.INI");
    IniFile ini(path);
    ini.writeString(kSection, "TBAUD", "9600");
    EXPECT_EQ(fileBytes(path), "[MERIDANT]\nTBAUD=9600\n");

    // A file without the section, its last line without a line end.
    const QString other = dir.filePath("other.INI");
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[PORTS]\r\nCOM1=/dev/ttyUSB0");
    }
    IniFile(other).writeInteger(kSection, "Baud", 9);
    EXPECT_EQ(fileBytes(other), "[PORTS]\r\nCOM1=/dev/ttyUSB0\r\n[MERIDANT]\r\nBaud=9\r\n");
}

TEST(IniLayer, RepeatedKeyFirstOneCounts) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MERIDANT]\nAddr=11\nAddr=22\n");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.readString(kSection, "Addr", "0E"), "11");
    ini.writeString(kSection, "Addr", "33");
    EXPECT_EQ(fileBytes(path), "[MERIDANT]\nAddr=33\nAddr=22\n");
    EXPECT_EQ(ini.readString(kSection, "Addr", "0E"), "33");
}

// The file is read once and split at its section headers; a key is looked up in its own
// section's lines only. Where headers are, and are not, decides every value.
TEST(IniLayer, SectionsAsTheHeadersSplitThem) {
    const struct {
        const char* what;
        QByteArray file;
        const char *section, *key, *expected;
    } cases[] = {
        {"repeated section", "[a]\nx=1\n[b]\nx=2\n[A]\nx=3\ny=4\n", "a", "y", "4"},
        {"repeated section, first value", "[a]\nx=1\n[b]\nx=2\n[A]\nx=3\n", "A", "x", "1"},
        {"other section", "[a]\nx=1\n[b]\nx=2\n[A]\nx=3\n", "b", "x", "2"},
        {"broken header", "[a]\nx=1\n[broken\ny=2\n", "a", "y", "2"},
        {"byte-order mark", "\xEF\xBB\xBF[a]\r\nx=1\r\n", "a", "x", "1"},
        {"blanks around the header", "  \t[ a ]  junk\nx=1\n", "a", "x", "1"},
        {"bracket in a value", "[a]\nx=[b]\ny=2\n", "a", "y", "2"},
        {"bracket in a key", "[a]\nx[b]=1\n[b]\ny=2\n", "a", "x[b]", "1"},
        {"comment", "[a]\n;[b]\ny=2\n", "a", "y", "2"},
        {"lone CR line ends", "[a]\rx=1\r[b]\rx=2", "b", "x", "2"},
        {"NUL before a header", QByteArray("[a]\nx=1\n\0[b]\nx=2\n", 18), "b", "x", "2"},
        {"header past what a line keeps", "[a]\nx=1\n[" + QByteArray(70000, 'b') + "]\ny=2\n", "a",
         "y", "2"},
        {"keys before any header", "x=0\n[a]\nx=1\n", "a", "x", "1"},
    };
    QTemporaryDir dir;
    // A large file is not kept in memory: the same, with a large section after it.
    const QByteArray large = "\n[pad]\n" + padding(IniFile::kHeldWhole + 1024 * 1024);
    for (const auto& c : cases) {
        for (const QByteArray& after : {QByteArray(), large}) {
            const QString path = dir.filePath(QString("%1.INI").arg(&c - cases));
            writeBytes(path, c.file + after);
            EXPECT_EQ(IniFile(path).readString(c.section, c.key, "-"), c.expected)
                << c.what << (after.isEmpty() ? "" : ", large file");
        }
    }
}

// A key's line is found by its name, by the rules reading has for names, values and lines;
// in a small file and in a large one, where the section is read again in pieces.
TEST(IniLayer, KeyLinesAsReadingFindsThem) {
    const struct {
        const char* what;
        QByteArray lines; // of [MERIDANT]
        const char* key;
        QString expected; // "-": none
    } cases[] = {
        {"blanks and letter case", "  aDDr \t=  5A  \n", "Addr", "5A"},
        {"NUL as a blank", QByteArray("Addr\0=5A\n", 9), "Addr", "5A"},
        {"NUL in a value", QByteArray("Addr=5\0A\n", 9), "Addr", "5 A"},
        {"quoted value", "Addr=\" 5A \"\n", "Addr", " 5A "},
        {"a longer key first", "AddrX=1\nAddr=2\n", "Addr", "2"},
        {"a key without \"=\"", "Addr\nAddr=3\n", "Addr", "3"},
        {"commented out", ";Addr=1\n#Addr=2\n  ;Addr=3\nAddr=4\n", "Addr", "4"},
        {"only commented out", "# Addr=1\n", "Addr", "-"},
        {"empty value first", "Addr=\nAddr=4\n", "Addr", ""},
        {"\"=\" in the value", "Addr==5=\n", "Addr", "=5="},
        {"one-letter key", "AB=2\nA =1\n", "A", "1"},
        {"one-letter key, not a longer one", "AB=2\n", "A", "-"},
        {"key past what a line keeps", QByteArray(70000, ' ') + "Addr=1\nAddr=2\n", "Addr", "2"},
        {"value past what a line keeps", "Addr=" + QByteArray(70000, 'v') + "\n", "Addr",
         QString(65530, 'v')},
        {"below a broken header", "[broken\nAddr=6\n", "Addr", "6"},
        {"lone CR line ends", "X=1\rAddr=7\rY=2", "Addr", "7"},
        {"CR LF line ends", "X=1\r\nAddr=8\r\n", "Addr", "8"},
        {"letters other than ASCII keep their case",
         "\xC3\x84"
         "ddr=1\n",
         "\xC3\xA4"
         "ddr",
         "-"},
        {"letters other than ASCII as written",
         "\xC3\x84"
         "ddr=1\n",
         "\xC3\x84"
         "ddr",
         "1"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    // The large file: the section begins with many lines of other keys (in lines of many
    // lengths, so the pieces it is read in end anywhere).
    const QByteArray large = padding(IniFile::kHeldWhole + 1024 * 1024);
    for (const auto& c : cases) {
        for (const char* how : {"small file", "large file", "large file, keys preloaded"}) {
            const QByteArray before = how[0] == 's' ? QByteArray() : large;
            writeBytes(path,
                       "[OTHER]\nAddr=0\n[MERIDANT]\n" + before + c.lines + "\n[NEXT]\nA=9\n");
            // Keys preloaded are looked up as the file is read for its headers. (A file
            // written a moment ago is read again at each read: its time stamps may not yet
            // tell a second change.)
            if (QByteArray(how).endsWith("preloaded")) {
                QThread::msleep(150);
                IniFile(path).preload("Meridant", {"TBAUD", c.key, "Zz"});
            }
            const QString what = QString(c.what) + ", " + how;
            EXPECT_EQ(IniFile(path).readString(kSection, c.key, "-"), c.expected)
                << qPrintable(what);
            // Several keys looked up together find the same.
            const std::map<QString, QString> together =
                IniFile(path).readKeys("meridant", {"Zz", c.key, "Addr", "TPORT"});
            const auto found = together.find(c.key);
            EXPECT_EQ(found == together.end() ? QString("-") : found->second, c.expected)
                << qPrintable(what);
        }
    }
}

// A large file is read in pieces: lines that run over from one piece into the next, and lines
// longer than a piece, read as in a small file.
TEST(IniLayer, LargeFileLinesAcrossPieces) {
    const qsizetype piece = 256 * 1024;
    QByteArray file;
    // Fills up to where the line `line` (a section's line that starts at `sectionAt`) has to
    // start so that it ends `into` bytes after the section's first piece.
    auto placeAcross = [&](qsizetype sectionAt, const QByteArray& line, qsizetype into) {
        const qsizetype start = sectionAt + piece + into - line.size();
        file += ";" + QByteArray(start - file.size() - 2, 'c') + "\n";
        ASSERT_EQ(file.size(), start);
        file += line;
    };
    qsizetype at = file.size();
    file += "[A]\n";
    placeAcross(at, "Key=across a piece's end\n", 9);
    at = file.size();
    file += "[B]\nLong=" + QByteArray(300000, 'z') + "\nKey=after a long line\n";
    at = file.size();
    file += "[C]\n";
    placeAcross(at, "Key=before a split line end\r\n", 1); // CR and LF in two pieces
    file += "Next=after it\r\n";
    at = file.size();
    file += "[D] " + QByteArray(300000, 'j') + "\nKey=after a long header\n";
    file += "[E]\rKey=lone CR\rMore=x\r";
    file += "[pad]\n" + padding(IniFile::kHeldWhole + 1024 * 1024);
    file += "[a]\nKey=second part\nOther=only in the second part\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    writeBytes(path, file);
    IniFile ini(path);
    EXPECT_EQ(ini.readString("A", "Key", "-"), "across a piece's end");
    EXPECT_EQ(ini.readString("A", "Other", "-"), "only in the second part");
    EXPECT_EQ(ini.readString("B", "Key", "-"), "after a long line");
    EXPECT_EQ(ini.readString("B", "Long", "-"), QString(65530, 'z'));
    EXPECT_EQ(ini.readString("C", "Key", "-"), "before a split line end");
    EXPECT_EQ(ini.readString("C", "Next", "-"), "after it");
    EXPECT_EQ(ini.readString("D", "Key", "-"), "after a long header");
    EXPECT_EQ(ini.readString("E", "Key", "-"), "lone CR");
    EXPECT_EQ(ini.readString("E", "More", "-"), "x");
    const std::map<std::string, std::string> b = ini.readSection("B");
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(b.at("Key"), "after a long line");
    const std::map<std::string, std::string> a = ini.readSection("a");
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a.at("Key"), "across a piece's end");
    // The same, with keys of one section looked up as the file is read for its headers.
    const QString copy = dir.filePath("copy.INI");
    writeBytes(copy, file);
    QThread::msleep(150);
    IniFile(copy).preload("c", {"Key", "Next"});
    EXPECT_EQ(IniFile(copy).readString("C", "Key", "-"), "before a split line end");
    EXPECT_EQ(IniFile(copy).readString("C", "Next", "-"), "after it");
    EXPECT_EQ(IniFile(copy).readString("E", "More", "-"), "x");
    // A write keeps every other line as it was.
    ini.writeString("C", "Key", "written");
    EXPECT_EQ(fileBytes(path),
              QByteArray(file).replace("Key=before a split line end", "Key=written"));
    EXPECT_EQ(IniFile(path).readString("C", "Key", "-"), "written");
}

// A large file changed after it was read is read anew, also when the change keeps its size
// and its modification time.
TEST(IniLayer, LargeFileChangedInPlaceReadsAnew) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    const QByteArray pad = padding(IniFile::kHeldWhole + 1024 * 1024);
    writeBytes(path, "[MERIDANT]\n" + pad + "Addr=11\n[OTHER]\nX=1\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString(kSection, "Baud", "-"), "-"); // read, headers kept
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    writeBytes(path, "[MERIDANT]\n" + pad + "Addr=22\n[OTHER]\nX=1\n");
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    EXPECT_EQ(ini.readString(kSection, "Addr", "-"), "22");
    EXPECT_EQ(ini.readString("OTHER", "X", "-"), "1");
}

// A read never misses a change: a file rewritten in place at once, with the same size, and
// one replaced, both read as they are now.
TEST(IniLayer, ReadsFollowTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    auto put = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    put("[MERIDANT]\nAddr=11\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString(kSection, "Addr", "-"), "11");
    put("[MERIDANT]\nAddr=22\n");
    EXPECT_EQ(ini.readString(kSection, "Addr", "-"), "22");
    EXPECT_EQ(IniFile(path).readString(kSection, "Addr", "-"), "22");
    ini.writeString(kSection, "Baud", "7");
    EXPECT_EQ(ini.readInteger(kSection, "Baud", 0), 7);
    put("[MERIDANT]\nAddr=33\nBaud=8\n");
    EXPECT_EQ(ini.readInteger(kSection, "Baud", 0), 8);
    QFile::remove(path);
    EXPECT_EQ(ini.readString(kSection, "Addr", "-"), "-");
}

// Writers take turns: a write waits while another holds the folder's lock (and then keeps
// what that one stored); one that gets no turn within kLockWaitMs writes nothing and says so.
TEST(IniLayer, WritersTakeTurns) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    writeBytes(path, "[MERIDANT]\nAddr=11\n");
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    try {
        IniFile(path).writeString(kSection, "Addr", "22");
        ADD_FAILURE() << "wrote without its turn";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(QString(e.what()), "Unable to write to " + path +
                                         " (another program held the settings file's lock for "
                                         "3 s; nothing was written)");
    }
    EXPECT_EQ(fileBytes(path), "[MERIDANT]\nAddr=11\n");

    // Released while the write waits: it goes in after the holder's own.
    std::atomic<bool> waiting{false};
    inifile::setWaitingForTurnHook([&] { waiting = true; });
    std::thread holder([&] {
        for (int i = 0; i < 10000 && !waiting; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        writeBytes(path, "[MERIDANT]\nAddr=11\nStoredBy=holder\n");
        ::flock(folder, LOCK_UN);
    });
    IniFile(path).writeString(kSection, "Addr", "33");
    holder.join();
    inifile::setWaitingForTurnHook(nullptr);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(fileBytes(path), "[MERIDANT]\nAddr=33\nStoredBy=holder\n");
    ::close(folder);
}

// A file over 4 MB that another program rewrites in place every millisecond (a counter in
// another section): every read gives what the file holds, never a default in its place.
TEST(IniLayer, AFileRewrittenAllTheTimeIsReadAsItIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    const QByteArray text = "[OTHER]\nCount=000000\n" + padding(IniFile::kHeldWhole + 65536) +
                            "[PORTS]\nCOM1=/dev/ttyUSB7\n[MERIDANT]\nTBAUD=19200\nTimeout=250\n";
    writeBytes(path, text);
    std::atomic<bool> stop{false};
    std::thread rewriter([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        QByteArray bytes = text;
        for (int n = 0; !stop; ++n) {
            const QByteArray count = QByteArray::number(n % 1000000).rightJustified(6, '0');
            bytes.replace(14, 6, count);
            (void)!::pwrite(fd, bytes.constData(), static_cast<size_t>(bytes.size()), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(fd);
    });
    for (int i = 0; i < 20; ++i) {
        IniFile ini(path);
        EXPECT_EQ(ini.readString(kSection, "TBAUD", "9600"), "19200");
        EXPECT_EQ(ini.readString(kSection, "Timeout", "100"), "250");
        EXPECT_EQ(ini.readSection("PORTS"),
                  (std::map<std::string, std::string>{{"COM1", "/dev/ttyUSB7"}}));
        EXPECT_EQ(ini.readFailures(), 0);
    }
    stop = true;
    rewriter.join();
}

TEST(IniLayer, UnusableFilesReadAsDefaults) {
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"binary junk", QByteArray("\x00\xff\xfe[MER\x00IDANT]\x01\x02=\x03\n\xc3\x28", 16)},
        {"no section", "Addr=5C\nBaud=7\n"},
        {"other section only", "[PORTS]\nAddr=5C\n"},
        {"key without value", "[MERIDANT]\nBaud=\nAddr\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.INI");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        IniFile ini(path);
        EXPECT_EQ(ini.readString(kSection, "Addr", "0E"), "0E");
        EXPECT_EQ(ini.readInteger(kSection, "Baud", 2), 2);
        // Writing still works and keeps whatever was there.
        ini.writeInteger(kSection, "Port", 4);
        EXPECT_EQ(ini.readInteger(kSection, "Port", 0), 4);
        EXPECT_TRUE(fileBytes(path).startsWith(c.content));
    }
}

TEST(IniLayer, FailedWriteNamesTheFullPath) {
    QTemporaryDir dir;
    // A folder where the file should be, and a path below a plain file: neither can be written,
    // not even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.INI"));
    {
        QFile f(dir.filePath("plain"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const QString& path : {dir.filePath("folder.INI"), dir.filePath("plain/x.INI")}) {
        SCOPED_TRACE(path.toStdString());
        IniFile ini(path);
        EXPECT_EQ(ini.readString(kSection, "Addr", "0E"), "0E");
        try {
            ini.writeString(kSection, "Addr", "5C");
            ADD_FAILURE() << "write did not fail";
        } catch (const IniWriteError& e) {
            const QString full = QFileInfo(path).absoluteFilePath();
            EXPECT_EQ(QString(e.what()),
                      "Unable to write to " + full +
                          (path.endsWith("folder.INI")
                               ? " (" + full + " is a folder, not a settings file)"
                               : QString()));
        }
    }
}

// What a write does when the disk takes only part of the new file: the file-size limit stops
// it after `limit` bytes. Runs in a child process, which alone gets the limit and starts as
// the programs do (signalexit::ignoreWriteSignals) from the signals' default actions: a
// write past the limit must then fail with EFBIG, not kill. Returns the error text, "no
// error", or how the child died.
std::string writeUnderSizeLimit(const QString& path, rlim_t limit, const QString& value) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        signal(SIGXFSZ, SIG_DFL);
        signalexit::ignoreWriteSignals();
        const rlimit lim{limit, limit};
        std::string result = "no error";
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0)
            result = "setrlimit failed";
        else
            try {
                IniFile(path).writeString(kSection, "Addr", value);
            } catch (const IniWriteError& e) {
                result = e.what();
            }
        (void)!::write(pipeFds[1], result.data(), result.size());
        _exit(0);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return out;
}

TEST(IniLayer, WriteThatFailsPartWayLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.INI");
    QByteArray original = "[MERIDANT]\r\nAddr=0E\r\n";
    for (int i = 0; i < 20; ++i)
        original += "; hand-kept line " + QByteArray::number(i) + "\r\n";
    original += "[PORTS]\r\nCOM1=/dev/ttyUSB0\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    // The new file is longer than the old one and the limit lies between their sizes.
    EXPECT_EQ(writeUnderSizeLimit(path, 200, QString(100, 'A')),
              "Unable to write to " + QFileInfo(path).absoluteFilePath().toStdString());
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.INI"})
        << "no temporary file is left behind";
    // Without the limit the same write goes through.
    EXPECT_EQ(writeUnderSizeLimit(path, RLIM_INFINITY, QString(100, 'A')), "no error");
    EXPECT_EQ(IniFile(path).readString(kSection, "Addr", ""), QString(100, 'A'));
    EXPECT_TRUE(fileBytes(path).endsWith("[PORTS]\r\nCOM1=/dev/ttyUSB0\r\n"));
}

// A settings file kept elsewhere and linked into place, readable by its owner only, written
// on a Windows machine: a write replaces the text and keeps all three.
TEST(IniLayer, WriteKeepsPermissionsLinkAndLineEnds) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    const QString target = dir.filePath("kept/bench.INI");
    const QString link = dir.filePath("talvorin.INI");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MERIDANT]\r\nAddr=0E\r\n");
    }
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, mode));
    ASSERT_TRUE(QFile::link("kept/bench.INI", link));

    IniFile ini(link);
    ini.writeString(kSection, "Addr", "5C");
    ini.writeInteger(kSection, "Baud", 7);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(fileBytes(target), "[MERIDANT]\r\nAddr=5C\r\nBaud=7\r\n");
    EXPECT_EQ(QFileInfo(target).permissions() & 0x7077, mode); // owner, group, others
    EXPECT_EQ(QDir(dir.filePath("kept")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"bench.INI"});

    // A link to a file not written yet: the file is made where the link points.
    ASSERT_TRUE(QFile::link("kept/later.INI", dir.filePath("later.INI")));
    IniFile(dir.filePath("later.INI")).writeString(kSection, "TBAUD", "9600");
    EXPECT_TRUE(QFileInfo(dir.filePath("later.INI")).isSymLink());
    EXPECT_EQ(fileBytes(dir.filePath("kept/later.INI")), "[MERIDANT]\nTBAUD=9600\n");
}

TEST(IniLayer, WriteCreatesMissingFolders) {
    QTemporaryDir dir;
    const QString path = dir.filePath("home/.config/talvorin/talvorin.INI");
    IniFile(path).writeString(kSection, "TBAUD", "9600");
    EXPECT_EQ(fileBytes(path), "[MERIDANT]\nTBAUD=9600\n");
}

TEST(IniLayer, SafePlacement) {
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(placement::clampedSize({390, 551}, screen.size(), {200, 150}), QSize(390, 551));
    EXPECT_EQ(placement::clampedSize({100000, INT_MAX}, screen.size(), {200, 150}),
              QSize(800, 600));
    EXPECT_EQ(placement::clampedSize({-5, 0}, screen.size(), {200, 150}), QSize(200, 150));
    const QList<QRect> screens{screen, QRect(800, 0, 1024, 768)};
    EXPECT_TRUE(placement::topEdgeVisible({100, 50}, 421, screens));
    EXPECT_TRUE(placement::topEdgeVisible({-400, 0}, 421, screens)); // right part visible
    EXPECT_TRUE(placement::topEdgeVisible({1500, 700}, 421, screens));
    EXPECT_FALSE(placement::topEdgeVisible({100, 700}, 421, screens)); // below the small one
    EXPECT_FALSE(placement::topEdgeVisible({-421, 0}, 421, screens));
    EXPECT_FALSE(placement::topEdgeVisible({100, -1}, 421, screens));
    EXPECT_FALSE(placement::topEdgeVisible({INT_MAX, INT_MAX}, 421, screens));
    EXPECT_EQ(placement::centred({400, 300}, screen), QPoint(200, 150));
    EXPECT_EQ(placement::centred({421, 636}, screen), QPoint(189, 0));
}

// ---- Load at start and save at close -----------------------------------------------------

class SettingsTest : public FormTest {
public:
    IniFile ini() const { return IniFile(iniPath()); }
    // The key as stored, once the window's writes asked so far are done.
    QString stored(const char* key) const {
        if (form) {
            EXPECT_TRUE(settingsWritten(*form));
        }
        return ini().readString(kSection, key, "<none>");
    }
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Address `addr`, attention character 23, 2400 baud, port 8, parity, time-out 12, the
    // window at 120,80.
    void changeValues(const QString& addr) {
        form->wiz.Addr->setText(addr);
        form->wiz.AttenChar->setText("23");
        form->wiz.B0->click();
        form->wiz.Port7->click();
        form->wiz.Parity1->click();
        form->wiz.TimeOut->setText("12");
        form->move(120, 80);
    }
};

TEST_F(SettingsTest, FirstRunStartsWithDefaults) {
    create();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(form->wiz.Addr->text(), "0E");
    EXPECT_EQ(form->wiz.AttenChar->text(), "2A");
    EXPECT_EQ(form->wiz.AtCh->text(), "*");
    EXPECT_TRUE(form->wiz.B2->isChecked());
    EXPECT_EQ(form->WizardBaudCode, '2');
    EXPECT_TRUE(form->wiz.Parity0->isChecked());
    EXPECT_EQ(form->ParityCode, 'N');
    EXPECT_EQ(form->wiz.TimeOut->text(), "100");
    EXPECT_TRUE(form->wiz.Port0->isChecked());
    EXPECT_EQ(form->com.ComboPort->currentText(), "COM1");
    EXPECT_EQ(form->com.ComboBaud->currentText(), "9600");
    EXPECT_EQ(form->com.ComboData->currentText(), "8");
    EXPECT_EQ(form->com.ComboStop->currentText(), "1");
    EXPECT_EQ(form->statusPanel(0), "COM1");
    EXPECT_EQ(form->statusPanel(1), "9600");
    EXPECT_EQ(form->LineSettings.dataBits, 1);
    EXPECT_EQ(form->LineSettings.stopBits, 0);
    EXPECT_EQ(form->TermFont.family(), "Courier New");
    EXPECT_EQ(form->TermFont.pointSize(), 12);
    EXPECT_TRUE(form->TermFont.bold());
    EXPECT_EQ(form->TermFontColor, QColor(Qt::black));
    EXPECT_EQ(form->swatchColor(form->com.Shape1), QColor(0, 128, 0));
    EXPECT_EQ(form->swatchColor(form->com.Shape2), QColor(255, 0, 0));
    EXPECT_EQ(form->TerminalWidth, 390);
    EXPECT_EQ(form->TerminalHeight, 551);
    // No stored position: centred on the screen.
    EXPECT_EQ(form->pos(), placement::centred(form->size(), screen()));

    // The terminal's port and baud handling writes its keys during start-up.
    EXPECT_EQ(stored("TBAUD"), "9600");
    EXPECT_EQ(stored("TPORT"), "COM1");

    closeAndSave();
    for (const char* key : {"TBAUD", "TPORT", "Addr", "AttenChar", "Baud", "Port", "Parity",
                            "Timeout", "Jumper", "POSLEFT", "POSTOP"})
        EXPECT_TRUE(ini().hasKey(kSection, key)) << key;
    EXPECT_EQ(stored("Parity"), "78");
    EXPECT_EQ(stored("Addr"), "0E");
    // The terminal's own keys are written when they change, not at close.
    EXPECT_FALSE(ini().hasKey(kSection, "TDataBits"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsTest, EveryKeyRoundTrips) {
    writeIni("[MERIDANT]\n"
             "Addr=5c\nAttenChar=41\nBaud=6\nPort=5\nJumper=3\nParity=89\nTimeout=2500\n"
             "TermFont=DejaVu Sans Mono\nTermSize=14\nTermColor=255\nTermWidth=500\n"
             "TermHeight=400\nFontBold=0\nTxColor=16711680\nRxColor=65535\nTBAUD=19200\n"
             "TPORT=COM3\nTDataBits=7\nTStopBits=2\nPOSLEFT=100\nPOSTOP=50\n");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "after close and a new start");
        if (run == 0)
            create();
        else
            restart();
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
        EXPECT_EQ(form->wiz.Addr->text(), "5C");
        EXPECT_EQ(form->wiz.AttenChar->text(), "41");
        EXPECT_EQ(form->wiz.AtCh->text(), "A");
        EXPECT_TRUE(form->wiz.B6->isChecked());
        EXPECT_EQ(form->WizardBaudIndex, 6);
        EXPECT_EQ(form->WizardBaudCode, '6');
        EXPECT_TRUE(form->wiz.Port5->isChecked());
        EXPECT_EQ(form->WizardPortIndex, 5);
        EXPECT_EQ(form->JumperSetting, 3);
        EXPECT_TRUE(form->wiz.Parity1->isChecked());
        EXPECT_EQ(form->ParityCode, 'Y');
        EXPECT_EQ(form->wiz.TimeOut->text(), "2500");
        EXPECT_EQ(form->TermFont.family(), "DejaVu Sans Mono");
        EXPECT_EQ(form->TermFont.pointSize(), 14);
        EXPECT_FALSE(form->TermFont.bold());
        EXPECT_EQ(form->TermFontColor, QColor(255, 0, 0));
        EXPECT_EQ(form->TerminalWidth, 500);
        EXPECT_EQ(form->TerminalHeight, 400);
        EXPECT_EQ(form->swatchColor(form->com.Shape1), QColor(0, 0, 255));
        EXPECT_EQ(form->swatchColor(form->com.Shape2), QColor(255, 255, 0));
        EXPECT_EQ(form->com.ComboBaud->currentText(), "19200");
        EXPECT_EQ(form->com.ComboPort->currentText(), "COM3");
        EXPECT_EQ(form->com.ComboData->currentText(), "7");
        EXPECT_EQ(form->com.ComboStop->currentText(), "2");
        EXPECT_EQ(form->statusPanel(0), "COM3");
        EXPECT_EQ(form->statusPanel(1), "19200");
        EXPECT_EQ(form->LineSettings.dataBits, 0);
        EXPECT_EQ(form->LineSettings.stopBits, 1);
        EXPECT_EQ(form->pos(), QPoint(100, 50));
    }
    closeAndSave();
    EXPECT_EQ(stored("Addr"), "5C");
    EXPECT_EQ(stored("Parity"), "89");
    EXPECT_EQ(stored("Jumper"), "3");
    EXPECT_EQ(stored("POSLEFT"), "100");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsTest, ChangesReachTheFileAtClose) {
    create();
    changeValues("7c");
    restart();
    EXPECT_EQ(form->wiz.Addr->text(), "7C");
    EXPECT_EQ(form->wiz.AtCh->text(), "#");
    EXPECT_TRUE(form->wiz.B0->isChecked());
    EXPECT_TRUE(form->wiz.Port7->isChecked());
    EXPECT_TRUE(form->wiz.Parity1->isChecked());
    EXPECT_EQ(form->wiz.TimeOut->text(), "12");
    EXPECT_EQ(form->pos(), QPoint(120, 80));
}

// A close stores every changed value in one replacement of the file (a large file is written
// once, not once a key); the file's other lines stay byte for byte.
TEST_F(SettingsTest, ACloseReplacesTheFileOnce) {
    writeIni("; site notes\r\n[OTHER]\r\nAddr=99\r\n\r\n"
             "[MERIDANT]\r\nTBAUD=9600\r\nTPORT=COM1\r\nAddr = 0E\r\n; the bench unit\r\n"
             "AttenChar=2A\r\nBaud=2\r\nPort=0\r\nParity=78\r\nTimeout=100\r\nJumper=0\r\n"
             "POSLEFT=10\r\nPOSTOP=20\r\nAddr=55\r\n\r\n[LAST]\r\nX=y");
    create();
    changeValues("7C");

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Each replacement is a rename from a new name: watched too, it keeps the kernel from
    // merging the replacements' events into one.
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(),
                                  IN_MOVED_FROM | IN_MOVED_TO),
              0);
    closeAndSave();
    int replacements = 0;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            if ((e->mask & IN_MOVED_TO) && e->len && QByteArray(e->name) == "talvorin.INI")
                ++replacements;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    ::close(watch);
    EXPECT_EQ(replacements, 1);

    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(),
              "; site notes\r\n[OTHER]\r\nAddr=99\r\n\r\n"
              "[MERIDANT]\r\nTBAUD=9600\r\nTPORT=COM8\r\nAddr = 7C\r\n; the bench unit\r\n"
              "AttenChar=23\r\nBaud=0\r\nPort=7\r\nParity=89\r\nTimeout=12\r\nJumper=0\r\n"
              "POSLEFT=120\r\nPOSTOP=80\r\nAddr=55\r\n\r\n[LAST]\r\nX=y");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SettingsTest, StoredValueEdgeCases) {
    struct Case {
        const char* name;
        QByteArray file;
        std::function<void(TForm1&)> check;
        std::function<void(SettingsTest&)> afterClose;
    } cases[] = {
        {"Baud 8",
         "[MERIDANT]\nBaud=8\n",
         [](TForm1& f) {
             EXPECT_TRUE(f.wiz.B8->isChecked());
             EXPECT_EQ(f.WizardBaudCode, '8');
         },
         {}},
        {"Baud 9", "[MERIDANT]\nBaud=9\n",
         [](TForm1& f) {
             EXPECT_EQ(f.WizardBaudIndex, 9);
             EXPECT_EQ(f.WizardBaudCode, '2');
             for (QRadioButton* b :
                  {f.wiz.B0, f.wiz.B1, f.wiz.B3, f.wiz.B4, f.wiz.B5, f.wiz.B6, f.wiz.B7, f.wiz.B8})
                 EXPECT_FALSE(b->isChecked());
         },
         [](SettingsTest& t) { EXPECT_EQ(t.stored("Baud"), "9"); }},
        {"Baud in hex",
         "[MERIDANT]\nBaud=$7\n",
         [](TForm1& f) { EXPECT_TRUE(f.wiz.B7->isChecked()); },
         {}},
        {"Parity 89", "[MERIDANT]\nParity=89\n",
         [](TForm1& f) {
             EXPECT_TRUE(f.wiz.Parity1->isChecked());
             EXPECT_EQ(f.ParityCode, 'Y');
         },
         [](SettingsTest& t) { EXPECT_EQ(t.stored("Parity"), "89"); }},
        {"Parity 65", "[MERIDANT]\nParity=65\n",
         [](TForm1& f) {
             EXPECT_TRUE(f.wiz.Parity0->isChecked());
             EXPECT_EQ(f.ParityCode, 'N');
         },
         [](SettingsTest& t) { EXPECT_EQ(t.stored("Parity"), "78"); }},
        {"Port 3",
         "[MERIDANT]\nPort=3\n",
         [](TForm1& f) {
             EXPECT_TRUE(f.wiz.Port3->isChecked());
             EXPECT_EQ(f.WizardPortIndex, 3);
         },
         {}},
        {"Port 12", "[MERIDANT]\nPort=12\n",
         [](TForm1& f) {
             EXPECT_TRUE(f.wiz.Port0->isChecked());
             EXPECT_EQ(f.WizardPortIndex, 12);
         },
         [](SettingsTest& t) { EXPECT_EQ(t.stored("Port"), "12"); }},
        {"FontBold 0",
         "[MERIDANT]\nFontBold=0\n",
         [](TForm1& f) { EXPECT_FALSE(f.TermFont.bold()); },
         {}},
        {"FontBold 5",
         "[MERIDANT]\nFontBold=5\n",
         [](TForm1& f) {
             EXPECT_TRUE(f.TermFont.bold());
             EXPECT_FALSE(f.TermFont.italic());
         },
         {}},
        {"TermWidth not a number",
         "[MERIDANT]\nTermWidth=wide\nTermHeight=0x190\n",
         [](TForm1& f) {
             EXPECT_EQ(f.TerminalWidth, 390);
             EXPECT_EQ(f.TerminalHeight, 400);
         },
         {}},
        {"huge terminal and position off screen",
         "[MERIDANT]\nTermWidth=2000000000\nTermHeight=-4\nPOSLEFT=-5000\nPOSTOP=100\n",
         [](TForm1& f) {
             const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
             EXPECT_EQ(f.TerminalWidth, s.width());
             EXPECT_EQ(f.TerminalHeight, 150);
             EXPECT_EQ(f.pos(), placement::centred(f.size(), s));
         },
         {}},
        {"Timeout too long for its field", "[MERIDANT]\nTimeout=123456\n",
         [](TForm1& f) { EXPECT_EQ(f.wiz.TimeOut->text(), "65535"); },
         [](SettingsTest& t) { EXPECT_EQ(t.stored("Timeout"), "65535"); }},
        {"Timeout with blanks",
         "[MERIDANT]\nTimeout=\"  250  \"\n",
         [](TForm1& f) { EXPECT_EQ(f.wiz.TimeOut->text(), "250"); },
         {}},
        {"AttenChar too long for its field", "[MERIDANT]\nAttenChar=0x41\n",
         [](TForm1& f) {
             EXPECT_EQ(f.wiz.AttenChar->text(), "41");
             EXPECT_EQ(f.wiz.AtCh->text(), "A");
         },
         [](SettingsTest& t) { EXPECT_EQ(t.stored("AttenChar"), "41"); }},
        {"AttenChar of three digits",
         "[MERIDANT]\nAttenChar=12A\n",
         [](TForm1& f) {
             EXPECT_EQ(f.wiz.AttenChar->text(), "2A");
             EXPECT_EQ(f.wiz.AtCh->text(), "*");
         },
         {}},
        {"unusable font",
         "[MERIDANT]\nTermFont=\nTermSize=-3\n",
         [](TForm1& f) {
             EXPECT_EQ(f.TermFont.family(), "Courier New");
             EXPECT_EQ(f.TermFont.pointSize(), 12);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        writeIni(c.file);
        create();
        c.check(*form);
        closeAndSave();
        if (c.afterClose) c.afterClose(*this);
        EXPECT_TRUE(errors.isEmpty());
        form.reset();
    }
}

TEST_F(SettingsTest, TerminalPortWinsOverTheWizardPort) {
    writeIni("[MERIDANT]\nPort=3\nTPORT=COM6\n");
    create();
    EXPECT_TRUE(form->wiz.Port3->isChecked());
    EXPECT_EQ(form->WizardPortIndex, 3);
    EXPECT_EQ(form->LineSettings.port, 5);
    EXPECT_TRUE(form->wiz.Port3->isChecked());
}

TEST_F(SettingsTest, StoredAddressSurvivesTheMethodSelection) {
    writeIni("[MERIDANT]\nAddr=3B\n");
    create();
    EXPECT_EQ(form->wiz.Addr->text(), "3B");
    restart();
    EXPECT_EQ(form->wiz.Addr->text(), "3B");
}

TEST_F(SettingsTest, UnusableFilesStartWithDefaults) {
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"binary junk", QByteArray("\x7f"
                                   "ELF\x02\x01\x01\x00\x00\x00\x00[\xff\xfe=\x00",
                                   16)},
        {"no section", "Addr=5C\nBaud=7\n"},
        {"repeated key", "[MERIDANT]\nBaud=7\nBaud=3\n"},
        {"10 MB value", "[MERIDANT]\nAddr=" + QByteArray(10 * 1024 * 1024, 'A') +
                            "\nTermFont=" + QByteArray(100 * 1024, 'F') + "\nBaud=5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        writeIni(c.content);
        create();
        EXPECT_TRUE(errors.isEmpty());
        const QString name = c.name;
        EXPECT_EQ(form->WizardBaudIndex, name == "repeated key"  ? 7
                                         : name == "10 MB value" ? 5
                                                                 : 2);
        EXPECT_LE(form->wiz.Addr->text().size(), 2);
        EXPECT_EQ(form->TermFont.family(), "Courier New");
        closeAndSave();
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(stored("Baud"), QString::number(form->WizardBaudIndex));
        form.reset();
    }
}

TEST_F(SettingsTest, UnwritableFileReportsEachFailedSaveOnce) {
    // A folder in the file's place: it reads as missing and cannot be written, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(iniPath()).fileName()));
    create();
    ASSERT_TRUE(settingsWritten(*form));
    const QString full = QFileInfo(iniPath()).absoluteFilePath();
    const QString message =
        "Unable to write to " + full + " (" + full + " is a folder, not a settings file)";
    // Start-up writes only through the terminal's handlers: at most one message for them all.
    EXPECT_EQ(errors.size(), 1);
    for (const QString& e : errors)
        EXPECT_EQ(e, message);
    errors.clear();
    EXPECT_EQ(form->wiz.Addr->text(), "0E");
    EXPECT_TRUE(form->wiz.B2->isChecked());
    EXPECT_EQ(form->size(), pageSize(*form, {421, 636})); // start-up ran to its end
    closeAndSave();
    EXPECT_EQ(errors, QStringList{message});
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SettingsTest, WindowsFileKeepsItsLineEndsAndOtherSections) {
    const QByteArray original = "[PORTS]\r\nCOM1=/dev/ttyUSB0\r\n\r\n"
                                "; set up on the bench PC\r\n"
                                "[Meridant]\r\nADDR = 2C\r\nBAUD=7\r\nTBAUD=38400\r\n";
    writeIni(original);
    create();
    EXPECT_EQ(form->wiz.Addr->text(), "2C");
    EXPECT_TRUE(form->wiz.B7->isChecked());
    EXPECT_EQ(form->com.ComboBaud->currentText(), "38400");
    form->wiz.Addr->setText("4D");
    closeAndSave();
    const QByteArray after = fileBytes(iniPath());
    EXPECT_TRUE(after.startsWith("[PORTS]\r\nCOM1=/dev/ttyUSB0\r\n\r\n"
                                 "; set up on the bench PC\r\n"
                                 "[Meridant]\r\nADDR = 4D\r\nBAUD=7\r\nTBAUD=38400\r\n"))
        << after.toStdString();
    EXPECT_EQ(after.count("\n"), after.count("\r\n"));
    EXPECT_EQ(after.count("[Meridant]"), 1);
    EXPECT_EQ(after.count("[MERIDANT]"), 0);
}

// ---- Values another program stores while the window runs -----------------------------------

TEST(StoredValuesText, WhatTheBarSays) {
    const struct {
        std::map<QString, QString> values;
        const char* by;
        const char* text;
    } cases[] = {
        {{{"Addr", "07"}, {"Baud", "4"}, {"AttenChar", "23"}},
         "talvorin-cli",
         "Settings stored by talvorin-cli: address 07, 19200, #"},
        {{{"Addr", "0B"},
          {"Baud", "8"},
          {"Parity", "89"},
          {"Timeout", "1000"},
          {"AttenChar", "0D"}},
         "talvorin-cli",
         "Settings stored by talvorin-cli: address 0B, 115200, parity Y, time-out 1000, "
         "attention hex 0D"},
        {{{"Timeout", "250"}}, "", "Settings stored by another program: time-out 250"},
        {{{"Port", "2"}, {"Jumper", "3"}, {"TBAUD", "19200"}, {"TPORT", "COM4"}},
         "",
         "Settings stored by another program: wizard port COM3, jumper setting 3, terminal "
         "19200 baud, terminal port COM4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingswatch::storedText(c.values, c.by).toStdString(), c.text) << c.text;
}

// talvorin-cli stores a unit's new values in the settings file of an open window: the window
// takes them into its fields and says so, and its close keeps them (a value the user types
// afterwards is newer, and is what the close keeps).
class StoredElsewhere : public SettingsTest {
protected:
    void SetUp() override {
        writeIni("[MERIDANT]\nAddr=0E\nAttenChar=2A\nBaud=2\nParity=78\nTimeout=100\n");
        create();
    }
    // What talvorin-cli stores after `upload --addr 07 --attention '#' --baud 19200`.
    void cliStores() {
        upload::Fields f;
        f.baudCode = '4';
        f.parityCode = 'N';
        f.timeOut = "100";
        f.atCh = "#";
        f.addr = "07";
        IniFile ini(iniPath());
        cli::storeUploaded(ini, f, "2026-12-16T10:32:05+01:00");
    }
};

TEST_F(StoredElsewhere, TakenInWhileTheWindowRuns) {
    cliStores();
    ASSERT_TRUE(waitFor([&] { return form->wiz.Addr->text() == "07"; }))
        << form->wiz.Addr->text().toStdString();
    EXPECT_EQ(form->statusMessage().toStdString(),
              "Settings stored by talvorin-cli: address 07, 19200, #");
    EXPECT_EQ(form->wiz.AtCh->text().toStdString(), "#");
    EXPECT_EQ(form->wiz.AttenChar->text().toStdString(), "23");
    EXPECT_TRUE(form->wiz.B4->isChecked());
    EXPECT_EQ(form->WizardBaudCode, '4');
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    closeAndSave();
    EXPECT_EQ(stored("Addr").toStdString(), "07");
    EXPECT_EQ(stored("AttenChar").toStdString(), "23");
    EXPECT_EQ(stored("Baud").toStdString(), "4");
}

TEST_F(StoredElsewhere, ACloseRightAfterKeepsThem) {
    cliStores(); // no event runs before the close
    closeAndSave();
    EXPECT_EQ(stored("Addr").toStdString(), "07");
    EXPECT_EQ(stored("AttenChar").toStdString(), "23");
    EXPECT_EQ(stored("Baud").toStdString(), "4");
}

TEST_F(StoredElsewhere, WhatTheUserTypesAfterwardsIsNewer) {
    cliStores();
    ASSERT_TRUE(waitFor([&] { return form->wiz.Addr->text() == "07"; }));
    form->wiz.Addr->setText("09");
    form->wiz.B6->click();
    closeAndSave();
    EXPECT_EQ(stored("Addr").toStdString(), "09");
    EXPECT_EQ(stored("Baud").toStdString(), "6");
    EXPECT_EQ(stored("AttenChar").toStdString(), "23");
}

// talvorin-cli stores an upload's values while the window's close is half done: the close
// has read the file and not yet replaced it. The store waits for its turn and goes in whole
// after it; the close keeps what the user changed (the window's place).
TEST_F(StoredElsewhere, AStoreDuringTheCloseIsKept) {
    form->move(120, 80);
    std::atomic<int> writes{0};
    std::atomic<bool> done{false}, waiting{false};
    std::thread store;
    inifile::setWaitingForTurnHook([&] { waiting = true; });
    inifile::setBeforeReplaceHook([&](const QString&) {
        if (writes++ > 0) return; // the store's own write
        store = std::thread([&] {
            cliStores();
            done = true;
        });
        // The store either waits for its turn or (without turns) is done at once, and the
        // close then writes over it.
        for (int i = 0; i < 10000 && !done && !waiting; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(done) << "the store went in while the close held its turn";
    });
    closeAndSave();
    if (store.joinable()) store.join();
    inifile::setBeforeReplaceHook(nullptr);
    inifile::setWaitingForTurnHook(nullptr);
    EXPECT_EQ(writes.load(), 2);
    EXPECT_EQ(stored("Addr").toStdString(), "07");
    EXPECT_EQ(stored("Baud").toStdString(), "4");
    EXPECT_EQ(stored("AttenChar").toStdString(), "23");
    EXPECT_EQ(stored("StoredBy").toStdString(), "talvorin-cli 2026-12-16T10:32:05+01:00");
    EXPECT_EQ(stored("POSLEFT").toStdString(), "120");
    EXPECT_EQ(stored("POSTOP").toStdString(), "80");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Two windows on one file: B picks 19200 from the baud panel (stored at once) and A's user
// types a time-out. A says what B stored; closing B, then A, keeps both.
TEST_F(SettingsTest, TwoWindowsKeepEachOthersChoices) {
    writeIni("[MERIDANT]\nTBAUD=9600\nTPORT=COM1\nAddr=0E\nTimeout=100\n");
    create();
    std::unique_ptr<TForm1> a = std::move(form);
    create();
    std::unique_ptr<TForm1> b = std::move(form);
    QAction* rate = nullptr;
    for (QAction* action : b->BAUDPOP->actions())
        if (action->text() == "19200") rate = action;
    ASSERT_NE(rate, nullptr);
    rate->trigger();
    ASSERT_TRUE(settingsWritten(*b));
    EXPECT_EQ(stored("TBAUD").toStdString(), "19200");
    a->wiz.TimeOut->setText("250");
    const QString said = "Settings stored by another program: terminal 19200 baud";
    EXPECT_TRUE(waitFor([&] { return a->statusMessage() == said; }))
        << a->statusMessage().toStdString();
    EXPECT_NE(b->statusMessage(), said) << "its own choice is no other program's";
    b->close();
    b.reset();
    a->close();
    a.reset();
    EXPECT_EQ(stored("TBAUD").toStdString(), "19200");
    EXPECT_EQ(stored("Timeout").toStdString(), "250");
    EXPECT_EQ(stored("Addr").toStdString(), "0E");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Another program holds the settings file's lock (its folder's flock) from outside.
class HeldLock {
public:
    explicit HeldLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~HeldLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    void release() {
        ::flock(fd_, LOCK_UN);
        held_ = false;
    }

private:
    int fd_;
    bool held_ = false;
};

// The window's writes wait for another writer's turn off the window's thread: while another
// program holds the lock, the window's event loop goes on (a timer keeps ticking) and what the
// user picked shows at once; once the lock is released the two quick choices land in the order
// picked. A write whose turn never comes says so, and writes nothing.
class HeldWhileTheWindowWrites : public SettingsTest {
protected:
    QTimer tick;
    int ticks = 0;
    std::atomic<bool> waiting{false};

    void SetUp() override {
        writeIni("[MERIDANT]\nTBAUD=9600\nTPORT=COM1\nAddr=0E\nTimeout=100\n");
        create();
        ASSERT_TRUE(settingsWritten(*form));
        inifile::setWaitingForTurnHook([this] { waiting = true; });
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [this] { ++ticks; });
        tick.start();
    }
    void TearDown() override { inifile::setWaitingForTurnHook(nullptr); }
    void pickRate(const char* rate) {
        for (QAction* action : form->BAUDPOP->actions())
            if (action->text() == rate) return action->trigger();
        ADD_FAILURE() << "no item " << rate;
    }
    // The window's event loop runs on while a write waits for its turn.
    void expectTicksWhileWaiting() {
        ASSERT_TRUE(waitFor([this] { return waiting.load(); }));
        const int before = ticks;
        EXPECT_TRUE(waitFor([&] { return ticks > before + 10; }));
        EXPECT_TRUE(form->IniWriter->busy()) << "the write was done before its turn came";
    }
};

TEST_F(HeldWhileTheWindowWrites, PanelChoicesLandInOrderOnceTheLockIsReleased) {
    std::vector<QString> landed;
    QObject::connect(
        form->IniWriter, &SettingsWriter::written,
        [&](quint64, const QString&, const SettingsWriter::Values& values, const QString& error) {
            for (const auto& [key, value] : values)
                if (key == "TBAUD") landed.push_back(value + error);
        });
    HeldLock lock(dir.path());
    ASSERT_TRUE(lock.held());
    pickRate("19200");
    pickRate("38400");
    EXPECT_EQ(form->statusPanel(1), "38400");
    expectTicksWhileWaiting();
    EXPECT_EQ(ini().readString(kSection, "TBAUD", ""), "9600");
    lock.release();
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(landed, (std::vector<QString>{"19200", "38400"}));
    EXPECT_EQ(stored("TBAUD"), "38400");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(HeldWhileTheWindowWrites, AChoiceWhoseTurnNeverComesIsSaidNotWritten) {
    HeldLock lock(dir.path());
    ASSERT_TRUE(lock.held());
    pickRate("19200");
    expectTicksWhileWaiting();
    ASSERT_TRUE(settingsWritten(*form));
    EXPECT_EQ(errors, QStringList{"Unable to write to " + iniPath() +
                                  " (another program held the settings file's lock for 3 s; "
                                  "nothing was written)"});
    EXPECT_EQ(stored("TBAUD"), "9600");
}

// The close while another program holds the lock: the window is gone at once, its event loop
// still runs, and once the lock is released the close's write goes in with the window's values
// (the window's destructor waits for it).
TEST_F(HeldWhileTheWindowWrites, TheCloseWritesTheWindowsValuesOnceTheLockIsReleased) {
    form->show();
    form->wiz.Addr->setText("4D");
    form->wiz.TimeOut->setText("250");
    form->wiz.B6->click();
    HeldLock lock(dir.path());
    ASSERT_TRUE(lock.held());
    form->close();
    EXPECT_FALSE(form->isVisible());
    expectTicksWhileWaiting();
    lock.release();
    form.reset();
    EXPECT_EQ(stored("Addr"), "4D");
    EXPECT_EQ(stored("Timeout"), "250");
    EXPECT_EQ(stored("Baud"), "6");
    EXPECT_EQ(stored("TBAUD"), "9600");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A settings file whose [PORTS] another program rewrites every millisecond with a new
// device (a counter): no two readings agree, so the window says it could not read the file
// and its port names open no device, never their default ones in place of the mapped.
TEST_F(SettingsTest, AFileThatNeverHoldsStillIsSaidAndOpensNoDefaultDevice) {
    const QByteArray head = "[PORTS]\nCOM1=/dev/ttyUSB000000\n";
    const QByteArray text = head + padding(IniFile::kHeldWhole + 65536) + "[MERIDANT]\nAddr=3B\n";
    writeIni(text);
    std::atomic<bool> stop{false};
    std::thread rewriter([&] {
        const int fd = ::open(QFile::encodeName(iniPath()).constData(), O_WRONLY);
        QByteArray bytes = text;
        for (int n = 0; !stop; ++n) {
            bytes.replace(head.size() - 7, 6,
                          QByteArray::number(n % 1000000).rightJustified(6, '0'));
            (void)!::pwrite(fd, bytes.constData(), static_cast<size_t>(bytes.size()), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(fd);
    });
    create();
    stop = true;
    rewriter.join();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.front().startsWith(
        iniPath() + " kept changing while it was read (another program keeps rewriting it)"))
        << errors.front().toStdString();
    for (const char* name : {"COM1", "COM2", "COM8"}) {
        const std::string device = form->ComCtrl1.devicePath(name);
        EXPECT_EQ(device.rfind("/dev/tty", 0), std::string::npos) << name << ": " << device;
    }
}

// A stored font name that Qt reads as no family at all (quotes and commas) gives the default.
TEST(TerminalFontStored, ANameThatLeavesNoFamilyGivesTheDefault) {
    const struct {
        const char* stored;
        const char* family;
    } cases[] = {{"", "Courier New"},     {"   ", "Courier New"},
                 {"\"", "Courier New"},   {"\",\"", "Courier New"},
                 {"\"\"", "Courier New"}, {"DejaVu Sans Mono", "DejaVu Sans Mono"}};
    for (const auto& c : cases) {
        const QFont f = terminalFontFromStored(QString::fromUtf8(c.stored), 12, true);
        EXPECT_EQ(f.family().toStdString(), c.family) << c.stored;
        EXPECT_EQ(f.pointSize(), 12) << c.stored;
    }
}

} // namespace

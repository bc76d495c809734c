// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's session on a real pty, without a window: a typed key never lands inside a
// file being sent; streams (a FIFO, /dev/zero, a /proc file) go out until their end without
// blocking; a log on a FIFO neither freezes nor kills the program, and a slow reader gets
// every byte in order.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ptypair.h"
#include "serial/ComV5.h"
#include "terminal/session.h"
#include "waitfor.h"

namespace {

class SessionTest : public ::testing::Test {
protected:
    PtyPair pty;
    QTemporaryDir dir;
    TCom com;
    terminal::Session session{com};
    QStringList messages;

    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(dir.isValid());
        com.setPortMap({{"COM1", pty.slavePath()}});
        com.setCOMport(0);
        com.setBaud(10); // 115200
        com.setFlowCtl(3);
        com.setDataBits(1);
        com.setStopBits(0);
        com.setParity(0);
        QObject::connect(&session, &terminal::Session::message,
                         [this](const QString& m) { messages << m; });
        // On a crowded machine the look for other holders outlasts open()'s own wait.
        if (!session.open()) {
            ASSERT_TRUE(waitFor([&] { return !session.checking(); }, 60000));
        }
        ASSERT_TRUE(session.isOpen()) << com.openFailure();
    }
    // Reads the unit's side while the session runs, until `n` bytes came or time is up.
    std::string collect(std::size_t n, int ms = 20000) {
        std::string got;
        QElapsedTimer t;
        t.start();
        while (got.size() < n && t.elapsed() < ms) {
            got += pty.readAvailable(0);
            QTest::qWait(1);
        }
        return got;
    }
    QString fifo(const char* name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
};

TEST_F(SessionTest, ReceivedBytesAndWhatWentOutAreReported) {
    QByteArray received, sent;
    QObject::connect(&session, &terminal::Session::received,
                     [&](const QByteArray& b) { received += b; });
    QObject::connect(&session, &terminal::Session::sent, [&](const QByteArray& b) { sent += b; });
    pty.write(std::string("in\r\0x", 5));
    ASSERT_TRUE(waitFor([&] { return received.size() == 5; }, 10000));
    EXPECT_EQ(received, QByteArray("in\r\0x", 5));
    EXPECT_EQ(session.charsShown(), 3u);
    EXPECT_TRUE(session.type("ok"));
    EXPECT_EQ(pty.readAvailable(100), "ok");
    EXPECT_EQ(sent, "ok");

    QSignalSpy lost(&session, &terminal::Session::lineLost);
    pty.closeMaster();
    pty.dropSlave();
    ASSERT_TRUE(waitFor([&] { return lost.count() == 1; }, 10000));
    EXPECT_FALSE(session.isOpen());
}

TEST_F(SessionTest, KeysTypedDuringAFileSendStayOutOfItsBytes) {
    QByteArray content;
    for (int i = 0; content.size() < 200000; ++i)
        content += QByteArray::number(i) + ' ';
    const QString path = dir.filePath("setup.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    ASSERT_TRUE(session.sendFile(path));
    ASSERT_TRUE(session.queueBusy()); // the pty is not read yet: the file waits for room
    EXPECT_FALSE(session.type("K"));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), "Sending setup.txt - keys are not sent meanwhile; Esc stops it");
    EXPECT_FALSE(session.paste("pasted"));
    EXPECT_EQ(messages.last(), "Sending setup.txt - a paste is not sent meanwhile; Esc stops it");
    EXPECT_TRUE(QRegularExpression(
                    R"(^Sending setup\.txt: [\d,]+ of 200,\d{3} bytes \(\d+ %\) - Esc stops$)")
                    .match(session.progressText())
                    .hasMatch())
        << session.progressText().toStdString();
    std::string got = collect(static_cast<std::size_t>(content.size()));
    got += pty.readAvailable(100); // and nothing more
    EXPECT_TRUE(got == content.toStdString()) << got.size();
    ASSERT_TRUE(waitFor([&] { return !session.sendingFile(); }, 10000));
    EXPECT_EQ(messages.last(), QString("Sent setup.txt: %1 bytes").arg(content.size()));
    EXPECT_TRUE(session.type("K")); // the send is over: keys go out again
    EXPECT_EQ(pty.readAvailable(100), "K");
}

TEST_F(SessionTest, AFileSendCutByALostLineCountsOnlyWhatWentOut) {
    const QString path = dir.filePath("big.bin");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(200000, 'b'));
    f.close();
    QSignalSpy lost(&session, &terminal::Session::lineLost);
    ASSERT_TRUE(session.sendFile(path));
    ASSERT_TRUE(waitFor([&] { return !com.comTxReady(); })); // the unread line is full
    const std::string out = pty.readAvailable(100);          // the session does not run meanwhile
    ASSERT_GT(out.size(), static_cast<std::size_t>(terminal::Session::FileChunk));
    // The loss is met by the next write rather than by a read: the byte that write failed for
    // never went out.
    for (QSocketNotifier* n : session.findChildren<QSocketNotifier*>())
        if (n->type() == QSocketNotifier::Read) n->setEnabled(false);
    pty.closeMaster();
    pty.dropSlave();
    ASSERT_TRUE(waitFor([&] { return lost.count() == 1; }, 10000));
    EXPECT_EQ(lost.first().first().toString(),
              QString(" - sending big.bin stopped after %1 of 200000 bytes").arg(out.size()));
}

TEST_F(SessionTest, AFifoIsSentUntilItsWriterClosesAndNeverBlocks) {
    const QString path = fifo("stream");
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(session.sendFile(path)); // no writer yet: opens at once
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(session.progressText(), "Sending stream: 0 bytes - Esc stops");
    QTest::qWait(50);
    EXPECT_TRUE(session.sendingFile()) << "a FIFO with no writer yet is not at its end";

    const int w = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(w, 0);
    std::string expected, got;
    for (int piece = 0; piece < 5; ++piece) {
        const std::string bytes =
            "piece " + std::to_string(piece) + std::string(20000, static_cast<char>('a' + piece));
        expected += bytes;
        std::size_t done = 0;
        while (done < bytes.size()) { // the session reads while the test writes
            const ssize_t n = ::write(w, bytes.data() + done, bytes.size() - done);
            if (n > 0) done += static_cast<std::size_t>(n);
            QTest::qWait(1);
            got += pty.readAvailable(0);
        }
        QTest::qWait(30); // the writer pauses: the send waits, it does not end
        EXPECT_TRUE(session.sendingFile());
    }
    ::close(w);
    got += collect(expected.size() - got.size());
    EXPECT_TRUE(got == expected) << got.size() << " of " << expected.size();
    ASSERT_TRUE(waitFor([&] { return !session.sendingFile(); }, 10000));
    EXPECT_EQ(messages.last(), QString("Sent stream: %1 bytes").arg(expected.size()));
}

TEST_F(SessionTest, EndlessAndSizelessFilesGoOutToTheirEndOrUntilStopped) {
    // /proc says size 0 for a file that has bytes.
    QFile proc("/proc/self/mountinfo");
    ASSERT_TRUE(proc.open(QIODevice::ReadOnly));
    const QByteArray mounts = proc.readAll();
    ASSERT_GT(mounts.size(), 0);
    ASSERT_TRUE(session.sendFile("/proc/self/mountinfo"));
    std::string got = collect(static_cast<std::size_t>(mounts.size()));
    got += pty.readAvailable(100);
    EXPECT_EQ(got.size(), static_cast<std::size_t>(mounts.size()));
    ASSERT_TRUE(waitFor([&] { return !session.sendingFile(); }, 10000));
    EXPECT_EQ(messages.last(), QString("Sent mountinfo: %1 bytes").arg(mounts.size()));

    // /dev/zero never ends: it goes on well past one piece until stopped.
    ASSERT_TRUE(session.sendFile("/dev/zero"));
    EXPECT_GE(collect(100000).size(), 100000u);
    EXPECT_TRUE(session.sendingFile());
    EXPECT_TRUE(session.progressText().startsWith("Sending zero: "));
    EXPECT_FALSE(session.progressText().contains(" of "));
    const QString end = session.stopFile();
    EXPECT_TRUE(end.startsWith(" - sending zero stopped after ")) << end.toStdString();
    EXPECT_FALSE(end.contains(" of ")) << end.toStdString();
}

TEST_F(SessionTest, ALogOnAFifoNeitherFreezesNorEndsTheProgram) {
    const QString path = fifo("log");
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(session.startLog(path)) << "no reader: refused at once";
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(session.log().error(), "no program is reading it");

    const int r = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(r, 0);
    ASSERT_TRUE(session.startLog(path));
    // The reader stalls: far more arrives than a pipe holds, and the session keeps going.
    std::string flood;
    for (int i = 0; flood.size() < 300000; ++i)
        flood += "line " + std::to_string(i) + "\n";
    for (std::size_t done = 0; done < flood.size(); done += 4096) {
        pty.write(flood.substr(done, 4096));
        QTest::qWait(1);
    }
    ASSERT_TRUE(waitFor([&] { return session.charsShown() >= flood.size(); }, 10000));
    EXPECT_TRUE(session.log().isOpen());
    auto readLog = [r](std::string& into, std::size_t max) {
        char buf[65536];
        const ssize_t n = ::read(r, buf, std::min(sizeof buf, max));
        if (n > 0) into.append(buf, static_cast<std::size_t>(n));
    };
    // The reader takes part of the backlog, and more arrives before the session hears that the
    // pipe has room again: it goes in behind the backlog, not into that room.
    std::string logged;
    readLog(logged, 20000);
    ASSERT_EQ(logged.size(), 20000u);
    std::string more;
    for (int i = 0; more.size() < 3000; ++i)
        more += "more " + std::to_string(i) + "\n";
    pty.write(more);
    const std::size_t total = flood.size() + more.size();
    for (int tries = 0; session.charsShown() < total && tries < 100; ++tries) {
        pollfd p{com.handle(), POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) session.receive(); // no event loop: the log is not flushed
    }
    ASSERT_EQ(session.charsShown(), total);
    // Now read on: every byte arrives, in order.
    QElapsedTimer drain;
    drain.start();
    while (logged.size() < total && drain.elapsed() < 20000) {
        readLog(logged, SIZE_MAX);
        QTest::qWait(1);
    }
    const std::string sent = flood + more;
    EXPECT_TRUE(logged == sent)
        << logged.size() << " of " << total << " bytes, the first wrong at "
        << std::mismatch(logged.begin(), logged.end(), sent.begin(), sent.end()).first -
               logged.begin();

    // The reader leaves: logging stops with a reason, and the process lives on.
    QSignalSpy failed(&session, &terminal::Session::logFailed);
    ::close(r);
    pty.write("after\n");
    ASSERT_TRUE(waitFor([&] { return failed.count() == 1; }, 10000));
    EXPECT_FALSE(session.log().isOpen());
    EXPECT_EQ(session.log().error(), "the program reading it has closed it");
    EXPECT_TRUE(session.isOpen());
}

TEST_F(SessionTest, ALargeViewGoesWholeToAFifoAsItsReaderTakesIt) {
    const QString path = fifo("view");
    const int r = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(r, 0);
    // 24 MB, more than the bytes kept for a reader that lags.
    QByteArray view;
    for (int i = 0; view.size() < 24 * 1024 * 1024; ++i)
        view += "view line " + QByteArray::number(i) + "\r\n";
    QSignalSpy saved(&session, &terminal::Session::saved);
    QString error;
    ASSERT_TRUE(session.writeInPlace(path, view, &error)) << error.toStdString();
    // A reader as fast as cat, on its own thread, until the save closes its end.
    QByteArray got;
    std::atomic<bool> giveUp{false};
    std::thread reader([&] {
        char buf[65536];
        while (!giveUp) {
            pollfd p{r, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const ssize_t n = ::read(r, buf, sizeof buf);
            if (n > 0)
                got.append(buf, n);
            else if (n == 0)
                break;
        }
    });
    const bool ended = waitFor([&] { return saved.count() == 1; }, 60000);
    giveUp = !ended;
    reader.join();
    ::close(r);
    ASSERT_TRUE(ended);
    EXPECT_EQ(saved.at(0).at(1).toString(), "");
    EXPECT_EQ(got.size(), view.size());
    EXPECT_TRUE(got == view);
}

} // namespace

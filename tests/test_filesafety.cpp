// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' own files under pressure: links that another user planted (the rule as a
// table, then as root and as a plain user on the disk, through talvorin-cli and the window),
// a record's append cut short by a file-size limit, folder names that are not UTF-8, a
// missing HOME, and what the record's texts and [PORTS] paths do on a terminal.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/fsname.h"
#include "app/inifile.h"
#include "app/linkrule.h"
#include "app/printable.h"
#include "app/settingslocation.h"
#include "app/signalexit.h"
#include "config/unitrecord.h"
#include "formfixture.h"
#include "programs.h"
#include "terminal/portmap.h"

namespace {

const QString kSection = "MERIDANT";
constexpr uid_t kNobody = 65534;
constexpr uid_t kOther = 65533; // a second plain user, with no name

std::string bytesOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return "<missing>";
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return out;
}

void putBytes(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::close(fd);
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Removes a tree whose names QTemporaryDir's own clean-up could not spell.
void removeTree(const std::string& path) {
    ::nftw(
        path.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// The program at `to` too: a hard link, or a copy on another file system.
bool placeProgram(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    const std::string bytes = bytesOf(from);
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0755);
    if (fd < 0) return false;
    const bool whole = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && whole;
}

// Runs `work` in a child process as the user `uid` (root becomes it; anyone may stay
// themselves) and gives back what it returns.
std::string asUser(uid_t uid, const std::function<std::string()>& work) {
    int out[2];
    if (::pipe(out) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string words = "could not become the user";
        if (uid == ::geteuid() ||
            (::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0))
            words = work();
        (void)!::write(out[1], words.data(), words.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string words;
    char buf[1024];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        words.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return words;
}

std::string writeError(const std::string& iniPath) {
    try {
        IniFile(QString::fromStdString(iniPath)).writeString(kSection, "Addr", "5C");
        return "";
    } catch (const IniWriteError& e) {
        return e.what();
    }
}

unitrecord::Record sample() {
    unitrecord::Record r;
    r.time = "2026-12-16T10:32:05+01:00";
    r.source = "cli";
    r.model = "QUORDA";
    r.address = "05";
    r.result = "complete";
    return r;
}

// A folder laid out as a shared portable copy: root:GROUP with the given mode.
std::string sharedFolder(const QTemporaryDir& dir, const char* name, mode_t mode, uid_t owner = 0) {
    const std::string path = dir.filePath(name).toStdString();
    if (::mkdir(path.c_str(), 0700) != 0 || ::chown(path.c_str(), owner, 4321) != 0 ||
        ::chmod(path.c_str(), mode) != 0)
        return "";
    return path;
}

// A link at `link` to `target`, owned by `owner`.
bool plant(const std::string& target, const std::string& link, uid_t owner) {
    return ::symlink(target.c_str(), link.c_str()) == 0 &&
           ::lchown(link.c_str(), owner, owner) == 0;
}

// How a refusal names a link's owner.
std::string linkOwnerName(uid_t uid) {
    const passwd* pw = ::getpwuid(uid);
    return pw ? std::string(pw->pw_name) + " (uid " + std::to_string(uid) + ")"
              : "uid " + std::to_string(uid);
}

} // namespace

// ---- Which links are followed ----------------------------------------------------------------

TEST(LinkRule, WhoseLinkInWhichFolder) {
    const uid_t me = 1000, bob = 1001, eve = 1002;
    const struct {
        const char* what;
        uid_t me, link, folderOwner;
        mode_t mode;
        bool follow;
    } cases[] = {
        {"my own link in my folder", me, me, me, 0755, true},
        {"my own link in /tmp", me, me, 0, 01777, true},
        {"root's link in a shared folder", me, 0, 0, 02775, true},
        {"as root: a member's link in root:techs 2775", 0, bob, 0, 02775, false},
        {"as root: a member's link in root:techs 2770", 0, bob, 0, 02770, false},
        {"as root: a user's link in root's 0755 folder", 0, bob, 0, 0755, true},
        {"as root: a user's link in /tmp", 0, bob, 0, 01777, false},
        {"as root: a user's link in his own sticky folder", 0, bob, bob, 01777, true},
        {"as root: a user's link in his own 0775 folder", 0, bob, bob, 0775, false},
        {"as root: a user's link in his own 0755 folder", 0, bob, bob, 0755, true},
        {"as root: eve's link in bob's 0755 folder", 0, eve, bob, 0755, false},
        {"bob's link in my 0700 folder", me, bob, me, 0700, true},
        {"bob's link in root's 0755 folder", me, bob, 0, 0755, true},
        {"bob's link in root's 0775 folder", me, bob, 0, 0775, false},
        {"bob's link in my group-writable folder", me, bob, me, 0770, false},
        {"bob's link in my folder that others may write", me, bob, me, 0757, false},
        {"bob's link in my sticky group-writable folder", me, bob, me, 01770, false},
        {"bob's link in his own sticky folder", me, bob, bob, 01777, true},
        {"eve's link in bob's sticky folder", me, eve, bob, 01777, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linkrule::mayFollow(c.me, c.link, c.folderOwner, c.mode), c.follow) << c.what;

    // The same on the disk, for the file's own link and for a folder's link on the way to
    // it (FOLDER/link/talvorin.INI): each is followed as the rule says, whichever part of the
    // path it is. The layout's owners need root.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to lay out other users' links";
    for (const auto& c : cases)
        for (const bool folderLink : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (folderLink ? ", as a folder's link" : ""));
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
            const std::string folder = sharedFolder(dir, "folder", c.mode, c.folderOwner);
            const std::string to = sharedFolder(dir, "to", 0755, c.me);
            ASSERT_FALSE(folder.empty() || to.empty());
            ASSERT_TRUE(plant(folderLink ? to : to + "/talvorin.INI", folder + "/link", c.link));
            const std::string path = folder + (folderLink ? "/link/talvorin.INI" : "/link");
            const std::string verdict = asUser(c.me, [&] {
                const linkrule::Target t = linkrule::follow(QByteArray::fromStdString(path));
                if (!t.refusal.isEmpty()) return t.refusal.toStdString();
                return t.path.toStdString() == to + "/talvorin.INI" ? std::string("followed")
                                                                    : t.path.toStdString();
            });
            if (c.follow)
                EXPECT_EQ(verdict, "followed");
            else
                EXPECT_EQ(verdict, folder + "/link is a symbolic link owned by " +
                                       linkOwnerName(c.link) +
                                       " in a folder that other users may write, so it is not "
                                       "followed; remove the link");
        }
}

// Run as root from a sticky world-writable folder (a copy unpacked in /tmp): a plain user's
// link to a root-only folder, on the way to the settings file and the record, is not
// followed; nothing is written in the folder it leads to.
TEST(PlantedLinks, RootWritesNothingThroughAFolderLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const std::string sticky = sharedFolder(dir, "sticky", 01777);
    const std::string rootOnly = dir.filePath("root-only").toStdString();
    ASSERT_EQ(::mkdir(rootOnly.c_str(), 0700), 0);
    ASSERT_TRUE(plant(rootOnly, sticky + "/copy", kNobody));
    const std::string ini = sticky + "/copy/talvorin.INI";
    EXPECT_EQ(writeError(ini), "Unable to write to " + ini + " (" + sticky +
                                   "/copy is a symbolic link owned by nobody (uid 65534) in a "
                                   "folder that other users may write, so it is not followed; "
                                   "remove the link)");
    const QString record = QString::fromStdString(sticky + "/copy/units.jsonl");
    EXPECT_NE(unitrecord::append(record, sample()), "");
    EXPECT_FALSE(exists(rootOnly + "/talvorin.INI"));
    EXPECT_FALSE(exists(rootOnly + "/units.jsonl"));
}

// As a plain user: his own settings file and record reached through links that another user
// (an administrator's helper account) made in a folder only root may write (root's 0755
// folder): nobody else could have planted them, so they are followed. (Run as root, the
// suite never takes this branch of the rule.)
TEST(PlantedLinks, APlainUsersLinksInRootsFolderAreFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const std::string home = sharedFolder(dir, "home", 0755, kNobody);
    const std::string etc = sharedFolder(dir, "etc", 0755, 0);
    ASSERT_FALSE(home.empty() || etc.empty());
    ASSERT_TRUE(plant(home + "/talvorin.INI", etc + "/talvorin.INI", kOther));
    ASSERT_TRUE(plant(home + "/units.jsonl", etc + "/units.jsonl", kOther));
    const std::string said = asUser(kNobody, [&] {
        return writeError(etc + "/talvorin.INI") + "|" +
               unitrecord::append(QString::fromStdString(etc + "/units.jsonl"), sample())
                   .toStdString();
    });
    EXPECT_EQ(said, "|");
    EXPECT_EQ(bytesOf(home + "/talvorin.INI"), "[MERIDANT]\nAddr=5C\n");
    EXPECT_NE(bytesOf(home + "/units.jsonl").find("\"QUORDA\""), std::string::npos);
}

// A settings path that names a FIFO, a folder, a device or a link loop: talvorin-cli and a
// write of the window's say what it is, and nothing is opened for writing (a FIFO's reader
// would see a writer come and go).
TEST(OddSettingsFiles, EachIsNamedForWhatItIs) {
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    ASSERT_EQ(::mkfifo((d + "/fifo.INI").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((d + "/folder.INI").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("/dev/zero", (d + "/zero.INI").c_str()), 0);
    ASSERT_EQ(::symlink("loop2.INI", (d + "/loop.INI").c_str()), 0);
    ASSERT_EQ(::symlink("loop.INI", (d + "/loop2.INI").c_str()), 0);
    const int reader = ::open((d + "/fifo.INI").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const struct {
        std::string path;
        const char* is;
    } cases[] = {
        {d + "/fifo.INI", " is a FIFO, not a settings file"},
        {d + "/folder.INI", " is a folder, not a settings file"},
        {"/dev/zero", " is a device, not a settings file"},
        {d + "/zero.INI", " is a device, not a settings file"},
        {d + "/loop.INI", " is a link loop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const RunResult r = runCli({"ports", "--settings", c.path});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "talvorin-cli: " + c.path + c.is + "\n");
        const RunResult up =
            runCli({"upload", "--device", d + "/none", "--addr", "05", "--settings", c.path});
        EXPECT_EQ(up.status, 2);
        EXPECT_EQ(up.err, "talvorin-cli: " + c.path + c.is + "\n");
        EXPECT_EQ(writeError(c.path), "Unable to write to " + c.path + " (" + c.path + c.is + ")");
    }
    pollfd p{reader, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "revents " << p.revents;
    ::close(reader);
}

// Run as root, in a folder that a group may write (the portable copy inside): a member's
// links to root-only files are not followed, for writing nor reading.
TEST(PlantedLinks, RootWritesNothingThroughAMembersLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    QTemporaryDir dir;
    const std::string shared = sharedFolder(dir, "shared", 02775);
    ASSERT_FALSE(shared.empty());
    const std::string rootOnly = dir.filePath("root-only").toStdString();
    ASSERT_EQ(::mkdir(rootOnly.c_str(), 0700), 0);
    putBytes(rootOnly + "/some.conf", "secret=1\n");
    ASSERT_TRUE(plant(rootOnly + "/some.conf", shared + "/talvorin.INI", kNobody));
    ASSERT_TRUE(plant(rootOnly + "/new-file", shared + "/units.jsonl", kNobody));

    const std::string said =
        " is a symbolic link owned by nobody (uid 65534) in a folder that other users may "
        "write, so it is not followed; remove the link)";
    EXPECT_EQ(writeError(shared + "/talvorin.INI"),
              "Unable to write to " + shared + "/talvorin.INI (" + shared + "/talvorin.INI" + said);
    EXPECT_EQ(IniFile(QString::fromStdString(shared + "/talvorin.INI"))
                  .readString(kSection, "secret", "unread"),
              "unread");
    const QString record = QString::fromStdString(shared + "/units.jsonl");
    EXPECT_EQ(unitrecord::append(record, sample()),
              "Unable to write to " + record + " (" + record + QString::fromStdString(said));
    EXPECT_TRUE(unitrecord::read(record).error.startsWith("Unable to read " + record + " ("));
    EXPECT_EQ(bytesOf(rootOnly + "/some.conf"), "secret=1\n");
    EXPECT_FALSE(exists(rootOnly + "/new-file"));

    // A link further along the way counts too: root's own link to the member's.
    const std::string mine = dir.filePath("mine.INI").toStdString();
    ASSERT_EQ(::symlink((shared + "/talvorin.INI").c_str(), mine.c_str()), 0);
    EXPECT_NE(writeError(mine).find(shared + "/talvorin.INI is a symbolic link owned by nobody"),
              std::string::npos);
    EXPECT_EQ(bytesOf(rootOnly + "/some.conf"), "secret=1\n");

    // Root's own links, and anyone's in a folder only root may write, are followed.
    const std::string kept = sharedFolder(dir, "kept", 0755);
    ASSERT_TRUE(plant(rootOnly + "/some.conf", kept + "/talvorin.INI", kNobody));
    EXPECT_EQ(writeError(kept + "/talvorin.INI"), "");
    EXPECT_EQ(bytesOf(rootOnly + "/some.conf"), "secret=1\n[MERIDANT]\nAddr=5C\n");
}

// A FIFO or a device node planted as the record is looked at, not opened.
TEST(PlantedLinks, RecordThatIsNoFileIsNotOpened) {
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("units.jsonl").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QString record = QString::fromStdString(fifo);
    EXPECT_EQ(unitrecord::append(record, sample()),
              "Unable to write to " + record + " (not a regular file)");
    EXPECT_TRUE(unitrecord::read(record).error.contains("(not a regular file)"));
    // A writer that opened the FIFO, even for a moment, would have left the reader a hang-up.
    pollfd p{reader, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "revents " << p.revents;
    ::close(reader);
}

// As a plain user: his own links (dotfiles) work; another user's link in a folder that others
// may write does not; root's does.
TEST(PlantedLinks, APlainUsersOwnLinksKeepWorking) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const std::string home = sharedFolder(dir, "home", 0755, kNobody);
    const std::string team = sharedFolder(dir, "team", 0775, kNobody);
    const std::string sticky = sharedFolder(dir, "sticky", 01777);
    ASSERT_FALSE(home.empty() || team.empty() || sticky.empty());
    ASSERT_EQ(::mkdir((home + "/dotfiles").c_str(), 0755), 0);
    ASSERT_EQ(::chown((home + "/dotfiles").c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(plant("dotfiles/talvorin.INI", home + "/talvorin.INI", kNobody));
    ASSERT_TRUE(plant(home + "/dotfiles/team.INI", team + "/talvorin.INI", kOther));
    ASSERT_TRUE(plant(home + "/dotfiles/sticky.INI", sticky + "/talvorin.INI", 0));
    const std::string said = asUser(kNobody, [&] {
        return writeError(home + "/talvorin.INI") + "|" + writeError(team + "/talvorin.INI") + "|" +
               writeError(sticky + "/talvorin.INI") + "|" +
               unitrecord::append(QString::fromStdString(team + "/units.jsonl"), sample())
                   .toStdString();
    });
    EXPECT_EQ(said, "|Unable to write to " + team + "/talvorin.INI (" + team +
                        "/talvorin.INI is a symbolic link owned by uid 65533 in a folder that "
                        "other users may write, so it is not followed; remove the link)||");
    EXPECT_EQ(bytesOf(home + "/dotfiles/talvorin.INI"), "[MERIDANT]\nAddr=5C\n");
    EXPECT_EQ(bytesOf(home + "/dotfiles/sticky.INI"), "[MERIDANT]\nAddr=5C\n");
    EXPECT_FALSE(exists(home + "/dotfiles/team.INI"));
    struct stat link {};
    ASSERT_EQ(::lstat((home + "/talvorin.INI").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the dotfile link stays a link";
    // The record the plain user made anew in the team folder is a file of his.
    struct stat made {};
    ASSERT_EQ(::lstat((team + "/units.jsonl").c_str(), &made), 0);
    EXPECT_TRUE(S_ISREG(made.st_mode));
    EXPECT_EQ(made.st_uid, kNobody);
}

// talvorin-cli run as root on a shared portable copy's files: the upload goes out, the
// member's links are refused by name and nothing is written through them.
TEST(PlantedLinks, CliUploadWritesNothingThroughThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    QTemporaryDir dir;
    const std::string shared = sharedFolder(dir, "shared", 02775);
    const std::string rootOnly = dir.filePath("root-only").toStdString();
    ASSERT_EQ(::mkdir(rootOnly.c_str(), 0700), 0);
    putBytes(rootOnly + "/some.conf", "secret=1\n");
    ASSERT_TRUE(plant(rootOnly + "/some.conf", shared + "/talvorin.INI", kNobody));
    ASSERT_TRUE(plant(rootOnly + "/new-file", shared + "/units.jsonl", kNobody));
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    const RunResult r = runCli({"upload", "--settings", shared + "/talvorin.INI", "--device",
                                sim.link(), "--addr", "05", "--model", "QUORDA"});
    EXPECT_EQ(r.status, 1);
    const std::string owner = " is a symbolic link owned by nobody (uid 65534)";
    EXPECT_NE(r.err.find("Unable to write to " + shared + "/units.jsonl (" + shared +
                         "/units.jsonl" + owner),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("(Unable to write to " + shared + "/talvorin.INI (" + shared +
                         "/talvorin.INI" + owner),
              std::string::npos)
        << r.err;
    EXPECT_EQ(bytesOf(rootOnly + "/some.conf"), "secret=1\n");
    EXPECT_FALSE(exists(rootOnly + "/new-file"));
}

class PlantedSettingsLink : public FormTest {};

// The window run as root on a member's settings link: every write names the link and its
// owner, and the file it points to stays as it was, through the start and the close.
TEST_F(PlantedSettingsLink, WindowWritesNothingThroughIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's link";
    const std::string folder = dir.path().toStdString();
    ASSERT_EQ(::chown(folder.c_str(), 0, 4321), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    QTemporaryDir elsewhere;
    const std::string target = elsewhere.filePath("some.conf").toStdString();
    putBytes(target, "secret=1\n");
    ASSERT_TRUE(plant(target, iniPath().toStdString(), kNobody));
    create();
    form->close();
    form.reset();
    EXPECT_EQ(bytesOf(target), "secret=1\n");
    ASSERT_FALSE(errors.isEmpty());
    for (const QString& e : errors)
        EXPECT_TRUE(e.contains(iniPath() + " is a symbolic link owned by nobody (uid 65534)"))
            << e.toStdString();
}

// ---- An append cut short --------------------------------------------------------------------

// A file-size limit lets the record grow by a part of a line: that part is cut away again,
// the append says so, and the record reads whole.
TEST(RecordAppend, AShortWriteIsCutBackToWhereItBegan) {
    QTemporaryDir dir;
    const QString record = dir.filePath("units.jsonl");
    ASSERT_EQ(unitrecord::append(record, sample()), "");
    const std::string before = bytesOf(record.toStdString());
    for (const bool torn : {false, true}) {
        const std::string start = before + (torn ? "{\"time\":\"2026-12" : "");
        putBytes(record.toStdString(), start);
        const std::string said = asUser(::geteuid(), [&] {
            ::signal(SIGXFSZ, SIG_DFL);
            signalexit::ignoreWriteSignals();
            const rlim_t limit = start.size() + 40;
            const rlimit lim{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return std::string("setrlimit failed");
            return unitrecord::append(record, sample()).toStdString();
        });
        EXPECT_EQ(said, "Unable to write to " + record.toStdString() +
                            " (the disk is full or the file too large)")
            << torn;
        EXPECT_EQ(bytesOf(record.toStdString()), start) << torn;
    }
    // Room again: the next line follows the earlier ones, and nothing is skipped on reading.
    ASSERT_EQ(unitrecord::append(record, sample()), "");
    const unitrecord::ReadResult r = unitrecord::read(record);
    EXPECT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.skipped, 1) << "the torn line left by the test itself";
}

// An append waits for the lock another writer holds, so the place it may cut back to is
// where its own line begins: a line the other writer adds meanwhile comes first, and stays.
TEST(RecordAppend, AnAppendWaitsForAnotherWritersLock) {
    QTemporaryDir dir;
    const QString record = dir.filePath("units.jsonl");
    ASSERT_EQ(unitrecord::append(record, sample()), "");
    const int held = ::open(QFile::encodeName(record).constData(), O_RDWR | O_APPEND);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::atomic<bool> done{false};
    unitrecord::Record mine = sample();
    mine.address = "06";
    QString said = "not run";
    std::thread appender([&] {
        said = unitrecord::append(record, mine);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done) << "the append did not wait for the lock";
    unitrecord::Record theirs = sample();
    theirs.address = "07";
    const QByteArray line = unitrecord::jsonLine(theirs);
    ASSERT_EQ(::write(held, line.constData(), static_cast<size_t>(line.size())), line.size());
    ::close(held); // the lock goes with it
    appender.join();
    EXPECT_EQ(said, "");
    const unitrecord::ReadResult r = unitrecord::read(record);
    ASSERT_EQ(r.records.size(), 3u);
    EXPECT_EQ(r.records[1].address, "07");
    EXPECT_EQ(r.records[2].address, "06");
}

// ---- Names that are not UTF-8 ---------------------------------------------------------------

class NotUtf8Folder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string folder;
    void SetUp() override {
        folder = dir.path().toStdString() + "/caf\xe9-\xff";
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    }
    void TearDown() override { removeTree(folder); }
    // The entries of the temporary folder, as bytes.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        const std::string base = dir.path().toStdString();
        if (DIR* d = ::opendir(base.c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') out.emplace_back(e->d_name);
            ::closedir(d);
        }
        return out;
    }
};

TEST_F(NotUtf8Folder, CliUploadKeepsTheRecordBesideTheSettings) {
    const std::string ini = folder + "/s.INI";
    putBytes(ini, "");
    KovSim sim(dir.path().toStdString(), {"--model", "QUORDA"});
    ASSERT_TRUE(sim.ok());
    const RunResult up = runCli(
        {"upload", "--settings", ini, "--device", sim.link(), "--addr", "05", "--model", "QUORDA"});
    EXPECT_EQ(up.status, 0) << up.err;
    EXPECT_EQ(up.err, "");
    EXPECT_NE(bytesOf(folder + "/units.jsonl").find("\"address\":\"05\""), std::string::npos);
    EXPECT_NE(bytesOf(ini).find("Addr=05"), std::string::npos);
    std::vector<std::string> names = entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"caf\xe9-\xff", "link"})) << "no second folder";
    const RunResult log = runCli({"log", "--settings", ini});
    EXPECT_EQ(log.status, 0) << log.err;
    EXPECT_NE(log.out.find("QUORDA  05"), std::string::npos) << log.out;
}

// A portable copy in such a folder uses its own settings file, not ~/.config.
TEST_F(NotUtf8Folder, PortableWindowUsesTheSettingsBesideIt) {
    const std::string exe = folder + "/talvorin";
    ASSERT_TRUE(placeProgram(TALVORIN_EXE, exe));
    putBytes(folder + "/talvorin.INI", "[MERIDANT]\nAddr=3B\n");
    const std::string home = dir.path().toStdString() + "/home";
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(exe.c_str(), exe.c_str(), nullptr);
        ::_exit(127);
    }
    // Once the start has written its keys and the program catches SIGTERM, that signal saves
    // as a close does.
    auto catchesTerm = [child] {
        const std::string status = bytesOf("/proc/" + std::to_string(child) + "/status");
        const size_t at = status.find("SigCgt:");
        return at != std::string::npos &&
               (std::stoull(status.substr(at + 7, 24), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    };
    bool started = false;
    for (int i = 0; i < 600 && !started; ++i) {
        started =
            bytesOf(folder + "/talvorin.INI").find("TBAUD=") != std::string::npos && catchesTerm();
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(started);
    const std::string saved = bytesOf(folder + "/talvorin.INI");
    EXPECT_EQ(saved.rfind("[MERIDANT]\nAddr=3B\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("POSTOP="), std::string::npos) << saved;
    EXPECT_FALSE(exists(home + "/.config"));
}

// ---- No HOME --------------------------------------------------------------------------------

TEST(NoHome, HomeComesFromThePasswordDatabase) {
    const QByteArray keptHome = qgetenv("HOME"), keptConfig = qgetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    const QString expected = QString::fromLocal8Bit(pw->pw_dir);
    const settingsloc::Place installed = settingsloc::lookAround("/usr/bin", "talvorin");
    EXPECT_EQ(installed.home, expected);
    EXPECT_EQ(settingsloc::settingsPath(installed), expected + "/.config/talvorin/talvorin.INI");
    EXPECT_EQ(unitrecord::recordPath(settingsloc::settingsPath(installed), installed, ""),
              expected + "/.local/share/talvorin/units.jsonl");
    ::setenv("HOME", "", 1);
    EXPECT_EQ(settingsloc::lookAround("/usr/bin", "talvorin").home, expected) << "HOME empty";
    if (keptHome.isNull())
        ::unsetenv("HOME");
    else
        ::setenv("HOME", keptHome.constData(), 1);
    if (!keptConfig.isNull()) ::setenv("XDG_CONFIG_HOME", keptConfig.constData(), 1);
}

// ---- Texts from files on a terminal ---------------------------------------------------------

TEST(ShownText, ControlCharactersAreEscaped) {
    const struct {
        const char* what;
        QString text;
        const char* shown;
    } cases[] = {
        {"window title", "/dev/x\x1b]0;owned\x07", "/dev/x\\x1b]0;owned\\x07"},
        {"clear screen", "\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {"line ends and a tab", "a\r\nb\tc", "a\\r\\nb\\x09c"},
        {"DEL and NUL", QString("x\x7f") + QChar(0) + "y", "x\\x7f\\x00y"},
        {"C1 CSI as a character", QString("a") + QChar(0x9B) + "2J", "a\\u009b2J"},
        {"C1 CSI as a byte of a name", "a" + fsname::fromBytes("\x9b") + "2J", "a\\x9b2J"},
        {"right-to-left override", QString("abc") + QChar(0x202E) + "txt", "abc\\u202etxt"},
        // Every other bidi control, each of which reorders what follows it on a terminal.
        {"bidi embeddings and overrides",
         QString("a") + QChar(0x202A) + "b" + QChar(0x202B) + "c" + QChar(0x202C) + "d" +
             QChar(0x202D) + "e",
         "a\\u202ab\\u202bc\\u202cd\\u202de"},
        {"bidi isolates",
         QString("a") + QChar(0x2066) + "b" + QChar(0x2067) + "c" + QChar(0x2068) + "d" +
             QChar(0x2069) + "e",
         "a\\u2066b\\u2067c\\u2068d\\u2069e"},
        // Invisible format characters: "\u200bBELTRO" must not read as "BELTRO".
        {"zero-width space", QString(QChar(0x200B)) + "BELTRO", "\\u200bBELTRO"},
        {"zero-width joiners, word joiner, BOM",
         QString(QChar(0x200C)) + QChar(0x200D) + QChar(0x2060) + QChar(0xFEFF) + "x",
         "\\u200c\\u200d\\u2060\\ufeffx"},
        {"a format character beyond U+FFFF", QString::fromUcs4(U"a\U000E0001b"), "a\\U000e0001b"},
        {"wide and combining characters stay",
         QString::fromUtf8("\xe6\xbc\xa2"
                           "e\xcc\x81"),
         "\xe6\xbc\xa2"
         "e\xcc\x81"},
        {"text as it is", QString::fromUtf8("caf\xc3\xa9 C:\\dir 50%"), "caf\xc3\xa9 C:\\dir 50%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printable::escaped(c.text).toStdString(), c.shown) << c.what;
    // A byte of a name that is no control stays the byte it was.
    const QString latin = fsname::fromBytes("caf\xe9");
    EXPECT_EQ(printable::escaped(latin), latin);
    EXPECT_EQ(printable::escapedLines("one\x1b\ntwo\n").toStdString(), "one\\x1b\ntwo\n");
    // The window's messages about a port, from a path in [PORTS].
    EXPECT_EQ(portmap::openFailureText("Error Opening Port Check Settings", "COM2", "/dev/x\x1b[2J",
                                       "no such device")
                  .toStdString(),
              "Error Opening Port Check Settings: COM2 is /dev/x\\x1b[2J - no such device");
    EXPECT_EQ(portmap::portTip("COM2", "/dev/x\x1b]0;t\x07", false, {}).toStdString(),
              "COM2 is /dev/x\\x1b]0;t\\x07 - not present");
}

TEST(ShownText, CsvFieldsAreNoFormulas) {
    const struct {
        const char* detail;
        const char* field;
    } cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        unitrecord::Record r = sample();
        r.detail = c.detail;
        const QByteArray row = unitrecord::csv({r}).split('\n').at(1);
        // The detail, then the empty plan and unit.
        EXPECT_EQ(row.mid(row.indexOf(",complete,") + 10).toStdString(),
                  std::string(c.field) + ",,")
            << c.detail;
    }
}

// talvorin-cli log shows a record written to drive the terminal escaped in its table, and
// gives it exactly in JSON and CSV; a [PORTS] path in a message is escaped too.
TEST(ShownText, CliLogAndMessages) {
    QTemporaryDir dir;
    const std::string ini = dir.filePath("site.INI").toStdString();
    putBytes(ini, "[PORTS]\nCOM2=/nowhere/\x1b[2J\n");
    unitrecord::Record r = sample();
    r.device = "/dev/tty\x1b]0;owned\x07";
    r.detail = "\x1b[2J=1+1";
    const QString record = dir.filePath("units.jsonl");
    ASSERT_EQ(unitrecord::append(record, r), "");

    const RunResult table = runCli({"log", "--settings", ini});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out.find_first_of("\x1b\x07"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("/dev/tty\\x1b]0;owned\\x07  complete  \\x1b[2J=1+1\n"),
              std::string::npos)
        << table.out;
    const RunResult json = runCli({"log", "--json", "--settings", ini});
    EXPECT_EQ(json.out, bytesOf(record.toStdString()));
    const RunResult csv = runCli({"log", "--csv", "--settings", ini});
    EXPECT_NE(csv.out.find(",/dev/tty\x1b]0;owned\x07,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",complete,\x1b[2J=1+1,,\n"), std::string::npos) << csv.out;

    const RunResult test = runCli({"test", "--device", "COM2", "--model", "QUORDA", "--addr", "05",
                                   "--port", "1", "--settings", ini});
    EXPECT_EQ(test.status, 1);
    EXPECT_EQ(test.err, "talvorin-cli: Error opening communications port: COM2 is "
                        "/nowhere/\\x1b[2J - no such device\n");
    const RunResult ports = runCli({"ports", "--settings", ini});
    EXPECT_EQ(ports.out.find('\x1b'), std::string::npos) << ports.out;
    EXPECT_NE(ports.out.find("/nowhere/\\x1b[2J"), std::string::npos) << ports.out;
}

#include "common/Gbk.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ket;

namespace {
QString writeRaw(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
bool putRaw(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
QByteArray readRaw(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(ReadTextLine, LineNOrTheLastLineRead) {
    QTemporaryDir dir;
    const QString two = writeRaw(dir, "two", "alpha\r\nbeta\r\n");
    struct Case { int n; const char *expect; } cases[] = {
        {1, "alpha"}, {2, "beta"}, {3, "beta"}, {0, "beta"}, {-4, "beta"},
    };
    for (const Case &c : cases) EXPECT_EQ(readTextLine(two, c.n), QString::fromLatin1(c.expect)) << c.n;
}

TEST(ReadTextLine, EmptyLinesCountAndTrailingBreakAddsNone) {
    QTemporaryDir dir;
    const QString p = writeRaw(dir, "f", "a\r\n\r\nc\r\n\r\n");
    EXPECT_EQ(readLines(p), (QStringList{"a", "", "c", ""}));
    EXPECT_EQ(readTextLine(p, 2), QString());
    EXPECT_EQ(readTextLine(p, 9), QString());
    // lone LF and lone CR end lines too
    const QString q = writeRaw(dir, "g", "x\ny\rz");
    EXPECT_EQ(readLines(q), (QStringList{"x", "y", "z"}));
}

TEST(ReadTextLine, EmptyFileKeepsCallersValueMissingFileThrows) {
    QTemporaryDir dir;
    const QString empty = writeRaw(dir, "empty", "");
    QString var = QStringLiteral("previous record");
    EXPECT_FALSE(readTextLine(empty, 1, var));
    EXPECT_EQ(var, QStringLiteral("previous record"));
    EXPECT_THROW(readFirstLine(empty), RuntimeError);
    try {
        readTextLine(dir.filePath("nope.rar"), 1);
        FAIL();
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.code(), RuntimeError::kFileNotFound);
        EXPECT_TRUE(e.message().contains(QStringLiteral("nope.rar")));
    }
}

TEST(Gbk, RoundTripAndWholeLineDecoding) {
    const QString text = QStringLiteral("第1单元 操作题｜Ａａ");
    const QByteArray bytes = toGbk(text);
    EXPECT_EQ(bytes.left(2), QByteArray("\xB5\xDA"));
    EXPECT_EQ(fromGbk(bytes), text);
    QTemporaryDir dir;
    const QString p = writeRaw(dir, "gbk", bytes + "\r\n");
    EXPECT_EQ(readTextLine(p, 1), text);
    // characters past 1-based positions count as characters, not bytes
    EXPECT_EQ(readTextLine(p, 1).mid(1, 1), QStringLiteral("1"));
}

TEST(WriteTextFile, AddsOneBreakSeveralLinesEndWithEmptyLine) {
    QTemporaryDir dir;
    const QString p = dir.filePath("w.rar");
    writeTextFile(p, QStringLiteral("7"));
    EXPECT_EQ(readRaw(p), QByteArray("7\r\n"));
    writeLines(p, {QStringLiteral("TTF"), QStringLiteral("考")});
    EXPECT_EQ(readRaw(p), QByteArray("TTF\r\n\xBF\xBC\r\n\r\n"));
    EXPECT_EQ(readLines(p), (QStringList{"TTF", "考", ""}));
    writeTextFile(p, QString());
    EXPECT_EQ(readRaw(p), QByteArray("\r\n"));
}

TEST(WriteTextFile, ReplacesThroughRenameAndFailsWithoutFolder) {
    QTemporaryDir dir;
    const QString p = dir.filePath("rec.rar");
    writeTextFile(p, QStringLiteral("old"));
    QFile keep(p);
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly)); // an open reader keeps the old inode
    writeTextFile(p, QStringLiteral("new"));
    EXPECT_EQ(keep.readAll(), QByteArray("old\r\n"));
    EXPECT_EQ(readRaw(p), QByteArray("new\r\n"));
    EXPECT_THROW(writeTextFile(dir.filePath("missing/x.rar"), QStringLiteral("x")), RuntimeError);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/x.rar")));
}

namespace {
// The code of the RuntimeError a write throws, 0 when it succeeds.  Runs as
// an ordinary user, since root passes every permission check.
[[noreturn]] void exitWithWriteError(const std::function<void()> &write) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(99);
    try {
        write();
    } catch (const RuntimeError &e) {
        std::_Exit(e.code());
    }
    std::_Exit(0);
}
} // namespace

// Both routes to the one writer report the failure that happened: a write
// refused for permission once came back as "path not found".
TEST(WriteFileBytes, ReportsTheErrorThatRefusedTheWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder.rar"));
    writeRaw(dir, "readonly.rar", "keep\r\n");
    QFile::setPermissions(dir.filePath("readonly.rar"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const QString &open : {dir.path(), dir.filePath("folder.rar")})
        ::chmod(QFile::encodeName(open).constData(), 0777);
    struct Case {
        const char *name;
        int code;
    } cases[] = {
        {"fresh.rar", 0},
        {"missing/x.rar", RuntimeError::kPathNotFound},
        {"locked/x.rar", RuntimeError::kPermission},
        {"readonly.rar", RuntimeError::kPermission},
        {"folder.rar", RuntimeError::kPathFileAccess},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        EXPECT_EXIT(exitWithWriteError([&] { writeTextFile(path, QStringLiteral("x")); }),
                    ::testing::ExitedWithCode(c.code), "")
            << c.name;
        EXPECT_EXIT(exitWithWriteError([&] { writeFileBytes(path, "x"); }), ::testing::ExitedWithCode(c.code), "")
            << c.name;
    }
    EXPECT_EQ(readRaw(dir.filePath("readonly.rar")), QByteArray("keep\r\n"));
    // a refused write leaves no temporary file behind
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"folder.rar", "fresh.rar", "locked", "readonly.rar"}));
    EXPECT_TRUE(QDir(dir.filePath("locked")).isEmpty());
}

TEST(WriteFileBytes, ReplacingKeepsTheFileModeAndLinks) {
    QTemporaryDir dir;
    const QString p = writeRaw(dir, "mode.rar", "old");
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    writeFileBytes(p, "new");
    EXPECT_EQ(readRaw(p), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(p) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QString link = dir.filePath("link.rar");
    ASSERT_TRUE(QFile::link(p, link));
    writeFileBytes(link, "through the link");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readRaw(p), QByteArray("through the link"));
}

// Module folders are unpacked from downloads: a record that is a link once
// had a file of the user's outside the module, or a device, replaced by the
// record.  A write changes only regular files inside the module folder.
TEST(WriteFileBytes, ChangesOnlyRegularFilesInsideTheModuleFolder) {
    QTemporaryDir dir;
    const QString module = dir.filePath("module");
    const QString ksdata = module + "/ksdata";
    const QString outside = dir.filePath("home");
    for (const QString &folder : {ksdata, module + "/bank", module + "/bank/sub.rar", outside})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QString userFile = writeRaw(dir, "home/notes.txt", "user data");
    // A device of the test's own, the null device's numbers: a writer at
    // fault must not replace the system's.  Without the right to make one,
    // a named pipe stands in.
    const QString device = outside + "/null";
    const QByteArray deviceName = QFile::encodeName(device);
    if (::mknod(deviceName.constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        ASSERT_EQ(::mkfifo(deviceName.constData(), 0666), 0);
    }
    const QString inModule = module + "/bank/182401.rar";
    const auto link = [](const QString &to) { return [to](const QString &record) { return QFile::link(to, record); }; };
    const auto regular = [](const QString &record) { return putRaw(record, "old\r\n"); };
    const auto pipe = [](const QString &record) { return ::mkfifo(QFile::encodeName(record).constData(), 0600) == 0; };
    const auto folder = [](const QString &record) { return QDir().mkdir(record); };
    const auto nothing = [](const QString &) { return true; };
    struct Case {
        const char *name;
        std::function<bool(const QString &)> layOut; // what stands at the record's place
        int code;                                    // 0: written
    } cases[] = {
        {"plain file", regular, 0},
        {"new file", nothing, 0},
        {"link inside the module", link("../bank/182401.rar"), 0},
        {"link out of the module", link(userFile), RuntimeError::kPermission},
        {"link to a device", link(device), RuntimeError::kPermission},
        {"dangling link", link("../bank/none.rar"), RuntimeError::kPermission},
        {"dangling link out", link(outside + "/new.rar"), RuntimeError::kPermission},
        {"link to a folder inside", link("../bank/sub.rar"), RuntimeError::kPermission},
        {"link to a link out", link("182402.rar"), RuntimeError::kPermission},
        {"named pipe", pipe, RuntimeError::kPermission},
        {"folder", folder, RuntimeError::kPathFileAccess},
    };
    ASSERT_TRUE(QFile::link(userFile, ksdata + "/182402.rar"));
    setModuleFolder(module);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString record = ksdata + "/182400.rar";
        ASSERT_TRUE(putRaw(inModule, "kept\r\n"));
        ASSERT_TRUE(c.layOut(record));
        const QFileInfo before(record);
        int code = 0;
        try {
            writeFileBytes(record, "0101\r\n");
        } catch (const RuntimeError &e) {
            code = e.code();
            EXPECT_TRUE(e.message().contains(record));
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(readRaw(userFile), "user data");
        struct stat node {};
        EXPECT_TRUE(::lstat(deviceName.constData(), &node) == 0 && !S_ISREG(node.st_mode));
        EXPECT_FALSE(QFile::exists(outside + "/new.rar"));
        EXPECT_FALSE(QFile::exists(module + "/bank/none.rar"));
        EXPECT_EQ(QFileInfo(record).isSymLink(), before.isSymLink()) << "a link stays a link";
        if (c.code == 0) {
            EXPECT_EQ(readRaw(record), "0101\r\n");
        }
        if (std::string(c.name) != "link inside the module") {
            EXPECT_EQ(readRaw(inModule), "kept\r\n");
        }
        // Nothing is left half-written anywhere.
        for (const QString &place : {ksdata, module + "/bank", outside})
            EXPECT_TRUE(QDir(place).entryList({"*.tmp"}, QDir::AllEntries | QDir::System).isEmpty()) << place.toStdString();
        if (QFileInfo(record).isDir() && !QFileInfo(record).isSymLink()) QDir(record).removeRecursively();
        else QFile::remove(record);
    }
    // A folder of the module that leads out leads the write out too.
    QDir(ksdata).removeRecursively();
    ASSERT_TRUE(QFile::link(outside, ksdata));
    EXPECT_THROW(writeFileBytes(ksdata + "/182400.rar", "0101\r\n"), RuntimeError);
    EXPECT_FALSE(QFile::exists(outside + "/182400.rar"));
    // Without a module folder a write stays in the file's own folder.
    setModuleFolder(QString());
    ASSERT_TRUE(QFile::link(userFile, module + "/bank/182403.rar"));
    EXPECT_THROW(writeFileBytes(module + "/bank/182403.rar", "0101\r\n"), RuntimeError);
    EXPECT_EQ(readRaw(userFile), "user data");
    writeFileBytes(module + "/bank/182404.rar", "new\r\n");
    EXPECT_EQ(readRaw(module + "/bank/182404.rar"), "new\r\n");
}

// A megabyte line of a corrupt bank reaches no window whole: every reader
// of module lines cuts it, also inside a double-byte character run.
TEST(ReadTextLine, LinesAreCutToTheLongestLineTheProgramCarries) {
    QTemporaryDir dir;
    const QByteArray longAscii(1 << 20, 'x');
    const QByteArray longGbk = toGbk(QString(1 << 19, QChar(0x9898)));    // 题, two bytes each
    const QByteArray exact(kMaxLineLength, 'y');
    const QString p = writeRaw(dir, "long", longAscii + "\r\n" + longGbk + "\r\n" + exact + "\r\nshort\r\n");
    const QStringList lines = readLines(p);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString(kMaxLineLength, u'x'));
    EXPECT_EQ(lines[1], QString(kMaxLineLength, QChar(0x9898)));
    EXPECT_EQ(lines[2], QString::fromLatin1(exact));
    EXPECT_EQ(lines[3], "short");
    EXPECT_EQ(readTextLine(p, 2), lines[1]);
    EXPECT_EQ(readFirstLine(p).size(), kMaxLineLength);
    // A cut that falls inside a character keeps only whole ones.
    EXPECT_EQ(decodeLine(QByteArray("a") + longGbk), u'a' + QString(kMaxLineLength - 1, QChar(0x9898)));
}

// A module file that is not a regular file reads as a missing one: a named
// pipe once blocked the start-up for ever in open().
TEST(ReadTextLine, WhatIsNoRegularFileReadsAsMissing) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("288891.rar");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("288890.rar"));
    const QString folder = dir.filePath("288890.rar");
    const QString device = dir.filePath("288892.rar");
    ASSERT_TRUE(QFile::link("/dev/null", device));
    const QString linked = dir.filePath("288893.rar");
    writeRaw(dir, "real", "line\r\n");
    ASSERT_TRUE(QFile::link(dir.filePath("real"), linked));

    for (const QString &path : {pipe, folder, device}) {
        SCOPED_TRACE(path.toStdString());
        // The read runs aside: should it block, a writer's open and close
        // releases it and the test fails instead of hanging.
        auto read = std::async(std::launch::async, [&] { return readRegularFile(path); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            ADD_FAILURE() << "the read waited on the file";
        }
        EXPECT_FALSE(read.get().has_value());
        EXPECT_FALSE(fileExists(path));
        try {
            readTextLine(path, 1);
            ADD_FAILURE() << "read as a file";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.code(), RuntimeError::kFileNotFound);
        }
    }
    EXPECT_TRUE(fileExists(linked));
    EXPECT_EQ(readTextLine(linked, 1), "line");
}

// A write killed half-way left its temporary beside the record for ever:
// the next write of the record removes those of processes that are gone,
// and leaves a live process's and other files' temporaries alone.
TEST(WriteFileBytes, NextWriteRemovesTemporariesOfProcessesThatAreGone) {
    QTemporaryDir dir;
    QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
    ASSERT_TRUE(pidMax.open(QIODevice::ReadOnly));
    const QByteArray gone = QByteArray::number(pidMax.readAll().trimmed().toLongLong() + 1); // never a process
    const QByteArray live = QByteArray::number(::getppid());
    struct Case { QByteArray name; bool stays; } cases[] = {
        {"288892.rar." + gone + ".7.tmp", false},
        {"288892.rar." + gone + ".12.tmp", false},
        {"288892.rar." + live + ".3.tmp", true},
        {"288892.rar." + QByteArray::number(::getpid()) + ".1.tmp", true},  // this process's own
        {"288893.rar." + gone + ".1.tmp", true},                             // another record's
        {"288892.rar." + gone + ".x.tmp", true},                             // not the writer's name
        {"288892.rar.tmp", true},
    };
    for (const Case &c : cases) writeRaw(dir, c.name.constData(), "half");
    writeFileBytes(dir.filePath("288892.rar"), "new\r\n");
    for (const Case &c : cases) EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(c.name))), c.stays) << c.name.constData();
    EXPECT_EQ(readRaw(dir.filePath("288892.rar")), "new\r\n");
}

// Every fsync of the test program passes here first: the writer's syncs are
// watched without a seam in the writer.
namespace {
std::function<void(int)> watchSync;
} // namespace

extern "C" int fsync(int fd) {
    if (watchSync) watchSync(fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// A record's new name lives in its folder: the folder is synced once the
// rename is done, or a power cut after "written" may bring the old record
// back.  The folder synced is the one the record really lies in.
TEST(WriteFileBytes, SyncsTheFolderOnceTheNewRecordIsInPlace) {
    QTemporaryDir dir;
    const QString module = dir.filePath("module");
    ASSERT_TRUE(QDir().mkpath(module + "/ksdata"));
    ASSERT_TRUE(QDir().mkpath(module + "/bank"));
    const QString inBank = module + "/bank/182401.rar";
    ASSERT_TRUE(putRaw(inBank, "old\r\n"));
    ASSERT_TRUE(QFile::link(inBank, module + "/ksdata/182401.rar"));
    struct Case {
        const char *name;
        QString written, lying; // the path written, the file that changes
        std::function<void(const QString &)> write;
    } cases[] = {
        {"a record", module + "/ksdata/182400.rar", module + "/ksdata/182400.rar",
         [](const QString &p) { writeFileBytes(p, "new\r\n"); }},
        {"through a link", module + "/ksdata/182401.rar", inBank, [](const QString &p) { writeFileBytes(p, "new\r\n"); }},
        {"a file kept inside another folder", dir.filePath("launcher"), dir.filePath("launcher"),
         [&](const QString &p) { writeFileBytesInside(dir.path(), p, "new\r\n"); }},
    };
    setModuleFolder(module);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(c.lying).absolutePath()).constData(), &folder), 0);
        QByteArrayList seenAtSync;
        watchSync = [&](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && st.st_dev == folder.st_dev && st.st_ino == folder.st_ino)
                seenAtSync << readRaw(c.lying);
        };
        c.write(c.written);
        watchSync = nullptr;
        EXPECT_EQ(seenAtSync, QByteArrayList{"new\r\n"});
    }
    setModuleFolder(QString());
}

namespace {
// Runs `body` in a child process and returns its exit code (-1 when it
// did not exit).
int exitCodeOf(const std::function<int()> &body) {
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

constexpr int kNoPrivateProc = 120;

// Hides /proc from this process alone: a mount namespace of its own (in a
// user namespace of its own where it does not run as root), its mounts kept
// from the rest of the system, an empty file system over /proc.
bool hideProc() {
    const auto set = [](const char *file, const QByteArray &line) {
        const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
        const bool done = fd >= 0 && ::write(fd, line.constData(), line.size()) == line.size();
        if (fd >= 0) ::close(fd);
        return done;
    };
    if (::unshare(CLONE_NEWNS) != 0) {
        const QByteArray uid = QByteArray::number(::geteuid()), gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !set("/proc/self/setgroups", "deny") ||
            !set("/proc/self/uid_map", uid + ' ' + uid + " 1") || !set("/proc/self/gid_map", gid + ' ' + gid + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0 &&
           !QFile::exists("/proc/self/fd");
}
} // namespace

// A container or sandbox may have no /proc: a record is written there as
// anywhere, and a link out of the module is refused there too.
TEST(WriteFileBytes, WritesAndRefusesAlikeWithoutProc) {
    QTemporaryDir dir;
    const QString module = dir.filePath("module");
    ASSERT_TRUE(QDir().mkpath(module + "/ksdata"));
    const QString userFile = writeRaw(dir, "notes.txt", "user data");
    ASSERT_TRUE(QFile::link(userFile, module + "/ksdata/182401.rar"));
    struct Case {
        const char *name;
        std::function<void()> write;
        int code;
    } cases[] = {
        {"a record", [&] { writeFileBytes(module + "/ksdata/182400.rar", "0101\r\n"); }, 0},
        {"a file kept inside another folder", [&] { writeFileBytesInside(dir.path(), dir.filePath("launcher"), "x"); }, 0},
        {"a link out of the module", [&] { writeFileBytes(module + "/ksdata/182401.rar", "0101\r\n"); },
         RuntimeError::kPermission},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int code = exitCodeOf([&] {
            if (!hideProc()) return kNoPrivateProc;
            setModuleFolder(module);
            try {
                c.write();
            } catch (const RuntimeError &e) {
                return e.code();
            }
            return 0;
        });
        if (code == kNoPrivateProc) GTEST_SKIP() << "no mount namespace to hide /proc in";
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(readRaw(module + "/ksdata/182400.rar"), "0101\r\n");
    EXPECT_EQ(readRaw(dir.filePath("launcher")), "x");
    EXPECT_EQ(readRaw(userFile), "user data");
}

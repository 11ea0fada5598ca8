/*
 * Exercises the Linux platform services against the real system: lock files in temporary folders,
 * a forked child, environment variables and a started shell script. The last test swaps in fakes
 * through the shared service table and checks that leaving the scope puts the old entry back.
 * Tests that change process-wide state, such as KETRANO_HOME or the module folder, reset it
 * themselves, because later tests run in the same process.
 */
#include "Version.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "platform/LinuxServices.h"
#include "testsupport/FakeServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// QLockFile and the program folder want an application object.
QCoreApplication &app() {
    // QCoreApplication keeps references to argc and argv, so they are static and outlive this
    // call.
    static int argc = 1;
    static char name[] = "test_platform";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}

TEST(InstanceLock, SecondCopySeesTheFirstAndARelease) {
    app();
    QTemporaryDir dir;
    LinuxInstanceLock first(QStringLiteral("Ketrano"), dir.path());
    EXPECT_FALSE(first.previousInstance());
    EXPECT_FALSE(first.previousInstance());  // asked once, answered for the whole run
    LinuxInstanceLock second(QStringLiteral("Ketrano"), dir.path());
    EXPECT_TRUE(second.previousInstance());
    first.release();
    // The first lock object is still in scope here, so it is release() and not a destructor that
    // frees the name.
    LinuxInstanceLock third(QStringLiteral("Ketrano"), dir.path());
    EXPECT_FALSE(third.previousInstance());
}

TEST(InstanceLock, LockOfACrashedCopyIsTakenOver) {
    app();
    QTemporaryDir dir;
    // Must be the file that LinuxInstanceLock derives from the name and folder below, or the child
    // would hold an unrelated lock.
    const QString path = dir.filePath("Ketrano.lock");
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(path);
        // _exit runs no destructors, so QLockFile does not remove its file; the exit status tells
        // the parent whether the lock was obtained.
        _exit(lock.tryLock(0) ? 0 : 1);  // dies holding the lock, as a crash would
    }
    int status = 0;
    // Waiting also reaps the child: an unreaped process still has its pid, and the lock's owner
    // would seem alive.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(path));
    LinuxInstanceLock next(QStringLiteral("Ketrano"), dir.path());
    EXPECT_FALSE(next.previousInstance());
}

TEST(Program, FolderFromKetranoHomeElseTheExecutable) {
    app();
    LinuxProgram p;
    qunsetenv("KETRANO_HOME");
    EXPECT_EQ(p.folder(), QCoreApplication::applicationDirPath());
    QTemporaryDir dir;
    // The same object must now give another folder, so the variable is read on each call. The
    // "/sub/.." tail, whose sub does not exist, shows that the path is cleaned textually.
    qputenv("KETRANO_HOME", (dir.path() + "/sub/..").toUtf8());
    EXPECT_EQ(p.folder(), QDir::cleanPath(dir.path()));
    qunsetenv("KETRANO_HOME");
    EXPECT_EQ(p.exeName(), "test_platform");
    EXPECT_EQ(p.versionMajor(), KETRANO_VERSION_MAJOR);
    EXPECT_EQ(p.versionMinor(), KETRANO_VERSION_MINOR);
    EXPECT_EQ(p.versionRevision(), KETRANO_VERSION_PATCH);
    EXPECT_EQ(p.userProfile(), QDir::homePath());
}

TEST(Shell, OnlyWebAndMailAddressesAreOpened) {
    struct Case { const char *address; bool ok; } cases[] = {
        {"http://www.example.com/", true}, {"https://example.com/qq?uin=1", true}, {"mailto:a@example.com", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"/usr/bin/xterm", false},
        {"http://", false}, {"", false}, {"ftp://example.com", false},
    };
    for (const Case &c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.ok) << c.address;
    LinuxShell shell;
    EXPECT_FALSE(shell.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(shell.openFolder("/no/such/folder"));
}

TEST(Shell, StartsOnlyExecutablesAndMapsExeNames) {
    app();
    QTemporaryDir dir;
    LinuxShell shell;
    const QString script = dir.filePath("fentor");
    {
        // The inner block closes the file before the script is started: its text is flushed, and
        // Linux refuses to execute a file still open for writing.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    }
    EXPECT_FALSE(shell.startProgram(dir.filePath("fentor.exe")));  // not executable yet
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    EXPECT_TRUE(shell.startProgram(dir.filePath("fentor.exe")));
    // The script runs on its own after startProgram returns, so its marker file is polled for, up
    // to 50 times 20 ms, about one second.
    for (int i = 0; i < 50 && !QFile::exists(dir.filePath("started")); ++i) usleep(20000);
    EXPECT_TRUE(QFile::exists(dir.filePath("started")));
    EXPECT_FALSE(shell.startProgram(dir.filePath("missing.exe")));
}

TEST(Shell, ShortcutBecomesADesktopLauncherWithQuotedPaths) {
    // The dollar sign is escaped twice: quoting in Exec makes it \$, and the entry's string
    // escaping doubles the backslash, giving \\$ in the file. Path takes the folder as it is,
    // without quotes.
    EXPECT_EQ(desktopEntry("计算机模块", "/opt/k $x/Ketrano", "", "/opt/k $x"),
              "[Desktop Entry]\nType=Application\nName=计算机模块\nExec=\"/opt/k \\\\$x/Ketrano\"\nPath=/opt/k $x\nTerminal=false\n");
    QTemporaryDir dir, module;
    LinuxShell shell;
    // The launcher is the user's file: the module's folder does not hold it.
    ket::setModuleFolder(module.path());
    shell.createShortcut(dir.filePath("计算机模块.lnk"), "/opt/k/Ketrano.exe", "", "/opt/k");
    ket::setModuleFolder(QString());
    EXPECT_TRUE(QFile::exists(dir.filePath("计算机模块.desktop")));
    // The folder 桌面 was never created under dir, so the launcher cannot be written and the failure
    // arrives as an exception.
    EXPECT_THROW(shell.createShortcut(dir.filePath("桌面/x.lnk"), "/opt/k/Ketrano.exe", "", "/opt/k"), ket::RuntimeError);
}

TEST(Fakes, ReplaceTheServicesWhileInScope) {
    FakeServices fake;
    Services before = services();
    {
        ScopedServices use(fake.all());
        fake.instance.running = true;
        EXPECT_TRUE(services().instance->previousInstance());
        services().program->setTitle("VarnostBelmarq 计算机模块");
        EXPECT_EQ(fake.program.appTitle, "VarnostBelmarq 计算机模块");
        EXPECT_EQ(services().keyboard->installed(2).size(), 2u);
        EXPECT_EQ(services().keyboard->installed(16)[1].description, "中文(简体) - 拼音输入法");
        services().shell->startProgram("/m/fentor.exe");
        EXPECT_EQ(fake.shell.programsStarted, std::vector<QString>{"/m/fentor.exe"});
        EXPECT_EQ(services().clock->now().date(), QDate(2024, 3, 5));
    }
    // Compared after the inner block, once ScopedServices has been destroyed.
    EXPECT_EQ(services().program, before.program);
}

} // namespace

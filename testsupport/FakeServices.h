/*
 * Stands in for the instance lock, program, clock, shell and keyboard services with plain objects
 * that a test reads and sets directly. FakeServices owns one of each, and all() hands out their
 * addresses, so a field changed after installation shows in the next call.
 */
#pragma once
// Fakes of the platform services for tests: every call is recorded, every
// answer is a public field.
//   platform::FakeServices fake;
//   platform::ScopedServices use(fake.all());
//   fake.instance.running = true;
#include "platform/Services.h"

namespace platform {

class FakeInstanceLock : public InstanceLock {
public:
    bool running = false;
    // A count, not a flag, so a second release shows; releasing leaves running as it was.
    int released = 0;
    bool previousInstance() override { return running; }
    void release() override { ++released; }
};

class FakeProgram : public Program {
public:
    QString folderPath = QStringLiteral("/tmp/ketrano");
    QString exe = QStringLiteral("Ketrano");
    int major = 1, minor = 0, revision = 0;
    QString appTitle = QStringLiteral("Ketrano");
    QString home = QStringLiteral("/tmp/home");

    QString folder() const override { return folderPath; }
    QString exeName() const override { return exe; }
    int versionMajor() const override { return major; }
    int versionMinor() const override { return minor; }
    int versionRevision() const override { return revision; }
    QString title() const override { return appTitle; }
    // Overwrites the same field title() answers from, so the starting title is lost once a new one
    // is set.
    void setTitle(const QString &t) override { appTitle = t; }
    QString userProfile() const override { return home; }
};

class FakeClock : public Clock {
public:
    // Stands still until a test assigns another time, so repeated calls to now() agree.
    QDateTime time = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0));
    QDateTime now() const override { return time; }
};

class FakeShell : public Shell {
public:
    struct Shortcut {
        QString link, target, arguments, folder;
    };
    std::vector<QString> foldersOpened, urlsOpened, programsStarted;
    std::vector<Shortcut> shortcuts;
    // One switch for all four calls: false makes the first three return false and createShortcut
    // throw.
    bool succeed = true;

    bool openFolder(const QString &path) override;
    bool openUrl(const QString &address) override;
    bool startProgram(const QString &path) override;
    void createShortcut(const QString &linkPath, const QString &target, const QString &arguments,
                        const QString &workingFolder) override;
};

class FakeKeyboardLayouts : public KeyboardLayouts {
public:
    // One plain layout and two input methods.
    std::vector<KeyboardLayout> layouts{
        {0x04090409, QString()},
        {static_cast<std::int32_t>(0xE0010804), QStringLiteral("中文(简体) - 拼音输入法")},
        {static_cast<std::int32_t>(0xE0020804), QStringLiteral("中文(简体) - 五笔输入法")},
    };
    std::vector<std::int32_t> activated;

    std::vector<KeyboardLayout> installed(int max) const override;
    // Any handle is accepted, whether or not layouts lists it.
    bool activate(std::int32_t handle) override;
};

struct FakeServices {
    FakeInstanceLock instance;
    FakeProgram program;
    FakeClock clock;
    FakeShell shell;
    FakeKeyboardLayouts keyboard;
    // The pointers are borrowed: this object has to outlive the services built from it and stay at
    // one address.
    Services all() { return {&instance, &program, &clock, &shell, &keyboard}; }
};

} // namespace platform

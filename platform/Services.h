#pragma once
// The operating-system facilities the programs use, behind small interfaces
// of our own, reached through one access point:
//   if (platform::services().instance->previousInstance()) ...
//   platform::services().shell->openUrl(address);
// The program runs on the Linux implementations; tests swap in the fakes of
// FakeServices.h with a ScopedServices.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

// Another copy of the program is running.  The first call takes the
// program's lock (a crashed copy's lock counts as free); the answer holds
// for the rest of the run.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    virtual bool previousInstance() = 0;
    virtual void release() = 0;
};

class Program {
public:
    virtual ~Program() = default;
    virtual QString folder() const = 0;    // no trailing separator
    // Where the programs themselves are (Ketrano and fentor side by side);
    // the same as folder() unless the module lives elsewhere.
    virtual QString executableFolder() const { return folder(); }
    virtual QString exeName() const = 0;   // without folder or extension
    virtual int versionMajor() const = 0;
    virtual int versionMinor() const = 0;
    virtual int versionRevision() const = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString &t) = 0;
    virtual QString userProfile() const = 0;  // what USERPROFILE names: the home folder
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens an existing folder in the file manager.
    virtual bool openFolder(const QString &path) = 0;
    // Opens a web (http, https) or mail address in its program; other kinds
    // of address are refused.
    virtual bool openUrl(const QString &address) = 0;
    // Starts a program without arguments and without waiting, in its own
    // folder; no shell is involved.  "x.exe" that does not exist starts "x".
    virtual bool startProgram(const QString &path) = 0;
    // A desktop launcher for `target` (a ".lnk" name becomes ".desktop").
    // Throws RuntimeError when it cannot be written.
    virtual void createShortcut(const QString &linkPath, const QString &target, const QString &arguments,
                                const QString &workingFolder) = 0;
};

struct KeyboardLayout {
    std::int32_t handle;
    QString description;  // empty for a plain keyboard layout (no input method)
};

class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    virtual std::vector<KeyboardLayout> installed(int max) const = 0;
    virtual bool activate(std::int32_t handle) = 0;
};

struct Services {
    InstanceLock *instance;
    Program *program;
    Clock *clock;
    Shell *shell;
    KeyboardLayouts *keyboard;
};

Services &services();

// The program folder: the module descriptor, its records and its data.
inline QString programFolder() { return services().program->folder(); }

// Replaces the services while it lives.
class ScopedServices {
public:
    explicit ScopedServices(const Services &s);
    ~ScopedServices();
    ScopedServices(const ScopedServices &) = delete;
    ScopedServices &operator=(const ScopedServices &) = delete;

private:
    Services old_;
};

} // namespace platform

#pragma once
// The Linux implementations of the platform services.
#include "platform/Services.h"

#include <QLockFile>
#include <memory>

namespace platform {

// A QLockFile in the user's runtime folder; a lock left by a crashed copy
// (its process is gone) is taken over.
class LinuxInstanceLock : public InstanceLock {
public:
    // An empty folder means the user's runtime folder.
    explicit LinuxInstanceLock(QString name, QString folder = {});
    bool previousInstance() override;
    void release() override;
    QString path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool asked_ = false;
    bool other_ = false;
};

// The executable's folder, or the module folder named by KETRANO_HOME.
class LinuxProgram : public Program {
public:
    QString folder() const override;
    QString executableFolder() const override;
    QString exeName() const override;
    int versionMajor() const override;
    int versionMinor() const override;
    int versionRevision() const override;
    QString title() const override { return title_; }
    void setTitle(const QString &t) override { title_ = t; }
    QString userProfile() const override;

private:
    QString title_ = QStringLiteral("Ketrano");
};

class LinuxClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class LinuxShell : public Shell {
public:
    bool openFolder(const QString &path) override;
    bool openUrl(const QString &address) override;
    bool startProgram(const QString &path) override;
    void createShortcut(const QString &linkPath, const QString &target, const QString &arguments,
                        const QString &workingFolder) override;
};

// Linux has no keyboard-layout handles; the current keyboard is offered as
// the one plain layout, and choosing it changes nothing.
class LinuxKeyboardLayouts : public KeyboardLayouts {
public:
    std::vector<KeyboardLayout> installed(int max) const override;
    bool activate(std::int32_t handle) override;
};

// Which addresses openUrl hands on.
bool isOpenableAddress(const QString &address);
// What a desktop launcher holds (freedesktop format).
QString desktopEntry(const QString &name, const QString &target, const QString &arguments, const QString &workingFolder);

} // namespace platform

/*
 * Carries out the platform services on Linux, mostly through Qt: the single-instance lock, the
 * program's folders and version, opening and starting things, launchers and keyboard layouts. The
 * shell methods check their target first and return false without trying when it does not qualify.
 * The lock is taken by the first previousInstance call, not by the constructor, and is held until
 * release or the object's end.
 */
#include "platform/LinuxServices.h"

#include "Version.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

// --- single instance ---------------------------------------------------------

LinuxInstanceLock::LinuxInstanceLock(QString name, QString folder) {
    // The user's runtime folder comes before the temporary one. Copies notice each other only when
    // they arrive at the same path.
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    path_ = QDir(folder).filePath(name + QStringLiteral(".lock"));
}

bool LinuxInstanceLock::previousInstance() {
    // The first answer stands, even after release. Asking afresh would replace lock_, and
    // destroying the old one gives up the lock, so another copy could slip in.
    if (asked_) return other_;
    asked_ = true;
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a living owner counts: a lock whose process is gone is stale,
    // however young it is.
    lock_->setStaleLockTime(0);
    const bool got = lock_->tryLock(0);
    // A folder we cannot write to says nothing about other copies.
    other_ = !got && lock_->error() == QLockFile::LockFailedError;
    return other_;
}

void LinuxInstanceLock::release() {
    if (lock_) lock_->unlock();
}

// --- program -----------------------------------------------------------------

QString LinuxProgram::folder() const {
    // A relative value is resolved against the current folder at each call; executableFolder
    // ignores the variable.
    const QString home = qEnvironmentVariable("KETRANO_HOME");
    if (!home.isEmpty()) return QDir::cleanPath(QFileInfo(home).absoluteFilePath());
    return QCoreApplication::applicationDirPath();
}

QString LinuxProgram::executableFolder() const { return QCoreApplication::applicationDirPath(); }

QString LinuxProgram::exeName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

int LinuxProgram::versionMajor() const { return KETRANO_VERSION_MAJOR; }
int LinuxProgram::versionMinor() const { return KETRANO_VERSION_MINOR; }
int LinuxProgram::versionRevision() const { return KETRANO_VERSION_PATCH; }
QString LinuxProgram::userProfile() const { return QDir::homePath(); }

// --- shell -------------------------------------------------------------------

bool isOpenableAddress(const QString &address) {
    // An address with a host must be http or https, one without can only be mailto. So http
    // without a host is refused, and a file address is refused either way.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() ? (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                                                  : (url.isValid() && scheme == QLatin1String("mailto"));
}

bool LinuxShell::openFolder(const QString &path) {
    if (!QFileInfo(path).isDir()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool LinuxShell::openUrl(const QString &address) {
    if (!isOpenableAddress(address)) return false;
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

namespace {
// Linux programs carry no ".exe": "fentor.exe" is the program "fentor".
QString nativeProgram(const QString &path) {
    // A file that exists under the given name keeps it; the suffix is cut only when there is none.
    if (QFileInfo::exists(path) || !path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) return path;
    return path.left(path.size() - 4);
}

QString escapeValue(QString s) {
    // Backslashes go first: done later, this would also double the ones the other replacements
    // insert, and a newline would no longer read back as one.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return s;
}

QString quoteArgument(const QString &arg) {
    QString q;
    // Inside the quotes of an Exec value these four characters need a backslash, and a percent
    // sign is doubled because a single one starts a field code. desktopEntry then runs escapeValue
    // over the result, so a$b is first written a\$b and ends as a\\$b in the file.
    for (QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        q += c;
    }
    q.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
} // namespace

bool LinuxShell::startProgram(const QString &path) {
    const QFileInfo program(nativeProgram(path));
    if (!program.isFile() || !program.isExecutable()) return false;
    return QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

QString desktopEntry(const QString &name, const QString &target, const QString &arguments, const QString &workingFolder) {
    QString exec = quoteArgument(target);
    for (const QString &a : QProcess::splitCommand(arguments)) exec += QLatin1Char(' ') + quoteArgument(a);
    // Both values go in with one arg call, so a %2 inside the name is not mistaken for the
    // placeholder.
    QString out = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n").arg(escapeValue(name), escapeValue(exec));
    if (!workingFolder.isEmpty()) out += QStringLiteral("Path=%1\n").arg(escapeValue(workingFolder));
    out += QStringLiteral("Terminal=false\n");
    return out;
}

void LinuxShell::createShortcut(const QString &linkPath, const QString &target, const QString &arguments,
                                const QString &workingFolder) {
    QString path = linkPath;
    // The launcher's name follows from the path: Ket.lnk becomes Ket.desktop, with Name=Ket
    // inside.
    if (path.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)) path = path.left(path.size() - 4) + QStringLiteral(".desktop");
    const QFileInfo info(path);
    // The launcher is the user's file on the user's desktop, not the module's.
    ket::writeFileBytesInside(info.absolutePath(), path,
                              desktopEntry(info.completeBaseName(), nativeProgram(target), arguments, workingFolder).toUtf8());
    // Set once the file is written, and added to the rights it has; many desktops will not start a
    // launcher that is not executable.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

// --- keyboard ----------------------------------------------------------------

std::vector<KeyboardLayout> LinuxKeyboardLayouts::installed(int max) const {
    if (max < 1) return {};
    // One fixed entry with an empty description, whatever the system has installed; activate
    // likewise ignores its argument and switches nothing.
    return {{0x04090409, QString()}};
}

bool LinuxKeyboardLayouts::activate(std::int32_t) { return true; }

} // namespace platform

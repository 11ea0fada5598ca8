/*
 * Records what the shell and keyboard fakes are asked to do, without touching the system, and
 * answers from their public fields.
 */
#include "testsupport/FakeServices.h"

#include "common/RuntimeError.h"

#include <algorithm>

namespace platform {

bool FakeShell::openFolder(const QString &path) {
    foldersOpened.push_back(path);
    return succeed;
}

bool FakeShell::openUrl(const QString &address) {
    urlsOpened.push_back(address);
    return succeed;
}

bool FakeShell::startProgram(const QString &path) {
    programsStarted.push_back(path);
    return succeed;
}

void FakeShell::createShortcut(const QString &linkPath, const QString &target, const QString &arguments,
                               const QString &workingFolder) {
    // A refused shortcut throws before it is recorded, whereas the three calls above record first
    // and then return false.
    if (!succeed) throw ket::RuntimeError(ket::RuntimeError::kPathNotFound, QStringLiteral("Path not found: %1").arg(linkPath));
    shortcuts.push_back({linkPath, target, arguments, workingFolder});
}

std::vector<KeyboardLayout> FakeKeyboardLayouts::installed(int max) const {
    // A negative max is raised to 0 before the unsigned cast; max 2 of three layouts gives the
    // first two.
    const auto n = std::min<std::size_t>(layouts.size(), static_cast<std::size_t>(std::max(0, max)));
    return {layouts.begin(), layouts.begin() + static_cast<std::ptrdiff_t>(n)};
}

bool FakeKeyboardLayouts::activate(std::int32_t handle) {
    activated.push_back(handle);
    return true;
}

} // namespace platform

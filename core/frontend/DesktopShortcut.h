#pragma once
#include <QString>

namespace ket {

// Where the about box puts its launcher of the program: the user's desktop
// folder, a file named after the module.

// The desktop folder of the user whose home is `home`: XDG_DESKTOP_DIR of
// home/.config/user-dirs.dirs, else home/桌面 when that folder exists, else
// home/Desktop.  The folder may not exist; the launcher then is not written.
QString desktopFolder(const QString &home);

// "<module name>模块.desktop".  The module name comes from the descriptor
// file, so it may not name another folder: separators, NUL and other
// control characters become "_".
QString shortcutFileName(const QString &moduleName);

QString shortcutPath(const QString &home, const QString &moduleName);

} // namespace ket

/*
 * Works out where a desktop launcher belongs, without creating anything. The folder comes from the
 * user's XDG setting or, when that gives nothing usable, from folder names under home; the file
 * name is cleaned separately, and shortcutPath joins the two.
 */
#include "core/frontend/DesktopShortcut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ket {
namespace {

// The value of XDG_DESKTOP_DIR: "$HOME/..." or an absolute path, quoted.
QString xdgDesktopDir(const QString &home) {
    QFile f(QDir(home).filePath(QStringLiteral(".config/user-dirs.dirs")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("XDG_DESKTOP_DIR="))) continue;
        // The key with its equals sign is 16 characters long, so value begins at the opening
        // quote.
        QString value = line.mid(16);
        // The size test matters because a lone quote would pass as both the opening and the
        // closing one.
        if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"'))) return {};
        value = value.mid(1, value.size() - 2);
        // mid(5) drops $HOME but keeps the slash: $HOME/Desk under /home/u gives /home/u/Desk.
        if (value.startsWith(QLatin1String("$HOME/"))) return QDir::cleanPath(home + value.mid(5));
        if (value.startsWith(QLatin1Char('/'))) return QDir::cleanPath(value);
        return {};
    }
    return {};
}

} // namespace

QString desktopFolder(const QString &home) {
    const QString xdg = xdgDesktopDir(home);
    if (!xdg.isEmpty()) return xdg;
    const QString chinese = QDir(home).filePath(QStringLiteral("桌面"));
    return QFileInfo(chinese).isDir() ? chinese : QDir(home).filePath(QStringLiteral("Desktop"));
}

QString shortcutFileName(const QString &moduleName) {
    QString name = moduleName;
    for (QChar &c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'_';
    return name + QStringLiteral("模块.desktop");
}

QString shortcutPath(const QString &home, const QString &moduleName) {
    return desktopFolder(home) + QLatin1Char('/') + shortcutFileName(moduleName);
}

} // namespace ket

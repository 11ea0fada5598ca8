#pragma once
#include <QString>
#include <QStringList>

// Where the drawn menus get their text: the block of the menu text file
// "sMenu.sys" and the split of its entry lines, through the same reader as
// the desktop's context menus.
namespace ket::demo {

// The 15 lines of menu `menuNo` of set `set`, read afresh; lines the file
// lacks are empty.
QStringList drawnMenuBlock(const QString &programFolder, int set, int menuNo);
// At most ten entries split at "|"; "-" kept.
QStringList drawnMenuEntries(const QString &line);

} // namespace ket::demo

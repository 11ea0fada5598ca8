#pragma once
#include <QString>

// The captions of the rows of the sample's menu pictures.  The menus the
// questions go through have real names; the others show numbered commands.
namespace sample {

// Row `row` (from 1) of the first-level menu or cascade named by its key
// ("A1", "95", "8410").
QString menuRowName(const QString &menuKey, int row);
// Row `row` of the third level that row `secondRow` of the Start menu's
// accessories opens.
QString thirdLevelRowName(int secondRow, int row);
// Whether a name is a numbered stand-in rather than a real caption.
bool isStandInRowName(const QString &name);

} // namespace sample

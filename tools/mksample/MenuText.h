#pragma once
#include <QStringList>

// The menu text file "sMenu.sys": four menu sets of nine menus, fifteen
// lines a menu.  A context-menu step names set, menu, row and item by its
// four-digit code (3 = set 1 ... 6 and 8 = set 4); the sample's menus are
// the desktop's, a file's and the taskbar's, with a few more for later
// questions.  Unused menus have every row absent ("0").
namespace sample {

QStringList menuTextLines();

} // namespace sample

#pragma once
#include <QStringView>
#include <span>

// The keyboard shortcuts of menu commands: an "H" slot's path code
// (characters 2-5: the id of the first spot and the first-level row) stands
// for a key with a modifier mask.  The table is the program's vocabulary;
// window types C and F have no row.
namespace ket::desktop {

struct Shortcut {
    QStringView pathCode;
    int keyCode;
    int shift; // 1 Shift, 2 Ctrl, 4 Alt, sums
};

std::span<const Shortcut> shortcuts();
// Exact, case-sensitive lookup; nullptr for a path without a shortcut.
const Shortcut *findShortcut(QStringView pathCode);
// Characters 2-5 of an "H" slot; empty for a slot of another type.
QStringView shortcutPathOf(QStringView slot);

} // namespace ket::desktop

#pragma once
#include <QString>
#include <QStringView>

// The action-slot matching rule: how a step's slots (SlotA 125-134, SlotB
// 86-95, SlotC 96-105; ten characters each) are compared with a click at each
// level of a click path.  Callers read the three slots once, then test them
// in the order A, B, C, each against the menu state as it stands at that
// moment: a match advances the step, which closes the menus, so a later slot
// rarely matches as well.
namespace ket::desktop {

enum class PathLevel { Spot, FirstRow, SecondRow, ThirdRow };

// Where a click lands: the id of the spot released or of the open menu
// (ZhuCode), the first- and second-level rows last clicked, and the row
// clicked at this level (at the first level it is Idx1J itself).
struct ClickAt {
    QStringView zhuCode;
    int idx1J = 0;
    int idx2J = 0;
    int row = 0;
};

// "H" slot: characters 2-3 the id, then the rows as two-digit numbers; the
// characters below the clicked level must be "00" ("0000" at the spot).
// Characters 8-9 are not looked at on the spot and first levels.
bool matchesClickPath(QStringView slot, PathLevel level, const ClickAt &at);
// "S" slot (SlotB only): the double click on the spot itself.
bool matchesDoubleClick(QStringView slot, QStringView zhuCode);
// "D" slot (SlotC only): the pre-marked first-level row; clicking it
// advances whatever its character 10 holds, which is part of its picture code.
bool matchesPreMarkedRow(QStringView slot, QStringView zhuCode, int idx1J);

// Character 10: the branch code a matched "H" or "S" slot goes on by.
QString slotBranch(QStringView slot);

// Whether ZhuCode is an id that spot n can carry, so that the pointer over
// the spot keeps that spot's own menu open: spots 1-9 "0" or "A"-"G" and
// the digit, 10-99 their two digits, 100-102 "Z" and the last digit.
bool spotCarriesId(int n, QStringView zhuCode);

} // namespace ket::desktop

#pragma once
#include "core/layout/Geometry.h"
#include "core/layout/RowStacking.h"

#include <QStringView>
#include <array>
#include <optional>
#include <span>

// Row spots of the open drop-down menus: Lbl1J under the first-level menu
// picture (Tool1JCSH), Lbl2J under its cascade (Tool2JCSH) and Lbl3J under
// the one third level (Tool3JCSH).
namespace ket::layout {

inline constexpr int kMenuRows = 44;       // Lbl1J, Lbl2J: rows 1 to 44
inline constexpr int kThirdLevelRows = 9;  // Lbl3J: rows 1 to 9

// Where a row the open menu does not have is parked: twips as they stand,
// not scaled, and of no size, so it cannot be clicked.
inline constexpr Rect kHiddenRow{-100, -100, 0, 0};

// A menu stacked by the pattern rule, under one or more codes (hot-spot ids
// at the first level, SubMenuKeys at the second).  `shiftDown` moves the
// stacked rows down afterwards (design twips, times ScaleY).
struct StackedMenu {
    std::array<QStringView, 6> codes;
    int rowHeight;
    int width;
    QStringView pattern;
    int shiftDown = 0;
};

// A menu whose rows follow a rule of their own: row i at Top
// firstTop + pitch x (i - 1), then single rows moved.  Values stay fractional
// after scaling.  The two windows' copies differ only in the width.
struct RowChange {
    int first;
    int last;
    double topShift = 0;             // added to the Top
    std::optional<double> top = {};  // or the Top set outright
    std::optional<double> left = {}; // the Left set outright
};
struct ColumnMenu {
    std::array<QStringView, 4> codes;
    int rows;
    double left;
    double width;        // FrmMain
    double widthYanShi;  // FrmYanShi
    double height;
    double firstTop;
    double pitch;
    std::span<const RowChange> changes;
};

std::span<const StackedMenu> firstLevelTable();
std::span<const ColumnMenu> firstLevelColumns();
std::span<const StackedMenu> secondLevelTable();
std::span<const ColumnMenu> secondLevelColumns();
const ColumnMenu &thirdLevelColumn();

// Every first-level code that lays out at least one row, in table order
// (the stacked ones, then "84", "80", "Z3", "S5", "S6").
std::vector<QStringView> firstLevelCodes();

// Rows 1-44 for the menu of `zhuCode` (compared exactly, case-sensitive);
// rows it does not have, and every row of a code without a menu, are
// kHiddenRow.  Relative to Pic1J; FrmYanShi shifts them with shiftRows.
Rows firstLevelRows(SceneWindow w, QStringView zhuCode, Scale s);

// Rows 1-44 for the cascade of a SubMenuKey; all hidden for a key outside the
// 29.  Relative to Pic2J.
Rows secondLevelRows(SceneWindow w, QStringView subMenuKey, Scale s);

// Rows 1-9 of the third level, relative to Pic3J.  Nothing is hidden first:
// the same nine rows serve every third level.
Rows thirdLevelRows(SceneWindow w, Scale s);

// FrmYanShi's rows lie on the window: every row 1..n moves by the menu
// picture's place, parked ones too.  Element 0 is left alone.
void shiftRows(Rows &rows, Point picture);

} // namespace ket::layout

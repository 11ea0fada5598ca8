#pragma once
#include "core/layout/Geometry.h"

#include <QStringView>

// Stacking of a drop-down menu's row spots from a group-size pattern
// (Tool1JTop / Tool2JTop): a column of equal rows, a gap after each group.
namespace ket::layout {

enum class MenuLevel { First, Second };

// Row spots of a menu, indexed by row number like the label arrays; element 0
// is unused.
using Rows = std::vector<Rect>;

// Only 20 row tops are ever computed.
inline constexpr int kMaxStackedRows = 20;

// Rows a pattern counts: a digit counts itself, "B" 11 at the second level,
// every other character 0 (it still ends a group).  Not clamped.
int patternRowCount(MenuLevel level, QStringView pattern);

// Rows 1..n of the pattern (n at most 20), relative to the menu picture.  Each
// top is rounded, halves to even, from the previous top, so rounding carries
// down the column the way the picture's rows do.  Rows a pattern counts
// beyond the 20th get no place (the caller's hidden row stays).
Rows stackRows(MenuLevel level, QStringView pattern, int width, int height, Scale s);

} // namespace ket::layout

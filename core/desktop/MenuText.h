#pragma once
#include <QString>
#include <QStringList>

// The menu text file "sMenu.sys": four menu sets of nine menus, 15 lines to a
// menu.  Block lines 2, 5, 8, 11 and 13 are the captions of the cascade rows
// 1, 3, 5, 7 and 8, the lines after them their submenu entries; lines 4, 7,
// 10 and 15 the entries of the list rows 2, 4, 6 and 9; line 1 is not read.
// The practice desktop's popup and the demonstration's drawn menus both read
// their blocks here.
namespace ket::desktop {

struct MenuBlock {
    QStringList lines; // always exactly 15 lines; lines the file lacks are empty
};

// The menu set a context-menu code names by its thousands digit: 3 gives 1,
// 4 gives 2, 5 gives 3, 6 and 8 give 4, any other 0.
int menuSetOfCode(int popupCode);

// The 15 lines after the first (set - 1) x 135 + (menuNo - 1) x 15 lines; a
// negative count (set 0, or menu 0 of set 1) reads from line 1.  Throws
// ket::RuntimeError when the file cannot be read.
MenuBlock readMenuBlock(const QString &path, int set, int menuNo);

// The entries of a row line, split at "|": at most ten; an empty text is an
// entry ("a|" gives "a" and ""), and a separator "-" keeps its number.
QStringList menuEntries(const QString &line);

// A caption or list line that is exactly "0" leaves its row out.
bool menuRowAbsent(const QString &line);

// Block lines of the nine rows.  A list row has only its entries; a cascade
// row a caption and the entries of its submenu.
inline constexpr int kMenuBlockLines = 15;
inline constexpr int kMenusPerSet = 9;
inline constexpr int kMaxMenuEntries = 10;
struct MenuRowLines {
    int row;         // 1 to 9, top to bottom
    int captionLine; // block line, 1-based; 0 for a list row
    int entriesLine; // block line of the row's entries (the submenu for a cascade)
};
inline constexpr MenuRowLines kListRows[] = {{2, 0, 4}, {4, 0, 7}, {6, 0, 10}, {9, 0, 15}};
inline constexpr MenuRowLines kCascadeRows[] = {{1, 2, 3}, {3, 5, 6}, {5, 8, 9}, {7, 11, 12}, {8, 13, 14}};

} // namespace ket::desktop

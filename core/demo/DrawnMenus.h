#pragma once
#include "core/demo/Twips.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The demonstration's context menu and its cascade submenu are not popups:
// they are drawn from labels, lines and a face on the window, so that the
// drawn pointer can move over them.  These are their places, captions and
// visibility, laid out from one block of the menu text file.  Controls that a
// menu does not show keep the places an earlier menu gave them: a step that
// aims at an entry the block does not show aims at wherever that label lies.
namespace ket::demo {

struct MenuLabel {
    QString caption;
    Box box;
    bool visible = false;
};

struct MenuLine {
    Segment line;
    bool visible = false;
};

// A cascade row: its caption (LRMJL) and its submenu arrow (ImgJLSanjiao).
struct CascadeRow {
    MenuLabel caption;
    double arrowLeft = 0;
    double arrowTop = 0;
    bool arrowVisible = false;
};

// The rows of a context menu, top to bottom: five cascade rows and four list
// rows of up to ten entries.
inline constexpr std::array<int, 5> kCascadeRows{1, 3, 5, 7, 8};
inline constexpr std::array<int, 4> kListRows{2, 4, 6, 9};
// Where a row's controls sit in the arrays below; nullopt for another row.
std::optional<size_t> cascadeSlot(int row);
std::optional<size_t> listSlot(int row);

struct ContextMenu {
    Box face;                                        // LRightMMenu, and its border ShapeRMain
    bool visible = false;
    std::array<CascadeRow, 5> cascades;              // rows 1, 3, 5, 7, 8
    std::array<std::array<MenuLabel, 10>, 4> lists;  // rows 2, 4, 6, 9: LRM2, LRM4, LRM6, LRM9
    std::array<MenuLine, 10> separators;             // LRFGX
};

struct SubMenu {
    Box face;                                        // LRightSub, and its border ShapeRSUB
    bool visible = false;
    std::array<MenuLabel, 10> entries;               // LRS
    std::array<MenuLine, 6> separators;              // LRSFgx
};

// A label sizes itself to its caption: the window measures with its own font
// ("&" underlines the next character and takes no room).
using MeasureText = std::function<QSizeF(const QString &)>;
// The entries of a menu text line, at most ten, "-" kept as a separator.
using SplitEntries = std::function<QStringList(const QString &)>;

// The row and item digits a context-menu step expects: the numeric values of
// the action code's third and fourth characters (0 for a non-digit).
struct MenuDigits {
    int row = 0;
    int item = 0;
    bool operator==(const MenuDigits &) const = default;
};
MenuDigits menuDigits(QStringView actionCode);

// Where the pointer goes next and the red frame round the expected row.
// A row digit that names no row keeps the previous target.
struct MenuAim {
    std::int32_t tgtX = 0;
    std::int32_t tgtY = 0;
    Box frame;
    bool operator==(const MenuAim &) const = default;
};

struct MenuPlace {
    std::int32_t ptX = 0;       // the menu's top-left corner: the pointer
    std::int32_t ptY = 0;
    double windowWidth = 0;
    double windowHeight = 0;
    double scaleY = 1;          // the fitting margins and the frame are scaled
    MenuDigits expected;
    std::int32_t previousTgtX = 0;
    std::int32_t previousTgtY = 0;
};

// The context menu of `block` (its 15 lines) at the pointer, fitted into the
// window: moved left of the pointer when its right edge would come within
// its own width of the window's edge, moved up when its bottom would come
// within 300 twips of the window's bottom.
MenuAim drawContextMenu(ContextMenu &menu, const QStringList &block, const MenuPlace &at,
                        const MeasureText &measure, const SplitEntries &split);

// The submenu of the expected cascade row, beside the drawn main menu at the
// height of that row; never moved to fit.
MenuAim drawSubMenu(SubMenu &sub, const ContextMenu &menu, const QStringList &block, MenuDigits expected,
                    const MeasureText &measure, const SplitEntries &split);

// Both menus taken down: everything hidden, every caption empty; places and
// sizes stay for the next menu.
void takeDown(ContextMenu &menu);
void takeDown(SubMenu &sub);

} // namespace ket::demo

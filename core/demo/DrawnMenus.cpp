/*
 * Lays out the demonstration's context menu and its submenu in twips, and works out where the
 * pointer must go and which frame marks the spot. drawContextMenu walks the rows of a text block
 * with a running y cursor, sizes the face from what it placed, fits the whole into the window and
 * then aims at the expected entry. drawSubMenu reads the finished main menu, so it has to run
 * after it. Drawing only switches controls on; takeDown must hide them before the same structure
 * is drawn again, or entries of the former menu may stay visible.
 */
#include "core/demo/DrawnMenus.h"

#include "common/Numbers.h"
#include "core/desktop/MenuText.h"
#include "core/demo/PointerMotion.h"

#include <algorithm>

namespace ket::demo {

namespace {

// Twips, unscaled unless named.
constexpr double kLabelIndent = 300;      // entries and cascade captions from the face's left
constexpr double kRowHeight = 270;        // an entry or a cascade row
constexpr double kSeparatorHeight = 135;
constexpr double kSeparatorIndent = 60;   // on both sides of a separator
constexpr double kWidthBeyondText = 690;  // the face: widest entry + indent + room for the arrow
constexpr double kArrowFromRight = 180;
constexpr double kArrowDrop = 30;
constexpr double kMenuFirstRow = 90;      // the main menu's first row below its top
constexpr double kSubFirstRow = 135;      // the submenu's
constexpr double kSubOverlap = 60;        // the submenu over the main menu's right edge
constexpr double kFitBottomMargin = 300;  // by ScaleY
constexpr double kFittedBottomMargin = 600; // by ScaleY
constexpr double kMenuFrameHeight = 270;  // by ScaleY
constexpr double kSubFrameHeight = 285;   // unscaled, whatever the screen
constexpr double kSubFrameAbove = 60;

// Block lines (1-based) of each row: a cascade row's caption and its
// submenu's entries, a list row's entries.
struct RowLines {
    int row;
    int caption;  // 0: a list row
    int entries;
};
// Kept in row order without gaps: drawContextMenu draws from top to bottom in this order, and
// drawSubMenu finds row n at index n - 1. A row with a caption must also be in kCascadeRows and
// one without in kListRows, because the slots are used there without a test.
constexpr std::array<RowLines, 9> kRowLines{{
    {1, 2, 3}, {2, 0, 4}, {3, 5, 6}, {4, 0, 7}, {5, 8, 9}, {6, 0, 10}, {7, 11, 12}, {8, 13, 14}, {9, 0, 15},
}};

// A block shorter than the table expects gives empty text for the lines it lacks.
QString blockLine(const QStringList &block, int n) { return n >= 1 && n <= block.size() ? block[n - 1] : QString(); }

std::int32_t centreX(const Box &b) { return centreCoordinate(b.left, b.width); }
std::int32_t centreY(const Box &b) { return centreCoordinate(b.top, b.height); }

// One entry list laid out from the row cursor down: separators on the top
// edge of their slot, items sized to their captions.  The labels of
// separators stay hidden so the items keep their numbers.
template <size_t Labels, size_t Lines>
void layOutEntries(const QStringList &entries, double left, int &y, int &separators, int &widest,
                   std::array<MenuLabel, Labels> &labels, std::array<MenuLine, Lines> &lines,
                   const MeasureText &measure) {
    // Entries A, -, B from y = 100 put A at 100, the separator at 370 and B at 505, and leave y at
    // 775. B uses label 2, as label 1 belongs to the separator. Entries beyond the last label are
    // dropped and take no height.
    for (qsizetype k = 0; k < entries.size() && k < qsizetype(Labels); ++k) {
        const QString &entry = entries[k];
        if (entry == u"-") {
            // The count runs on through all lists of a menu, so each list continues with the next
            // free line. A separator beyond the last line is not drawn but still takes its height.
            if (separators < int(Lines)) {
                MenuLine &l = lines[size_t(separators)];
                l.visible = true;
                l.line.x1 = left + kSeparatorIndent;
                l.line.y1 = y;
                l.line.y2 = y;
            }
            y += int(kSeparatorHeight);
            ++separators;
            continue;
        }
        MenuLabel &label = labels[size_t(k)];
        label.caption = entry;
        label.visible = true;
        const QSizeF size = measure(entry);
        label.box = {left + kLabelIndent, double(y), size.width(), size.height()};
        if (size.width() > widest) widest = int(roundHalfEven(size.width()));
        y += int(kRowHeight);
    }
}

template <size_t Lines>
void stretchSeparators(std::array<MenuLine, Lines> &lines, double faceWidth) {
    // The right ends can be set only once the face width is known. With the face at 1000 and 2000
    // wide, a separator runs from 1060 to 2940.
    for (MenuLine &l : lines) l.line.x2 = l.line.x1 + faceWidth - 2 * kSeparatorIndent;
}

// Every control of the menu, shown or not, moves with it.
void shiftMenu(ContextMenu &m, double dx, double dy) {
    const auto shiftBox = [&](Box &b) {
        b.left += dx;
        b.top += dy;
    };
    shiftBox(m.face);
    for (auto &list : m.lists)
        for (MenuLabel &l : list) shiftBox(l.box);
    for (MenuLine &s : m.separators) {
        s.line.x1 += dx;
        s.line.x2 += dx;
        s.line.y1 += dy;
        s.line.y2 += dy;
    }
    for (CascadeRow &c : m.cascades) {
        shiftBox(c.caption.box);
        c.arrowLeft += dx;
        c.arrowTop += dy;
    }
}

void fitIntoWindow(ContextMenu &m, const MenuPlace &at) {
    const double w = m.face.width;
    // The menu needs its own width free once more on its right, the side where the submenu opens.
    // In a window 12000 wide, a menu 2000 wide at 8000 reaches 10000, which is already too far,
    // and moves to 6000.
    if (m.face.left + w >= at.windowWidth - w) shiftMenu(m, -w, 0);
    const double h = m.face.height;
    // The limit and the resting place differ. At scale 1 in a window 9000 high, a bottom edge at
    // 8700 or lower triggers the move, which then puts it at 8400.
    if (m.face.top + h >= at.windowHeight - kFitBottomMargin * at.scaleY)
        shiftMenu(m, 0, -(m.face.top + h - (at.windowHeight - kFittedBottomMargin * at.scaleY)));
}

const MenuLabel *expectedLabel(const ContextMenu &m, MenuDigits d) {
    // The item digit counts from 0 and includes separators, matching the label numbers of
    // layOutEntries. The result points into the menu and is null when the row is in neither table.
    if (const auto slot = listSlot(d.row)) {
        if (d.item >= 0 && d.item < 10) return &m.lists[*slot][size_t(d.item)];
        return nullptr;
    }
    if (const auto slot = cascadeSlot(d.row)) return &m.cascades[*slot].caption;
    return nullptr;
}

} // namespace

std::optional<size_t> cascadeSlot(int row) {
    const auto it = std::find(kCascadeRows.begin(), kCascadeRows.end(), row);
    if (it == kCascadeRows.end()) return std::nullopt;
    return size_t(it - kCascadeRows.begin());
}

std::optional<size_t> listSlot(int row) {
    const auto it = std::find(kListRows.begin(), kListRows.end(), row);
    if (it == kListRows.end()) return std::nullopt;
    return size_t(it - kListRows.begin());
}

MenuDigits menuDigits(QStringView actionCode) {
    // The third and fourth characters are row and item: "3215" gives row 1, item 5. A character
    // that is missing or no digit reads 0, as val does.
    return {int(val(actionCode.mid(2, 1))), int(val(actionCode.mid(3, 1)))};
}

MenuAim drawContextMenu(ContextMenu &menu, const QStringList &block, const MenuPlace &at,
                        const MeasureText &measure, const SplitEntries &split) {
    menu.visible = true;
    menu.face.left = at.ptX;
    menu.face.top = at.ptY;
    int y = int(roundHalfEven(menu.face.top + kMenuFirstRow));
    int widest = 0;
    int separators = 0;
    for (const RowLines &r : kRowLines) {
        if (r.caption != 0) {
            const QString caption = blockLine(block, r.caption);
            // An absent row leaves the cursor where it is, so the rows below close up.
            if (desktop::menuRowAbsent(caption)) continue;
            CascadeRow &c = menu.cascades[*cascadeSlot(r.row)];
            c.caption.visible = true;
            c.caption.caption = caption;
            const QSizeF size = measure(caption);
            c.caption.box = {menu.face.left + kLabelIndent, double(y), size.width(), size.height()};
            c.arrowVisible = true;
            c.arrowTop = y + kArrowDrop;
            y += int(kRowHeight);
            continue;
        }
        const QString line = blockLine(block, r.entries);
        if (desktop::menuRowAbsent(line)) continue;
        layOutEntries(split(line), menu.face.left, y, separators, widest, menu.lists[*listSlot(r.row)],
                      menu.separators, measure);
    }
    menu.face.width = widest + kWidthBeyondText;
    // The cursor stands below the last row, so the height includes the 90 twips above the first.
    // One list of A, -, B gives 90 + 270 + 135 + 270 = 765.
    menu.face.height = y - menu.face.top;
    for (CascadeRow &c : menu.cascades) c.arrowLeft = menu.face.left + menu.face.width - kArrowFromRight;
    stretchSeparators(menu.separators, menu.face.width);
    // Needs the final width and height, and must come before the aim is taken, or the pointer
    // would go to where the entry stood before the shift.
    fitIntoWindow(menu, at);

    // When the expected row names no label, the pointer keeps its previous target, and the frame
    // is drawn around that height.
    MenuAim aim{at.previousTgtX, at.previousTgtY, {}};
    if (const MenuLabel *target = expectedLabel(menu, at.expected)) {
        aim.tgtX = centreX(target->box);
        aim.tgtY = centreY(target->box);
    }
    // The frame spans the menu's width and is centred on the target: at scale 1 and tgtY 3000 it
    // runs from 2865 to 3135.
    aim.frame = {menu.face.left, aim.tgtY - kMenuFrameHeight / 2 * at.scaleY, menu.face.width,
                 kMenuFrameHeight * at.scaleY};
    return aim;
}

MenuAim drawSubMenu(SubMenu &sub, const ContextMenu &menu, const QStringList &block, MenuDigits expected,
                    const MeasureText &measure, const SplitEntries &split) {
    sub.visible = true;
    sub.face.left = menu.face.left + menu.face.width - kSubOverlap;
    const auto cascade = cascadeSlot(expected.row);
    // The submenu starts level with the caption of its cascade row, as already shifted by
    // fitIntoWindow. For any other row the top keeps its earlier value and the list text is empty.
    if (cascade) sub.face.top = menu.cascades[*cascade].caption.box.top;
    int y = int(roundHalfEven(sub.face.top + kSubFirstRow));
    QString list;
    if (cascade) list = blockLine(block, kRowLines[size_t(expected.row - 1)].entries);
    int widest = 0;
    int separators = 0;
    layOutEntries(split(list), sub.face.left, y, separators, widest, sub.entries, sub.separators, measure);
    sub.face.width = widest + kWidthBeyondText;
    sub.face.height = y - sub.face.top;
    stretchSeparators(sub.separators, sub.face.width);

    // The clamp keeps the index within ten entries, so unlike the main menu there is no fallback
    // to a previous target.
    const MenuLabel &target = sub.entries[size_t(std::clamp(expected.item, 0, 9))];
    return {centreX(target.box), centreY(target.box),
            {sub.face.left, target.box.top - kSubFrameAbove, sub.face.width, kSubFrameHeight}};
}

// Only visibility and captions are reset; boxes, lines and the face keep their places until the
// next drawing overwrites them.
void takeDown(ContextMenu &menu) {
    menu.visible = false;
    for (auto &list : menu.lists)
        for (MenuLabel &l : list) {
            l.visible = false;
            l.caption.clear();
        }
    for (MenuLine &s : menu.separators) s.visible = false;
    for (CascadeRow &c : menu.cascades) {
        c.caption.visible = false;
        c.caption.caption.clear();
        c.arrowVisible = false;
    }
}

void takeDown(SubMenu &sub) {
    sub.visible = false;
    for (MenuLabel &l : sub.entries) {
        l.visible = false;
        l.caption.clear();
    }
    for (MenuLine &s : sub.separators) s.visible = false;
}

} // namespace ket::demo

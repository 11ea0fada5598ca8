#include "core/demo/DrawnMenus.h"
#include "core/desktop/MenuText.h"

#include <gtest/gtest.h>

using namespace ket::demo;

namespace {

// Labels as the window's design measures them: 180 twips high, 180 wide for
// each Chinese character and 90 for any other drawn one ("&" is not drawn).
QSizeF designMeasure(const QString &text) {
    double w = 0;
    for (QChar c : text) {
        if (c == u'&') continue;
        w += c.unicode() > 0xFF ? 180 : 90;
    }
    return {w, 180};
}

// A menu block: the given 1-based lines, every other line "0" (row absent).
QStringList block(std::initializer_list<std::pair<int, const char *>> lines) {
    QStringList b(15, QStringLiteral("0"));
    for (const auto &[n, text] : lines) b[n - 1] = QString::fromUtf8(text);
    return b;
}

const QStringList kNewAndCopy = block({
    {2, "新建(&W)"},
    {3, "文件夹(&F)|-|快捷方式(&S)"},
    {4, "复制(&C)|-|粘贴(&P)"},
});

MenuPlace at(std::int32_t x, std::int32_t y, MenuDigits expected, double windowWidth = 12000,
             double windowHeight = 9000, double scaleY = 1) {
    return {x, y, windowWidth, windowHeight, scaleY, expected, -7, -9};
}

MenuAim draw(ContextMenu &m, const QStringList &b, const MenuPlace &p) {
    return drawContextMenu(m, b, p, designMeasure, ket::desktop::menuEntries);
}

MenuAim drawSub(SubMenu &s, const ContextMenu &m, const QStringList &b, MenuDigits d) {
    return drawSubMenu(s, m, b, d, designMeasure, ket::desktop::menuEntries);
}

const MenuLabel &listItem(const ContextMenu &m, int row, int item) { return m.lists[*listSlot(row)][size_t(item)]; }
const CascadeRow &cascade(const ContextMenu &m, int row) { return m.cascades[*cascadeSlot(row)]; }

} // namespace

TEST(ContextMenu, RowsStackFromThePointer) {
    ContextMenu m;
    const MenuAim aim = draw(m, kNewAndCopy, at(3000, 2000, {2, 2}));
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.face, (Box{3000, 2000, 630 + 690, 90 + 270 + 270 + 135 + 270}));

    const CascadeRow &row1 = cascade(m, 1);
    EXPECT_TRUE(row1.caption.visible);
    EXPECT_EQ(row1.caption.caption, "新建(&W)");
    EXPECT_EQ(row1.caption.box, (Box{3300, 2090, 630, 180}));
    EXPECT_TRUE(row1.arrowVisible);
    EXPECT_EQ(row1.arrowTop, 2120);
    // Every arrow takes the face's right edge less 180, shown or not.
    for (const CascadeRow &c : m.cascades) EXPECT_EQ(c.arrowLeft, 3000 + 1320 - 180);
    EXPECT_FALSE(cascade(m, 3).caption.visible);

    EXPECT_EQ(listItem(m, 2, 0).box, (Box{3300, 2360, 630, 180}));
    EXPECT_TRUE(listItem(m, 2, 0).visible);
    EXPECT_FALSE(listItem(m, 2, 1).visible) << "a separator keeps its number";
    EXPECT_EQ(listItem(m, 2, 2).box, (Box{3300, 2765, 630, 180}));
    EXPECT_EQ(listItem(m, 2, 2).caption, "粘贴(&P)");
    EXPECT_TRUE(m.separators[0].visible);
    EXPECT_EQ(m.separators[0].line, (Segment{3060, 2630, 4260, 2630}));
    EXPECT_FALSE(m.separators[1].visible);
    EXPECT_EQ(m.separators[9].line.x2, m.separators[9].line.x1 + 1320 - 120);

    EXPECT_EQ(aim, (MenuAim{3615, 2855, {3000, 2720, 1320, 270}}));
    // A cascade row's own caption is the target of its row digit.
    ContextMenu again;
    EXPECT_EQ(draw(again, kNewAndCopy, at(3000, 2000, {1, 0})), (MenuAim{3615, 2180, {3000, 2045, 1320, 270}}));
}

TEST(ContextMenu, SizesOfEmptyAndMissingBlocks) {
    ContextMenu none;
    draw(none, block({}), at(1000, 1000, {2, 0}));
    EXPECT_EQ(none.face, (Box{1000, 1000, 690, 90}));
    for (const auto &list : none.lists)
        for (const MenuLabel &l : list) EXPECT_FALSE(l.visible);

    // A menu file that ends before the block: empty lines are not "0".
    ContextMenu blank;
    draw(blank, QStringList(), at(1000, 1000, {2, 0}));
    EXPECT_EQ(blank.face, (Box{1000, 1000, 690, 90 + 9 * 270}));
    for (int row : kCascadeRows) EXPECT_TRUE(cascade(blank, row).caption.visible) << row;
    for (int row : kListRows) EXPECT_TRUE(listItem(blank, row, 0).visible) << row;
}

TEST(ContextMenu, FitsIntoTheWindow) {
    struct Case {
        MenuPlace place;
        Box face;
    } cases[] = {
        {at(5000, 2000, {2, 0}), {5000, 2000, 1320, 1035}},
        // Its right edge within its own width of the window's: it opens left
        // of the pointer, ending at it.
        {at(11000, 2000, {2, 0}), {11000 - 1320, 2000, 1320, 1035}},
        // Its bottom within 300 of the window's: moved up to end 600 above it.
        {at(3000, 8000, {2, 0}), {3000, 9000 - 600 - 1035, 1320, 1035}},
        {at(3000, 6500, {2, 0}, 9600, 7200, 0.8), {3000, 7200 - 480 - 1035, 1320, 1035}},
        {at(3000, 7600, {2, 0}), {3000, 7600, 1320, 1035}}, // 8635 stays clear of 8700
        {at(11000, 8000, {2, 0}), {11000 - 1320, 9000 - 600 - 1035, 1320, 1035}},
    };
    for (const Case &c : cases) {
        ContextMenu m;
        draw(m, kNewAndCopy, c.place);
        EXPECT_EQ(m.face, c.face) << c.place.ptX << "," << c.place.ptY;
        const double dx = c.face.left - c.place.ptX;
        const double dy = c.face.top - c.place.ptY;
        EXPECT_EQ(listItem(m, 2, 2).box.left, c.place.ptX + 300 + dx);
        EXPECT_EQ(listItem(m, 2, 2).box.top, c.place.ptY + 765 + dy);
        EXPECT_EQ(cascade(m, 1).arrowTop, c.place.ptY + 120 + dy);
        EXPECT_EQ(m.separators[0].line.y1, c.place.ptY + 630 + dy);
        EXPECT_EQ(m.separators[0].line.x1, c.place.ptX + 60 + dx);
    }
    // The frame scales with the screen; the target is the moved label's centre.
    ContextMenu small;
    const MenuAim aim = draw(small, kNewAndCopy, at(3000, 6500, {2, 0}, 9600, 7200, 0.8));
    EXPECT_EQ(aim.tgtY, 7200 - 480 - 1035 + 360 + 90);
    EXPECT_DOUBLE_EQ(aim.frame.height, 216);
    EXPECT_DOUBLE_EQ(aim.frame.top, aim.tgtY - 108);
}

TEST(ContextMenu, HiddenLabelsKeepTheirPlaceAndMoveWithTheMenu) {
    ContextMenu m;
    draw(m, block({{4, "甲|乙|丙"}}), at(3000, 2000, {2, 0}));
    takeDown(m);
    EXPECT_EQ(listItem(m, 2, 2).box, (Box{3300, 2000 + 90 + 540, 180, 180}));
    EXPECT_EQ(listItem(m, 2, 2).caption, "");

    // A narrower menu near the right edge moves every label, shown or not.
    const MenuAim aim = draw(m, block({{4, "甲"}}), at(11500, 2000, {2, 2}));
    EXPECT_EQ(m.face.width, 870);
    EXPECT_FALSE(listItem(m, 2, 2).visible);
    EXPECT_EQ(listItem(m, 2, 2).box.left, 3300 - 870);
    // The step aims at that hidden label wherever it lies.
    EXPECT_EQ(aim.tgtX, 3300 - 870 + 90);
    EXPECT_EQ(aim.tgtY, 2720);

    // A row digit naming no row keeps the previous target.
    const MenuAim none = draw(m, block({{4, "甲"}}), at(3000, 2000, {0, 1}));
    EXPECT_EQ(none.tgtX, -7);
    EXPECT_EQ(none.tgtY, -9);
    EXPECT_DOUBLE_EQ(none.frame.top, -9 - 135);
}

TEST(SubMenu, BesideItsCascadeRow) {
    ContextMenu m;
    draw(m, kNewAndCopy, at(3000, 2000, {1, 2}));
    SubMenu s;
    const MenuAim aim = drawSub(s, m, kNewAndCopy, {1, 2});
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.face, (Box{3000 + 1320 - 60, 2090, 990 + 690, 135 + 270 + 135 + 270}));
    EXPECT_EQ(s.entries[0].box, (Box{4560, 2225, 810, 180}));
    EXPECT_FALSE(s.entries[1].visible);
    EXPECT_EQ(s.entries[2].box, (Box{4560, 2630, 990, 180}));
    EXPECT_EQ(s.separators[0].line, (Segment{4320, 2495, 4320 + 1680 - 120, 2495}));
    // The frame is 285 high on every screen, from 60 above the entry.
    EXPECT_EQ(aim, (MenuAim{4560 + 495, 2720, {4260, 2570, 1680, 285}}));

    // A main menu moved to fit takes its submenu with it.
    ContextMenu fitted;
    draw(fitted, kNewAndCopy, at(11000, 8000, {1, 0}));
    SubMenu moved;
    drawSub(moved, fitted, kNewAndCopy, {1, 0});
    EXPECT_EQ(moved.face.left, fitted.face.left + 1320 - 60);
    EXPECT_EQ(moved.face.top, cascade(fitted, 1).caption.box.top);
}

TEST(SubMenu, EntryListsOddShapes) {
    ContextMenu m;
    const QStringList b = block({{2, "级联1"}, {3, "a|-|-|-|-|-|-|-|b"}, {5, "级联3"}, {6, "0"}});
    draw(m, b, at(1000, 1000, {1, 8}));
    SubMenu s;
    drawSub(s, m, b, {1, 8});
    // Seven separators: six lines, and the seventh still takes its 135.
    for (const MenuLine &l : s.separators) EXPECT_TRUE(l.visible);
    EXPECT_EQ(s.entries[8].box.top, s.face.top + 135 + 270 + 7 * 135);
    EXPECT_EQ(s.face.height, 135 + 270 + 7 * 135 + 270);

    // "0" is an entry here, not an absent row.
    SubMenu zero;
    drawSub(zero, m, b, {3, 0});
    EXPECT_TRUE(zero.entries[0].visible);
    EXPECT_EQ(zero.entries[0].caption, "0");
    EXPECT_EQ(zero.face.top, cascade(m, 3).caption.box.top);

    // A row digit naming no cascade row: no list, one empty entry, the face
    // stays at its previous height on the window.
    SubMenu stray = zero;
    takeDown(stray);
    drawSub(stray, m, b, {0, 0});
    EXPECT_EQ(stray.face.top, zero.face.top);
    EXPECT_EQ(stray.face.height, 405);
    EXPECT_EQ(stray.face.width, 690);
    EXPECT_TRUE(stray.entries[0].visible);
    EXPECT_EQ(stray.entries[0].caption, "");
}

TEST(MenuReset, HidesAndEmptiesKeepingPlaces) {
    ContextMenu m;
    draw(m, kNewAndCopy, at(3000, 2000, {1, 2}));
    SubMenu s;
    drawSub(s, m, kNewAndCopy, {1, 2});
    const ContextMenu before = m;
    takeDown(m);
    takeDown(s);
    const ContextMenu once = m;
    takeDown(m);
    EXPECT_FALSE(m.visible);
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(m.face, before.face);
    for (size_t r = 0; r < m.cascades.size(); ++r) {
        EXPECT_FALSE(m.cascades[r].caption.visible);
        EXPECT_FALSE(m.cascades[r].arrowVisible);
        EXPECT_TRUE(m.cascades[r].caption.caption.isEmpty());
        EXPECT_EQ(m.cascades[r].caption.box, once.cascades[r].caption.box);
    }
    for (const auto &list : m.lists)
        for (const MenuLabel &l : list) EXPECT_TRUE(!l.visible && l.caption.isEmpty());
    for (const MenuLine &l : m.separators) EXPECT_FALSE(l.visible);
    for (const MenuLabel &l : s.entries) EXPECT_TRUE(!l.visible && l.caption.isEmpty());
    for (const MenuLine &l : s.separators) EXPECT_FALSE(l.visible);
    EXPECT_EQ(listItem(m, 2, 2).box, listItem(before, 2, 2).box);
}

TEST(MenuDigits, ThirdAndFourthCharacters) {
    EXPECT_EQ(menuDigits(u"3123"), (MenuDigits{2, 3}));
    EXPECT_EQ(menuDigits(u"81A5"), (MenuDigits{0, 5}));
    EXPECT_EQ(menuDigits(u"31"), (MenuDigits{0, 0}));
    EXPECT_EQ(menuDigits(u"6190"), (MenuDigits{9, 0}));
}

/*
 * Places the menu bar of an application window and its ten title spots. menuBarLayout takes the
 * bar's place from the step record or the panel table, then lays the titles out by the geometry of
 * the window type. The titles are first computed relative to the bar; for the demonstration window
 * the bar's place is added last.
 */
#include "core/layout/MenuBarLayout.h"

#include "core/layout/PanelLayout.h"
#include "core/layout/StepFields.h"

namespace ket::layout {

namespace {

// These two build the two kinds of move: to the left edge that spot 8 got, or to a fixed design
// left.
constexpr TitleMove toSpot8Left(int spot) { return {spot, true, 0}; }
constexpr TitleMove toLeft(int spot, double left) { return {spot, false, left}; }

// Each bar keeps the quirks of its picture: "A", "F" and "G" lay title 7 under
// title 8, "B" title 6, "E" title 5; "C" and "D" move a title to 8160, over
// the tenth.  "B" starts its first title at 0 rather than -15; "G" does not.
constexpr std::array<MenuBarGeometry, 7> kBars{{
    {u'A', 15, 870, 15, 885, 270, {toSpot8Left(7), {}}},
    {u'B', -15, 810, 0, 810, 285, {toLeft(1, 0), toSpot8Left(6)}},
    {u'C', 165, 870, 15, 885, 270, {toLeft(8, 8160), {}}},
    {u'D', 0, 810, 0, 810, 300, {toLeft(7, 8160), {}}},
    {u'E', 0, 810, 0, 810, 285, {toSpot8Left(5), {}}},
    {u'F', 0, 810, 0, 810, 285, {toSpot8Left(7), {}}},
    {u'G', -15, 810, 0, 810, 270, {toSpot8Left(7), {}}},
}};

const MenuBarGeometry *findBar(QChar type) {
    for (const MenuBarGeometry &g : kBars)
        if (g.type == type) return &g;
    return nullptr;
}

} // namespace

std::optional<QChar> menuBarType(QStringView stepRecord) {
    const QStringView type = recordField(stepRecord, 6, 6);
    if (type.isEmpty() || recordField(stepRecord, 6, 7) == u"EE" || !findBar(type[0])) return std::nullopt;
    return type[0];
}

std::span<const MenuBarGeometry> menuBarTable() { return kBars; }

Point menuBarPlace(QStringView stepRecord, Scale s) {
    // A step with its own place gives it in design twips too, so both ways out of this method
    // apply the screen factors.
    if (recordField(stepRecord, 167, 167) == u"W")
        return {fieldNumber(stepRecord, 168, 171) * s.x, fieldNumber(stepRecord, 173, 176) * s.y};
    return scaled(panelPlace(Panel::PicMenu), s);
}

SpotPlaces menuBarTitleSpots(QChar type, Scale s) {
    const MenuBarGeometry *g = findBar(type);
    if (!g) return {};
    SpotPlaces spots;
    // Titles are evenly spaced from the first: for "A" at factor 1, title 7 starts at 15 + 870 x 6
    // = 5235 and title 8 at 6105.
    for (int i = 1; i <= kMenuBarTitles; ++i)
        spots.push_back({i, {g->firstLeft * s.x + g->pitch * (i - 1) * s.x, g->top * s.y, g->width * s.x,
                             g->height * s.y}});
    // Moves come after the loop because they may need the finished left of title 8, which sits at
    // index 7. For "A", title 7 goes from 5235 to 6105. Moves run in table order, and one with
    // spot 0 is an empty slot.
    for (const TitleMove &m : g->moves)
        if (m.spot > 0) spots[m.spot - 1].rect.left = m.takesSpot8Left ? spots[7].rect.left : m.left * s.x;
    return spots;
}

MenuBarLayout menuBarLayout(SceneWindow w, QStringView stepRecord, Scale s) {
    MenuBarLayout out{menuBarPlace(stepRecord, s), {}};
    const QStringView type = recordField(stepRecord, 6, 6);
    if (!type.isEmpty()) out.spots = menuBarTitleSpots(type[0], s);
    // Both the spots and the bar's place are scaled by now, so they can simply be added.
    if (w == SceneWindow::FrmYanShi) shiftAll(out.spots, out.bar);
    return out;
}

} // namespace ket::layout

/*
 * Places the simulated desktop's panels and click spots from tables in design twips. Spots are
 * stored relative to their panel picture, and spotsOf picks and scales those of one panel.
 * toolLayout hands them to the main window as they are, but for the demonstration window it adds
 * each picture's scaled place and then overlays two large area spots. startMenuSpots redoes the
 * Start menu part alone for a picture place given by the caller.
 */
#include "core/layout/PanelLayout.h"

#include <algorithm>
#include <array>

namespace ket::layout {

namespace {

// Looked up by panel, so the order of the rows carries no meaning. A panel without a row here gets
// the zero point from panelPlace, which leaves its spots unshifted.
constexpr std::array<PanelPlace, 7> kPanelPlaces{{
    {Panel::PicMenu, {15, 405}},   // the menu bar's default; a step may move it
    {Panel::PicTool, {0, 735}},
    {Panel::PicHui, {105, 1800}},
    {Panel::PicCtrl, {0, 1680}},
    {Panel::PicTable, {0, 0}},
    {Panel::PicStart, {0, 1380}},
    {Panel::PicMyPc, {3150, 1680}},
}};

// Already relative to the window, so it is scaled but never shifted by a picture's place.
constexpr Rect kStartButtonRect{0, 8520, 1455, 495};

// The rectangle is in unscaled design twips, and its origin is the corner of the panel picture
// that panelOfSpot gives for the spot. In kDemoAreaSpots the origin is the window instead.
struct SpotRow {
    int spot;
    Rect rect;
};

// Left-hand Start menu column: 600 apart from 4815 up, but the two top
// entries (90, 91) sit 120 higher than that rule; toolbar 22 lies right of 23.
constexpr std::array<SpotRow, 57> kSpots{{
    {11, {30, 15, 1185, 570}},    {12, {1215, 15, 765, 570}},   {13, {1980, 15, 480, 570}},
    {14, {2580, 15, 945, 570}},   {15, {3525, 15, 1125, 570}},  {16, {4770, 15, 480, 570}},
    {17, {5250, 15, 480, 570}},   {18, {5730, 15, 480, 570}},   {19, {6330, 15, 480, 570}},
    {20, {6810, 15, 480, 570}},   {21, {7410, 15, 480, 570}},   {22, {8505, 15, 480, 570}},
    {23, {7890, 15, 585, 570}},   {24, {14370, 15, 480, 570}},  {25, {14370, 15, 480, 570}},
    {61, {210, 30, 780, 930}},    {62, {210, 1260, 780, 930}},  {63, {210, 2460, 780, 930}},
    {64, {300, 3675, 780, 930}},  {65, {210, 4890, 780, 930}},  {66, {210, -1050, 780, 930}},
    {67, {210, -1050, 780, 930}}, {68, {210, -1050, 780, 930}}, {69, {210, -1050, 780, 930}},
    {70, {210, -1050, 780, 930}},
    {71, {2925, 5535, 2640, 360}}, {72, {2925, 5115, 2640, 360}}, {73, {2925, 4695, 2640, 360}},
    {74, {2925, 4155, 2640, 360}}, {75, {2925, 3735, 2640, 360}}, {76, {2925, 3315, 2640, 360}},
    {77, {2925, 2775, 2640, 360}}, {78, {2925, 2335, 2640, 360}}, {79, {2925, 1935, 2640, 360}},
    {80, {2925, 1515, 2640, 360}}, {81, {2925, 1095, 2640, 360}}, {82, {2685, 6630, 1215, 450}},
    {83, {3900, 6630, 1755, 450}}, {84, {105, 6120, 2610, 360}},  {85, {105, 4815, 2640, 540}},
    {86, {105, 4215, 2640, 540}},  {87, {105, 3615, 2640, 540}},  {88, {105, 3015, 2640, 540}},
    {89, {105, 2415, 2640, 540}},  {90, {105, 1695, 2640, 540}},  {91, {105, 1095, 2640, 540}},
    {92, {315, 615, 1455, 555}},   {93, {2985, 615, 1725, 555}},  {94, {5655, 615, 1905, 555}},
    {95, {240, 2145, 1980, 390}},  {96, {2910, 2145, 1980, 390}}, {97, {5580, 2145, 1980, 390}},
    {98, {240, 2985, 1980, 390}},  {99, {240, 4320, 1980, 690}},  {100, {2925, 4290, 2055, 720}},
    {101, {5585, 4455, 2160, 390}}, {102, {255, 5775, 2055, 690}},
}};

// The demonstration window's two area spots: the whole desktop (id "69")
// and the My Computer window (id "Z3").
constexpr std::array<SpotRow, 2> kDemoAreaSpots{{
    {69, {0, 0, 12000, 8490}},
    {103, {3150, 1680, 8820, 6870}},
}};

// The panel pictures each window places, in the order the set-up moves them.
constexpr std::array<Panel, 5> kMainPanels{Panel::PicStart, Panel::PicTool, Panel::PicHui,
                                           Panel::PicTable, Panel::PicMyPc};
// PicTable is missing here, yet toolLayout still emits the spots of that panel for this window.
constexpr std::array<Panel, 4> kDemoPanels{Panel::PicStart, Panel::PicTool, Panel::PicHui,
                                           Panel::PicMyPc};

// Keeps the table's order, so the result rises by spot number as kSpots does. The places stay
// relative to the picture until a caller shifts them.
SpotPlaces spotsOf(Panel panel, Scale s) {
    SpotPlaces out;
    for (const SpotRow &row : kSpots)
        if (panelOfSpot(row.spot) == panel) out.push_back({row.spot, scaled(row.rect, s)});
    return out;
}

// The design field of each returned entry holds scaled window twips, unlike in kPanelPlaces.
// Scaling these entries again would apply the factor twice.
template <std::size_t N>
std::vector<PanelPlace> placesOf(const std::array<Panel, N> &panels, Scale s) {
    std::vector<PanelPlace> out;
    for (Panel p : panels) out.push_back({p, scaled(panelPlace(p), s)});
    return out;
}

} // namespace

std::span<const PanelPlace> panelPlaces() { return kPanelPlaces; }

Point panelPlace(Panel panel) {
    for (const PanelPlace &p : kPanelPlaces)
        if (p.panel == panel) return p.design;
    return {};
}

// Searches kSpots alone: 69 gives the icon's rectangle, not the whole-desktop area, and 103 gives
// nullopt although the demonstration window has such a spot.
std::optional<Rect> panelSpotDesign(int n) {
    for (const SpotRow &row : kSpots)
        if (row.spot == n) return row.rect;
    return std::nullopt;
}

Rect startButtonRect(Scale s) { return scaled(kStartButtonRect, s); }

// picStart must already be in window twips, because it is added after scaling. At scale 1 a
// picture at (0, 1380) moves spot 71 from top 5535 to 6915.
SpotPlaces startMenuSpots(Scale s, Point picStart) {
    SpotPlaces spots = spotsOf(Panel::PicStart, s);
    shiftAll(spots, picStart);
    return spots;
}

// The main window's branch returns before any shift, since its spots stay relative to their
// pictures.
PanelLayout toolLayout(SceneWindow w, Scale s) {
    PanelLayout out;
    if (w == SceneWindow::FrmMain) {
        out.panels = placesOf(kMainPanels, s);
        for (const SpotRow &row : kSpots) out.spots.push_back({row.spot, scaled(row.rect, s)});
        return out;
    }
    out.panels = placesOf(kDemoPanels, s);
    // Desktop icons lie on the window as they stand: the desktop is at (0, 0).
    for (Panel p : {Panel::PicTool, Panel::PicTable, Panel::PicStart, Panel::PicMyPc}) {
        SpotPlaces part = spotsOf(p, s);
        // Place and rectangle are both scaled before they are added. At scale 1 spot 92 at (315,
        // 615) lands at (3465, 2295) inside the picture at (3150, 1680).
        if (p != Panel::PicTable) shiftAll(part, scaled(panelPlace(p), s));
        out.spots.insert(out.spots.end(), part.begin(), part.end());
    }
    for (const SpotRow &row : kDemoAreaSpots) {
        const SpotPlace area{row.spot, scaled(row.rect, s)};
        // An area takes over the entry of its own number, so no spot appears twice and the order
        // holds. Spot 103 has no row in kSpots and is appended as the highest number.
        auto it = std::find_if(out.spots.begin(), out.spots.end(),
                               [&](const SpotPlace &p) { return p.spot == row.spot; });
        if (it != out.spots.end()) *it = area;
        else out.spots.push_back(area);
    }
    return out;
}

} // namespace ket::layout

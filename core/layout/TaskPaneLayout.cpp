/*
 * Places the task pane's links from one table holding three sets of tops and widths. paneNumber
 * reads the pane from a step record, placeIn picks the set for it, and taskPaneSpots scales the
 * rectangles and moves them to the caller's origin.
 */
#include "core/layout/TaskPaneLayout.h"

#include "core/layout/StepFields.h"

#include <array>

namespace ket::layout {

namespace {

constexpr double kOut = kTaskPaneOutTop;
constexpr double kLeft = 210;

struct TopWidth {
    double top;
    double width;
};

// One row per link: common layout (panes 2 and 4), pane 1, pane 3.  In pane 1
// link 30 sits above 27, and 34-37 follow 33 in steps of 300.
struct LinkRow {
    // Height belongs to the link and is the same in each pane; only top and width vary.
    int spot;
    double height;
    TopWidth common, pane1, pane3;
};

constexpr std::array<LinkRow, 15> kLinks{{
    {26, 300, {540, 1740}, {540, 1920}, {540, 1920}},
    {27, 300, {840, 1560}, {1260, 1560}, {840, 1740}},
    {28, 300, {1140, 1560}, {kOut, 1560}, {1140, 1740}},
    {29, 300, {1440, 2280}, {kOut, 2280}, {1860, 1560}},
    {30, 435, {1740, 2280}, {840, 2100}, {1440, 2100}},
    {31, 300, {2160, 1560}, {kOut, 1560}, {kOut, 1560}},
    {32, 300, {2460, 1560}, {kOut, 1560}, {2580, 1740}},
    {33, 300, {3615, 1740}, {2415, 1200}, {3735, 1740}},
    {34, 300, {3915, 1200}, {2715, 1200}, {4035, 1200}},
    {35, 300, {4215, 1200}, {3015, 1200}, {4335, 1200}},
    {36, 300, {4515, 1200}, {3315, 1200}, {4635, 1200}},
    {37, 300, {4815, 1200}, {3615, 1200}, {4935, 1200}},
    {38, 300, {kOut, 1560}, {kOut, 1560}, {2160, 2280}},
    {39, 300, {5535, 2640}, {4380, 2640}, {5535, 2640}},
    {40, 300, {kOut, 1560}, {kOut, 1560}, {kOut, 1560}},
}};

// Pane 0 also ends up with the common layout, so a caller must test for "no pane" itself.
TopWidth placeIn(const LinkRow &row, int pane) {
    if (pane == 1) return row.pane1;
    if (pane == 3) return row.pane3;
    return row.common;
}

Rect designOf(const LinkRow &row, int pane) {
    const TopWidth tw = placeIn(row, pane);
    return {kLeft, tw.top, tw.width, row.height};
}

} // namespace

int paneNumber(QStringView stepRecord) {
    const QStringView code = recordField(stepRecord, 7, 7);
    // isDigit also accepts digits of other scripts, so the range test limits the code to ASCII.
    if (code.isEmpty() || !code[0].isDigit() || code[0].unicode() > 127) return 0;
    // Integer halving pairs the digits: 4 and 5 give pane 2, while 0 and 1 give 0.
    return code[0].digitValue() / 2;
}

Rect taskPaneSpotDesign(int pane, int n) {
    for (const LinkRow &row : kLinks)
        if (row.spot == n) return designOf(row, pane);
    return {};
}

// The origin is added after scaling, so it must be in window twips. At scale 1 link 29 of pane 3,
// top 1860, lands at 3660 for an origin 1800 down.
SpotPlaces taskPaneSpots(int pane, Scale s, Point origin) {
    SpotPlaces out;
    for (const LinkRow &row : kLinks) out.push_back({row.spot, shifted(scaled(designOf(row, pane), s), origin)});
    return out;
}

} // namespace ket::layout

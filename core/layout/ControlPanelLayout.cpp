#include "core/layout/ControlPanelLayout.h"

#include "core/layout/PanelLayout.h"
#include "core/layout/StepFields.h"

#include <array>

namespace ket::layout {

namespace {

constexpr Rect kOff = kControlPanelHidden;

// Category view: a grid of two columns (41-50) and a list on the left
// (51-54), where 51 stands apart at the top.  Classic view: a list (41-44),
// three larger entries (45-47; 46 beside 45, 47 just below it), three spots
// that stay in the list only 15 wide (48-50), and a list on the left (51-56)
// whose last two entries lie lower.  Widths keep their half twips.
struct CtrlRow {
    int spot;
    Rect category;
    Rect classic;
};

constexpr std::array<CtrlRow, 20> kSpots{{
    {41, {3360, 810, 1950, 855}, {3345, 1410, 1995, 450}},
    {42, {6945, 810, 2535, 855}, {3345, 1860, 1605, 450}},
    {43, {3360, 1740, 3022.5, 855}, {3345, 2310, 2385, 450}},
    {44, {6945, 1740, 1755, 855}, {3345, 2760, 1800, 450}},
    {45, {3360, 2670, 2242.5, 855}, {3345, 4080, 2670, 690}},
    {46, {6945, 2670, 3510, 855}, {6105, 4080, 1695, 690}},
    {47, {3360, 3600, 2925, 855}, {3345, 4770, 1110, 690}},
    {48, {6945, 3600, 2145, 855}, {3345, 4560, 15, 450}},
    {49, {3360, 4530, 1950, 855}, {3345, 5010, 15, 450}},
    {50, {6945, 4530, 1755, 855}, {3345, 5460, 15, 450}},
    {51, {375, 765, 1650, 330}, {375, 660, 750, 330}},
    {52, {375, 1935, 1650, 330}, {375, 960, 1110, 330}},
    {53, {375, 2235, 1290, 330}, {375, 1260, 1110, 330}},
    {54, {375, 2535, 1830, 330}, {375, 1560, 1470, 330}},
    {55, kOff, {375, 2715, 750, 330}},
    {56, kOff, {375, 3015, 750, 330}},
    {57, kOff, kOff},
    {58, kOff, kOff},
    {59, kOff, kOff},
    {60, kOff, kOff},
}};

Rect designOf(const CtrlRow &row, int view) {
    if (view == 0) return row.category;
    if (view == 1) return row.classic;
    return kOff;
}

} // namespace

int controlPanelView(QStringView stepRecord) {
    const QStringView c = recordField(stepRecord, 5, 5);
    if (c.isEmpty() || c[0] < u'0' || c[0] > u'9') return 0;
    return c[0].digitValue();
}

QString controlPanelPicture(QStringView stepRecord) {
    return QStringLiteral("NN000") + recordField(stepRecord, 5, 5).toString();
}

Rect controlPanelSpotDesign(int view, int n) {
    for (const CtrlRow &row : kSpots)
        if (row.spot == n) return designOf(row, view);
    return kOff;
}

SpotPlaces controlPanelSpots(SceneWindow w, int view, Scale s) {
    SpotPlaces out;
    for (const CtrlRow &row : kSpots) out.push_back({row.spot, scaled(designOf(row, view), s)});
    if (w == SceneWindow::FrmYanShi) shiftAll(out, {0, panelPlace(Panel::PicCtrl).y * s.y});
    return out;
}

} // namespace ket::layout

/*
 * Turns template text and the host slot's place into window rectangles, scaling the template's
 * values and adding the host offset unscaled. layOutTabDialog settles lefts and widths first, then
 * leaves the tops of a two-row dialog to doubleXXK, which can run again on the same rectangles
 * when the front row changes. The back button's target is worked out from step numbers alone.
 */
#include "core/scene/TabLayout.h"

#include "common/Numbers.h"
#include "core/scene/TabTemplates.h"
#include "core/scene/TextJoin.h"

#include <algorithm>

namespace ket::scene {

namespace {

constexpr int kRowSize = 6;            // tabs 1-6 form the first row
constexpr int kTwoRowsAbove = 9;       // more tabs than this take two rows
constexpr double kBackRowDrop = 300;   // the front row lies this much lower
constexpr double kFallbackWidth = 990; // a header whose next one lies left of it
constexpr double kRowEndWidth = 1050;  // headers 6 and 12 of a two-row dialog
constexpr double kBackButtonWidth = 1095;
constexpr double kBackButtonHeight = 285;

} // namespace

Rect parkedHeader(Scale s) { return {-s.x, -s.y, 1, 1}; }

TabDialogLayout layOutTabDialog(QStringView templ, double hostX, double hostY, int shownTab, Scale s) {
    TabDialogLayout d;
    d.tabCount = tabCount(templ);
    const int n = std::clamp(d.tabCount, 0, kTabHeaders);
    d.headers.assign(static_cast<size_t>(n) + 1, Rect{});
    for (int i = 1; i <= n; ++i) {
        // Asking for tab n + 1 reads the right edge, so the last header needs no case of its own:
        // lefts 150 and 900 with edge 2100 give widths 750 and 1200.
        double w = tabX(templ, i + 1) - tabX(templ, i);
        if (w < 0) w = kFallbackWidth;
        d.headers[i] = {tabX(templ, i) * s.x + hostX, headerY(templ) * s.y + hostY, w * s.x, headerHeight(templ) * s.y};
    }
    if (hasTwoHeaderRows(n)) {
        for (int i : {kRowSize, 2 * kRowSize})
            if (i <= n) d.headers[i].width = kRowEndWidth * s.x;
        d.frontRow = frontRowFor(shownTab);
        doubleXXK(d.headers, n, *d.frontRow, templ, hostY, s);
    }
    d.button = {buttonX(templ) * s.x + hostX, buttonY(templ) * s.y + hostY, buttonWidth(templ) * s.x,
                buttonHeight(templ) * s.y};
    return d;
}

int frontRowFor(int tab) { return tab > kRowSize ? 2 : 1; }

bool hasTwoHeaderRows(int tabCount) { return tabCount > kTwoRowsAbove; }

void doubleXXK(std::vector<Rect> &headers, int tabCount, int frontRow, QStringView templ, double hostY, Scale s) {
    const int n = std::min<int>(tabCount, static_cast<int>(headers.size()) - 1);
    // Every top returns to the upper row first, so a row that was in front before does not stay
    // lowered. With HeaderY 540 the front row ends at 840, before scaling.
    for (int i = 1; i <= n; ++i) headers[i].top = headerY(templ) * s.y + hostY;
    const int from = frontRow == 2 ? kRowSize + 1 : 1;
    const int to = frontRow == 2 ? n : std::min(kRowSize, n);
    for (int i = from; i <= to; ++i) headers[i].top = (headerY(templ) + kBackRowDrop) * s.y + hostY;
}

QString chooseTabHint(int tabIdx) { return joined({u"请选择第", QString::number(tabIdx), u"个选项卡"}); }

Rect backButtonRect(double dropX, double dropY, Scale s) {
    return {dropX * s.x, dropY * s.y, kBackButtonWidth * s.x, kBackButtonHeight * s.y};
}

// "Q0003" at step 5 leads to step 2; at step 2 the lower bound gives 1. A code without "Q" goes
// back one step.
int stepAfterButton(QStringView backCode, int stepNo) {
    int back = 1;
    if (backCode.startsWith(u"Q")) {
        back = static_cast<int>(val(backCode.right(1)));
        if (back == 0) back = 1;
    }
    return std::max(1, stepNo - back);
}

} // namespace ket::scene

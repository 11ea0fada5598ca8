/*
 * Checks which task pane a record asks for and where that pane puts its links. paneNumber turns
 * one character of the record into a pane number, and taskPaneSpots turns that number, the scale
 * and an optional offset into rectangles. A link the pane does not show keeps its entry but is
 * moved down to 9600, beyond the window's 9000.
 */
#include "LayoutTestSupport.h"
#include "core/layout/PanelLayout.h"
#include "core/layout/TaskPaneLayout.h"

using namespace ket::layout;
using namespace ket::layout::test;

// The digit is halved and the remainder dropped, so 4 and 5 both give pane 2. A character that is
// no digit, or a record ending before position 7, falls back to pane 0.
TEST(TaskPane, PaneNumberFromPaneCode) {
    struct Case { const char *code; int pane; } cases[] = {
        {"0", 0}, {"1", 0}, {"2", 1}, {"3", 1}, {"4", 2}, {"5", 2}, {"6", 3}, {"7", 3}, {"8", 4}, {"9", 4},
        {"x", 0}, {" ", 0},
    };
    for (const Case &c : cases) EXPECT_EQ(paneNumber(record({{7, c.code}})), c.pane) << c.code;
    EXPECT_EQ(paneNumber(QStringLiteral("123456")), 0);   // record too short
}

TEST(TaskPane, LinksOfEachPane) {
    constexpr double out = 9600;
    // spot, top and width in panes 2/4, pane 1, pane 3; Left 210; 30 is 435 high
    struct Case { int spot; double t24, w24, t1, w1, t3, w3; } cases[] = {
        {26, 540, 1740, 540, 1920, 540, 1920},  {27, 840, 1560, 1260, 1560, 840, 1740},
        {28, 1140, 1560, out, 1560, 1140, 1740}, {29, 1440, 2280, out, 2280, 1860, 1560},
        {30, 1740, 2280, 840, 2100, 1440, 2100}, {31, 2160, 1560, out, 1560, out, 1560},
        {32, 2460, 1560, out, 1560, 2580, 1740}, {33, 3615, 1740, 2415, 1200, 3735, 1740},
        {34, 3915, 1200, 2715, 1200, 4035, 1200}, {37, 4815, 1200, 3615, 1200, 4935, 1200},
        {38, out, 1560, out, 1560, 2160, 2280},  {39, 5535, 2640, 4380, 2640, 5535, 2640},
        {40, out, 1560, out, 1560, out, 1560},
    };
    for (Scale s : kTwoScales) {
        for (const Case &c : cases) {
            const double h = c.spot == 30 ? 435 : 300;
            const QString what = QStringLiteral("spot %1").arg(c.spot);
            // Panes 2 and 4 share one arrangement and so one set of columns.
            for (int pane : {2, 4}) expectRect(spotRect(taskPaneSpots(pane, s), c.spot), {210, c.t24, c.w24, h}, s, what);
            expectRect(spotRect(taskPaneSpots(1, s), c.spot), {210, c.t1, c.w1, h}, s, what);
            expectRect(spotRect(taskPaneSpots(3, s), c.spot), {210, c.t3, c.w3, h}, s, what);
        }
    }
}

// The offset is PicHui's place (105, 1800): link 26 goes from (210, 540) to (315, 2340), and a
// hidden link from 9600 to 11400.
TEST(TaskPane, DemonstrationAddsThePanesPlaceEveryTime) {
    for (Scale s : kTwoScales) {
        const Point picHui = scaled(panelPlace(Panel::PicHui), s);
        const SpotPlaces first = taskPaneSpots(2, s, picHui);
        expectRect(spotRect(first, 26), {315, 2340, 1740, 300}, s);
        expectRect(spotRect(first, 40), {315, 11400, 1560, 300}, s);   // out of reach moves too
        EXPECT_EQ(taskPaneSpots(2, s, picHui), first);                 // nothing accumulates
    }
}

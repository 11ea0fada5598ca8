/*
 * Checks how a tab dialog is described and placed. A template is a fixed-length text found by its
 * letter; templateText writes one from a row of values, and tabPicture, tabX and the other
 * accessors read it back. layOutTabDialog turns that text, the host's corner, the current tab and
 * a scale into header and button rectangles, and doubleXXK moves the header rows of a finished
 * layout. Tabs and headers are counted from 1 throughout.
 */
#include "TestSupport.h"

#include "core/scene/StepRecordBuilder.h"
#include "core/scene/TabLayout.h"
#include "core/scene/TabTemplates.h"

#include <gtest/gtest.h>

using namespace ket::scene;

namespace {
// A two-row dialog of 13 tabs: no bank template has one, but the layout
// serves them.  Tabs 120 twips apart from 100, right edge 1800.
QString thirteenTabs() {
    // The last header starts at 100 + 12 * 120 = 1540, so up to the right edge it is 260 wide and
    // not 120.
    static const TabPage pages[] = {
        {u"P00001", 100}, {u"P00002", 220}, {u"P00003", 340}, {u"P00004", 460}, {u"P00005", 580},
        {u"P00006", 700}, {u"P00007", 820}, {u"P00008", 940}, {u"P00009", 1060}, {u"P00010", 1180},
        {u"P00011", 1300}, {u"P00012", 1420}, {u"P00013", 1540},
    };
    return templateText({u'Z', 500, 300, pages, 1800, 10, 20, 30, 40});
}
} // namespace

TEST(TabTemplates, TextFormat) {
    // The start reads as letter A, 2 tabs, header Y 0555 and height 270, then a picture and an X
    // for each tab. The last 16 characters are the button's X, Y, width and height: 3615, 6315,
    // 1080 and 0285.
    EXPECT_EQ(tabTemplate(u"A"),
              "A20555270610197015061025109000000002100000000000000000000000000000000000000000000000000000000000000000"
              "00000000000000000000000000000000000003615631510800285");
    ASSERT_EQ(tabTemplateRows().size(), 14u);
    for (const TabTemplateRow &r : tabTemplateRows()) {
        const QString t = tabTemplate(QString(r.letter));
        ASSERT_EQ(t.size(), kTemplateLength) << r.letter.toLatin1();
        EXPECT_EQ(tabCount(t), static_cast<int>(r.pages.size()));
        EXPECT_EQ(headerY(t), r.headerY);
        EXPECT_EQ(headerHeight(t), r.headerHeight);
        for (int i = 1; i <= tabCount(t); ++i) {
            EXPECT_EQ(tabPicture(t, i), r.pages[i - 1].picture.toString());
            EXPECT_EQ(tabX(t, i), r.pages[i - 1].x);
        }
        // One past the last tab holds the right edge, which lets the last header get its width
        // like the others.
        EXPECT_EQ(tabX(t, tabCount(t) + 1), r.rightEdge);
        EXPECT_EQ(buttonX(t), r.buttonX);
        EXPECT_EQ(buttonY(t), r.buttonY);
        EXPECT_EQ(buttonWidth(t), r.buttonWidth);
        EXPECT_EQ(buttonHeight(t), r.buttonHeight);
    }
    EXPECT_EQ(tabPicture(tabTemplate(u"C"), 1), "610294");
    EXPECT_EQ(tabPicture(tabTemplate(u"C"), 2), "610330");
    // Index 0 gives an empty name and not the first tab.
    EXPECT_EQ(tabPicture(tabTemplate(u"C"), 0), "");
    EXPECT_EQ(tabTemplate(u"O"), "");
    EXPECT_EQ(tabTemplate(u"a"), "");
    EXPECT_EQ(tabCount(thirteenTabs()), 13);
}

TEST(TabTemplates, TabNumbers) {
    // A tab is one character: "1" to "9", then "A" to "D" for 10 to 13. Anything else, the empty
    // text included, is 0.
    struct Case { const char *ch; int n; } cases[] = {
        {"1", 1}, {"9", 9}, {"A", 10}, {"D", 13}, {"E", 0}, {"0", 0}, {"a", 0}, {" ", 0}, {"", 0},
    };
    for (const Case &c : cases) EXPECT_EQ(tabNumber(QString::fromLatin1(c.ch)), c.n) << c.ch;
}

TEST(TabLayout, TemplateAOnAHostSlot) {
    const Scale s{1.2, 1.1};
    const double L = 1500, T = 900;
    // Only the template's values are scaled, not the host's corner. Header 1 starts at 1500 + 150
    // * 1.2 = 1680 and is (900 - 150) * 1.2 = 900 wide.
    const TabDialogLayout d = layOutTabDialog(tabTemplate(u"A"), L, T, 1, s);
    ASSERT_EQ(d.tabCount, 2);
    EXPECT_EQ(d.headers[1], (Rect{L + 150 * s.x, T + 555 * s.y, 750 * s.x, 270 * s.y}));
    // The last header runs to the right edge: 2100 - 900 = 1200 before scaling.
    EXPECT_EQ(d.headers[2], (Rect{L + 900 * s.x, T + 555 * s.y, 1200 * s.x, 270 * s.y}));
    EXPECT_EQ(d.button, (Rect{L + 3615 * s.x, T + 6315 * s.y, 1080 * s.x, 285 * s.y}));
    EXPECT_FALSE(d.frontRow.has_value());
}

TEST(TabLayout, WidthsFromTheNextHeader) {
    // Header 2 lies left of header 1: 990; equal lefts: no width.
    static const TabPage pages[] = {{u"P00001", 500}, {u"P00002", 300}, {u"P00003", 300}};
    // The right edge, 300, equals the left of header 3, so the last header has no width either.
    const QString t = templateText({u'Y', 100, 200, pages, 300, 0, 0, 0, 0});
    const TabDialogLayout d = layOutTabDialog(t, 0, 0, 1, {});
    EXPECT_EQ(d.headers[1].width, 990);
    EXPECT_EQ(d.headers[2].width, 0);
    EXPECT_EQ(d.headers[3].width, 0);

    // Without a template (unknown letter before any tab step) nothing is placed
    // and the button sits at the host's corner without a size.
    const TabDialogLayout none = layOutTabDialog(u"", 40, 50, 1, {});
    EXPECT_EQ(none.tabCount, 0);
    // Entry 0 is there even without tabs, so that headers[i] is tab i.
    EXPECT_EQ(none.headers.size(), 1u);
    EXPECT_EQ(none.button, (Rect{40, 50, 0, 0}));
}

TEST(TabLayout, ThirteenTabsTakeTwoRows) {
    const Scale s{1, 1};
    const QString t = thirteenTabs();
    // Tab 8 is in the second row, which therefore is the front row. The front row lies lower, one
    // header height below the other: 500 + 300 = 800.
    TabDialogLayout d = layOutTabDialog(t, 0, 0, 8, s);
    ASSERT_EQ(d.frontRow, 2);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.headers[i].top, 500) << i;
    for (int i = 7; i <= 13; ++i) EXPECT_EQ(d.headers[i].top, 800) << i;
    // The sixth header of each row gets 1050, although the next header starts only 120 further on.
    EXPECT_EQ(d.headers[6].width, 1050);
    EXPECT_EQ(d.headers[12].width, 1050);
    EXPECT_EQ(d.headers[5].width, 120);
    EXPECT_EQ(d.headers[13].width, 260);

    // A click on header 3 swaps the rows.
    doubleXXK(d.headers, d.tabCount, frontRowFor(3), t, 0, s);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(d.headers[i].top, 800) << i;
    for (int i = 7; i <= 13; ++i) EXPECT_EQ(d.headers[i].top, 500) << i;
}

TEST(TabLayout, HintAndButtons) {
    EXPECT_EQ(chooseTabHint(3), "请选择第3个选项卡");
    EXPECT_EQ(chooseTabHint(tabNumber(u"A")), "请选择第10个选项卡");
    EXPECT_EQ(parkedHeader({2, 3}), (Rect{-2, -3, 1, 1}));
    // Both position and size are scaled: 600 * 2 and 700 * 3, with a size of 1095 by 285 before
    // scaling.
    EXPECT_EQ(backButtonRect(600, 700, {2, 3}), (Rect{1200, 2100, 2190, 855}));

    // The code's number is how many steps to go back: 5 - 2 = 3. 0 counts as one step, as does a
    // code without a readable number, and the result never falls below step 1.
    struct Case { QString backCode; int from; int to; } cases[] = {
        {backCodeText(2), 5, 3}, {backCodeText(0), 5, 4}, {backCodeText(9), 5, 1}, {backCodeText(1), 1, 1},
        {"NONO", 4, 3}, {"NONO", 1, 1}, {"Q", 4, 3}, {"Q00x", 4, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stepAfterButton(c.backCode, c.from), c.to) << c.backCode.toStdString() << " " << c.from;
}

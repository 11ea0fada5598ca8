/*
 * A click on a numbered hot spot is turned into a description of what to show: a highlight
 * picture, a popup picture, the rule for placing it and the rule for fitting it. The first tests
 * check that description, which depends on the spot number, its two-character id and the step
 * record. The next ones check the geometry separately, with plain rectangles: fitting a menu and
 * placing the second and third levels beside their parent. The last test reads a step record and
 * picks the action number, menu set, menu and row digits.
 */
#include "core/demo/DemoSteps.h"
#include "core/demo/SpotClick.h"
#include "DemoTestSupport.h"

#include <gtest/gtest.h>

using namespace ket::demo;
using ket::demo::test::record;

namespace {

// The window type "A" at position 6 is what makes spot 3 open A30077 in the table below.
const ket::scene::StepRecord kWindowA = record({{4, "1"}, {6, "A"}, {8, "7000"}});

} // namespace

TEST(SpotClick, CaseTableBySpot) {
    // Picture names are mostly the id plus a four-digit ending: 0088 or 0099 for the highlight,
    // 0077 for the popup. Some spots borrow another's popup: 63 opens 620077, 93 opens S20077, and
    // both 97 and 100 open 950077. From 100 on the id is Z and the last digit, so 103 is Z3. An
    // empty name means no picture, and showPopup and layOutRows differ only for 11, 24 and 25.
    struct Case {
        int n;
        const char *zhu;
        Highlight highlight;
        const char *highlightPicture;
        const char *popup;
        PopupPlace place;
        PopupFit fit;
        bool show;
        bool rows;
    } cases[] = {
        {3, "A3", Highlight::ImgMenu, "A30088", "A30077", PopupPlace::BelowSpot, PopupFit::Title, true, true},
        {10, "10", Highlight::ImgMenu, "100088", "100077", PopupPlace::BelowSpot, PopupFit::Title, true, true},
        {23, "23", Highlight::ImgTool, "230099", "230077", PopupPlace::BelowSpot, PopupFit::None, true, true},
        // The other toolbar buttons: no picture shown, but the hidden menu
        // goes below the button, where the rows of its menu are laid out.
        {11, "11", Highlight::ImgTool, "110099", "", PopupPlace::BelowSpot, PopupFit::None, false, true},
        {24, "24", Highlight::ImgTool, "240099", "", PopupPlace::BelowSpot, PopupFit::None, false, true},
        {25, "25", Highlight::ImgTool, "250099", "", PopupPlace::BelowSpot, PopupFit::None, false, true},
        {26, "26", Highlight::None, "", "", PopupPlace::None, PopupFit::None, false, false},
        {30, "30", Highlight::None, "", "", PopupPlace::None, PopupFit::None, false, false},
        {50, "50", Highlight::None, "", "", PopupPlace::None, PopupFit::None, false, false},
        {61, "61", Highlight::None, "", "610077", PopupPlace::SpotCentre, PopupFit::None, true, true},
        {63, "63", Highlight::None, "", "620077", PopupPlace::SpotCentre, PopupFit::None, true, true},
        {69, "69", Highlight::None, "", "690077", PopupPlace::SpotCentre, PopupFit::None, true, true},
        {70, "70", Highlight::None, "", "700077", PopupPlace::Fixed, PopupFit::None, true, true},
        {84, "84", Highlight::ImgStart, "840088", "840077", PopupPlace::Fixed, PopupFit::None, true, true},
        {80, "80", Highlight::ImgStart, "800088", "800077", PopupPlace::Fixed, PopupFit::None, true, true},
        {75, "75", Highlight::ImgStart, "750088", "", PopupPlace::None, PopupFit::None, false, false},
        {93, "93", Highlight::ImgMyPc, "930099", "S20077", PopupPlace::SpotCentre, PopupFit::Window, true, true},
        {97, "97", Highlight::ImgMyPc, "970099", "950077", PopupPlace::SpotCentre, PopupFit::Window, true, true},
        {100, "Z0", Highlight::ImgMyPc, "Z00099", "950077", PopupPlace::SpotCentre, PopupFit::Window, true, true},
        {101, "Z1", Highlight::ImgMyPc, "Z10099", "", PopupPlace::None, PopupFit::Window, false, false},
        {103, "Z3", Highlight::None, "", "Z30077", PopupPlace::SpotCentre, PopupFit::Window, true, true},
        {104, "Z4", Highlight::None, "", "", PopupPlace::None, PopupFit::None, false, false},
    };
    // The record is the same for every case, so differences come only from the spot number and its
    // id.
    for (const Case &c : cases) {
        const SpotClick s = spotClick(c.n, QString::fromLatin1(c.zhu), kWindowA);
        EXPECT_EQ(int(s.highlight), int(c.highlight)) << c.n;
        EXPECT_EQ(s.highlightPicture, QString::fromLatin1(c.highlightPicture)) << c.n;
        EXPECT_EQ(s.popupPicture, QString::fromLatin1(c.popup)) << c.n;
        EXPECT_EQ(int(s.place), int(c.place)) << c.n;
        EXPECT_EQ(int(s.fit), int(c.fit)) << c.n;
        EXPECT_EQ(s.showPopup, c.show) << c.n;
        EXPECT_EQ(s.layOutRows, c.rows) << c.n;
    }
    // The table records only that 70, 80 and 84 use a fixed place, so their coordinates are
    // checked here. The parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(spotClick(70, u"70", kWindowA).fixedPlace, (Point{360, 6600}));
    EXPECT_EQ(spotClick(84, u"84", kWindowA).fixedPlace, (Point{2160, 2565}));
    EXPECT_EQ(spotClick(80, u"80", kWindowA).fixedPlace, (Point{5535, 2890}));
}

TEST(SpotClick, ExtraPictureTitles) {
    // A step on the extra picture opens the object's own menu, without the
    // title's hover picture.
    const SpotClick s4 = spotClick(4, u"S4", record({{4, "S4"}, {6, "B"}, {167, "123456"}}));
    // The name comes from S4 at position 4, not from the window type B at 6, which would give
    // B40077. The picture name at 167 is ignored here, while S2 below takes it as its bank
    // highlight.
    EXPECT_EQ(s4.popupPicture, "S40077");
    EXPECT_EQ(s4.highlightPicture, "");
    EXPECT_EQ(s4.bankHighlight, "");
    EXPECT_EQ(int(s4.place), int(PopupPlace::BelowSpot));
    // S1 to S3 show the bank's picture over the title; the menu at its centre.
    const SpotClick s2 = spotClick(2, u"S2", record({{4, "S2"}, {6, "B"}, {167, "123456"}}));
    EXPECT_EQ(s2.popupPicture, "S20077");
    EXPECT_EQ(s2.bankHighlight, "123456");
    EXPECT_EQ(int(s2.place), int(PopupPlace::SpotCentre));
    // The window type names the title, not the path's id.
    EXPECT_EQ(spotClick(3, u"A3", record({{6, "C"}})).popupPicture, "C30077");
}

TEST(SpotClick, FitsKeepMenusOnTheWindow) {
    const Rect spot{11000, 300, 600, 300};
    // A right edge at 12300 moves the menu left by its own width, 11000 - 1300 = 9700, while the
    // next case ends at 12200 and stays.
    EXPECT_EQ(titleFit({11000, 600, 1300, 2000}, spot, {1, 1}), (Rect{9700, 600, 1300, 2000})); // 12300 reached
    EXPECT_EQ(titleFit({10900, 600, 1300, 2000}, spot, {1, 1}), (Rect{10900, 600, 1300, 2000}));
    // A bottom edge at 8820 puts the menu above the spot, ending at the spot's top of 300, so its
    // own top becomes -1520.
    EXPECT_EQ(titleFit({100, 7000, 1300, 1820}, spot, {1, 1}), (Rect{100, 300 - 1820, 1300, 1820})); // 8820
    // At a scale of 0.8 the menu still moves by its full width of 1300, as that is already in
    // window units.
    EXPECT_EQ(titleFit({11000, 600, 1300, 2000}, spot, {0.8, 0.8}), (Rect{9700, 600, 1300, 2000}));

    // Touching the window's edges exactly (10000 + 2000 and 6000 + 3000) is allowed. One unit more
    // on each axis moves the menu back by its whole width and height, rather than just enough to
    // fit.
    EXPECT_EQ(windowFit({10000, 6000, 2000, 3000}, 12000, 9000), (Rect{10000, 6000, 2000, 3000}));
    EXPECT_EQ(windowFit({10001, 6001, 2000, 3000}, 12000, 9000), (Rect{8001, 3001, 2000, 3000}));
}

TEST(SpotClick, CascadeAndThirdLevelPlaces) {
    const Rect row{1000, 3000, 2000, 300};
    const Scale unit{1, 1};
    // The lookup result is dereferenced directly, so each key must be one that findCascade knows.
    // The default parent spans 1000 to 3000 across, and the row spans 3000 to 3300 down.
    const auto place = [&](const char *key, double w, double h, const Rect &from = {1000, 2000, 2000, 4000}) {
        return cascadePlace(*ket::layout::findCascade(QString::fromLatin1(key)), from, row, w, h, unit);
    };
    // The submenu overlaps the parent's right edge by an amount that depends on the key: 75 for
    // A104, 15 for 9206.
    EXPECT_EQ(place("A104", 1500, 1000), (Point{3000 - 75, 3000}));
    EXPECT_EQ(place("9206", 1500, 1000), (Point{3000 - 15, 3000}));
    // 8401 and 8408 end level with the row's bottom, 3300, while 8410 starts at the parent's top,
    // 2000.
    EXPECT_EQ(place("8401", 1500, 1000), (Point{2985, 3300 - 1000}));
    EXPECT_EQ(place("8408", 1500, 1000), (Point{2985, 3300 - 1000}));
    EXPECT_EQ(place("8410", 1500, 1000), (Point{2985, 2000}));
    EXPECT_EQ(place("A104", 1500, 6000), (Point{2925, 8820 - 6000}));       // pushed up
    // On the right it would end at 11425 + 1500 = 12925, so it opens on the other side with a 15
    // overlap. The row's left stays at 1000 here, which shows that the horizontal place comes from
    // the parent.
    EXPECT_EQ(place("A104", 1500, 1000, {9500, 2000, 2000, 4000}), (Point{9500 - 1500 + 15, 3000})); // to the left
    EXPECT_EQ(place("A104", 1500, 1000, {8000, 2000, 2000, 4000}), (Point{9925, 3000})); // 11425 fits
    // The overlap of 15 scales to 12, and the top is that of the row.
    EXPECT_EQ(thirdLevelPlace({3000, 1000, 2000, 3000}, {3000, 1500, 2000, 300}, {0.8, 0.8}), (Point{5000 - 12, 1500}));
}

TEST(DemoMenuChoice, CodeSetAndMenu) {
    // A slot of R and four characters replaces the action number, and its second digit gives the
    // menu: R5613 yields menu 6. Row and item still come from the step's own code, so 3120 gives 2
    // and 0, not the slot's 1 and 3. Slots RA123 and R8123 both become 6123, whereas 8123 as the
    // code itself is kept.
    struct Case { const char *code; const char *slot; int actionNo, set, menuNo, row, item; } cases[] = {
        {"3123", "     ", 3123, 1, 1, 2, 3},
        {"6123", "     ", 6123, 4, 1, 2, 3},
        {"8123", "     ", 8123, 4, 1, 2, 3},
        {"3120", "R5613", 5613, 1, 6, 2, 0},  // "3" keeps set 1; the menu from the slot
        {"4120", "R3913", 3913, 2, 9, 2, 0},
        {"5123", "RA123", 6123, 4, 1, 2, 3},
        {"5123", "R8123", 6123, 4, 1, 2, 3},  // the same menu as "RA"
        {"8153", "R2013", 2013, 0, 0, 5, 3},  // no set: the file's first block
    };
    for (const Case &c : cases) {
        const DemoMenuChoice m = demoMenuChoice(record({{8, c.code}, {86, c.slot}}));
        EXPECT_EQ(m.actionNo, c.actionNo) << c.code << c.slot;
        EXPECT_EQ(m.set, c.set) << c.code << c.slot;
        EXPECT_EQ(m.menuNo, c.menuNo) << c.code << c.slot;
        EXPECT_EQ(m.expected, (MenuDigits{c.row, c.item})) << c.code << c.slot;
    }
}

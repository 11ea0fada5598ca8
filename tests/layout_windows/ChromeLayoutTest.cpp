// Menu bar, task pane and Control Panel spots on both windows, laid out for
// the current step record.
#include "LayoutFixture.h"

#include "core/layout/MenuBarLayout.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"

#include <QWidget>

namespace {

using ket::layout::Rect;
namespace Field = ket::scene::Field;

// Scaled places are floating values, hence the tolerance. The spot number goes into the message
// because the callers loop over many spots.
void expectNear(const Rect &actual, const Rect &expected, int spot) {
    EXPECT_NEAR(actual.left, expected.left, 1e-9) << "spot " << spot;
    EXPECT_NEAR(actual.top, expected.top, 1e-9) << "spot " << spot;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << "spot " << spot;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << "spot " << spot;
}

// The first character of the chrome code picks the menu bar type and the second the task pane; an
// object code of "N" and a digit picks the Control Panel view. The builder is returned unfinished
// so that a test can set further fields.
ket::scene::StepRecordBuilder chrome(QStringView objectCode, QStringView chromeCode) {
    return record().set(Field::ObjectCode, objectCode).set(Field::ChromeCode, chromeCode);
}

// The parameter is the screen's dots per inch. Both windows are loaded before a test starts, so a
// test just replaces the step record and calls the layout method it is about.
class ChromeLayout : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { f.openWindows(); }
    LayoutFixture f{GetParam()};
    // Must stay below f, since members are initialised in order of declaration and this one reads
    // the fixture.
    double s = f.scale();
};

TEST_P(ChromeLayout, MenuBarTitlesOfEveryWindowTypeOnTheDesktop) {
    FrmMain &w = *FrmMain_;
    const ket::layout::Scale scale{s, s};
    // The same window goes through the types one after another, so a title left at the place of
    // the previous type shows up as a mismatch.
    for (QChar type : QStringLiteral("ABCDEFG")) {
        f.useRecord(chrome(u"00", QString(type) + u'0'));
        w.MenuCSH();
        EXPECT_NEAR(w.PicMenu.Left(), 15 * s, 1e-9);
        EXPECT_NEAR(w.PicMenu.Top(), 405 * s, 1e-9);
        // The expected places come from the layout function itself: the test proves that the
        // window applies them, not that the numbers are right.
        const ket::layout::SpotPlaces titles = ket::layout::menuBarTitleSpots(type, scale);
        ASSERT_EQ(titles.size(), 10u);
        for (const ket::layout::SpotPlace &t : titles) EXPECT_EQ(rectOf(w.LblZHU[t.spot]), t.rect) << t.spot;
    }
}

TEST_P(ChromeLayout, MenuBarAtItsWPlaceAndOnTheDemonstrationWindow) {
    auto placed = chrome(u"00", u"A0");
    // Ten characters from position 167: "W", four digits of left, "x", four digits of top, here
    // 120 and 450.
    placed.set(ket::scene::FieldSpec{167, 10}, u"W0120x0450");
    f.useRecord(placed);
    FrmMain_->MenuCSH();
    EXPECT_NEAR(FrmMain_->PicMenu.Left(), 120 * s, 1e-9);
    EXPECT_NEAR(FrmMain_->PicMenu.Top(), 450 * s, 1e-9);
    // On the desktop the titles are measured from the bar, so moving the bar leaves them at (15,
    // 15).
    expectNear(rectOf(FrmMain_->LblZHU[1]), {15 * s, 15 * s, 885 * s, 270 * s}, 1);

    // Here the titles are measured from the window and the bar's place is added: 120 + 15 = 135
    // and 450 + 15 = 465.
    FrmYanShi_->MenuCSH();
    expectNear(rectOf(FrmYanShi_->LblZHU[1]), {135 * s, 465 * s, 885 * s, 270 * s}, 1);
    // A record without a place must bring back the default (15, 405), giving 30 and 420, and not
    // keep the place of the record before.
    f.useRecord(chrome(u"00", u"A0"));
    FrmYanShi_->MenuCSH();
    expectNear(rectOf(FrmYanShi_->LblZHU[1]), {30 * s, 420 * s, 885 * s, 270 * s}, 1);
    expectNear(rectOf(FrmYanShi_->LblZHU[10]), {7860 * s, 420 * s, 885 * s, 270 * s}, 10);
}

// Where two title spots cover one place, the higher number lies on top and
// takes the click.
TEST(MenuBarStacking, TheHigherSpotTakesTheClickWhereTwoOverlap) {
    LayoutFixture f;
    FrmMain &w = *FrmMain_;
    f.writeInterfacePicture(QStringLiteral("bar"), 600, 19);
    w.PicMenu.setPicture(forms::LoadPicture(f.examData() + QStringLiteral("bar.rar")));
    const struct {
        QChar type;
        int under;
    } cases[] = {{u'A', 7}, {u'B', 6}, {u'E', 5}, {u'F', 7}, {u'G', 7}};
    for (const auto &c : cases) {
        f.useRecord(chrome(u"00", QString(c.type) + u'0'));
        w.MenuCSH();
        const forms::Label &spot8 = w.LblZHU[8];
        // Makes sure that the two spots really start at the same left; otherwise the hit test
        // below would say nothing about stacking.
        ASSERT_EQ(w.LblZHU[c.under].Left(), spot8.Left());
        // Qt's childAt takes pixels and finds visible children, so the centre of spot 8 is
        // converted from twips first.
        const QPoint centre(forms::pixelsX(spot8.Left() + spot8.Width() / 2), forms::pixelsY(spot8.Top() + spot8.Height() / 2));
        EXPECT_EQ(w.PicMenu.widget()->childAt(centre), spot8.widget()) << QString(c.type).toStdString();
    }
    // Neighbours that keep the pitch overlap by 15 twips: the right one wins.
    f.useRecord(chrome(u"00", u"A0"));
    w.MenuCSH();
    // At 96 dots per inch the 15 shared twips are a single pixel column, so the offset from the
    // left of spot 2 has to stay below 15.
    const QPoint seam(forms::pixelsX(w.LblZHU[2].Left() + 7), forms::pixelsY(100));
    EXPECT_EQ(w.PicMenu.widget()->childAt(seam), w.LblZHU[2].widget());
}

// There is no left here because it is the same for the listed links: 210 in the pane, 315 on the
// demonstration window.
struct PaneSpot {
    int pane;
    int spot;
    double top, width, height;
};
// A top of 9600 marks a link that the pane does not show.
constexpr PaneSpot kPaneSpots[] = {
    {2, 26, 540, 1740, 300},  {2, 30, 1740, 2280, 435}, {2, 31, 2160, 1560, 300}, {2, 38, 9600, 1560, 300},
    {4, 39, 5535, 2640, 300}, {1, 26, 540, 1920, 300},  {1, 27, 1260, 1560, 300}, {1, 28, 9600, 1560, 300},
    {1, 30, 840, 2100, 435},  {1, 34, 2715, 1200, 300}, {1, 37, 3615, 1200, 300}, {1, 39, 4380, 2640, 300},
    {3, 29, 1860, 1560, 300}, {3, 31, 9600, 1560, 300}, {3, 37, 4935, 1200, 300}, {3, 38, 2160, 2280, 300},
    {3, 40, 9600, 1560, 300},
};

TEST_P(ChromeLayout, TaskPaneLinksOfEachPaneOnBothWindows) {
    for (const PaneSpot &c : kPaneSpots) {
        // Doubling undoes the halving of the pane code: pane 3 is written as "A6".
        f.useRecord(chrome(u"00", QStringLiteral("A%1").arg(c.pane * 2)));
        FrmMain_->HuiRenwuCSH();
        expectNear(rectOf(FrmMain_->LblZHU[c.spot]), {210 * s, c.top * s, c.width * s, c.height * s}, c.spot);
        // Called for the same record as the desktop, which shows that the two windows differ by
        // the pane's place (105, 1800) alone.
        FrmYanShi_->HuiRenwuCSH();
        expectNear(rectOf(FrmYanShi_->LblZHU[c.spot]), {315 * s, (c.top + 1800) * s, c.width * s, c.height * s},
                   c.spot);
    }
    EXPECT_NEAR(FrmMain_->ImgHui.Height(), 15 * s, 1e-9);
}

struct CtrlSpot {
    int view;
    int spot;
    double left, top, width, height;
};
// Spots a view does not use are parked at (-30, -30) with a size of 15, which ends at -15 and so
// stays outside the panel.
constexpr CtrlSpot kCtrlSpots[] = {
    {0, 41, 3360, 810, 1950, 855},   {0, 43, 3360, 1740, 3022.5, 855}, {0, 46, 6945, 2670, 3510, 855},
    {0, 50, 6945, 4530, 1755, 855},  {0, 51, 375, 765, 1650, 330},     {0, 54, 375, 2535, 1830, 330},
    {0, 55, -30, -30, 15, 15},       {0, 60, -30, -30, 15, 15},        {1, 41, 3345, 1410, 1995, 450},
    {1, 45, 3345, 4080, 2670, 690},  {1, 46, 6105, 4080, 1695, 690},   {1, 47, 3345, 4770, 1110, 690},
    {1, 48, 3345, 4560, 15, 450},    {1, 50, 3345, 5460, 15, 450},     {1, 55, 375, 2715, 750, 330},
    {1, 56, 375, 3015, 750, 330},    {1, 57, -30, -30, 15, 15},        {2, 41, -30, -30, 15, 15},
    {2, 51, -30, -30, 15, 15},
};

TEST_P(ChromeLayout, ControlPanelViewsOnBothWindows) {
    // The pictures must exist before the views are laid out, because a view without its picture
    // empties the panel.
    for (const char *name : {"NN0000", "NN0001", "NN0002"}) f.writeInterfacePicture(QString::fromLatin1(name), 800, 457);
    for (const CtrlSpot &c : kCtrlSpots) {
        f.useRecord(chrome(QStringLiteral("N%1").arg(c.view), u"00"));
        FrmMain_->CtrlCSH();
        expectNear(rectOf(FrmMain_->LblZHU[c.spot]), {c.left * s, c.top * s, c.width * s, c.height * s}, c.spot);
        EXPECT_NEAR(FrmMain_->PicCtrl.Top(), 1680 * s, 1e-9);
        FrmYanShi_->CtrlCSH();
        // The panel's place adds 1680 to the top and nothing to the left.
        expectNear(rectOf(FrmYanShi_->LblZHU[c.spot]), {c.left * s, (c.top + 1680) * s, c.width * s, c.height * s},
                   c.spot);
    }
}

// The values are dots per inch, giving the scales 96 / 96 = 1 and 96 / 120 = 0.8. The names are
// spelt without a point because GoogleTest accepts just letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Scales, ChromeLayout, ::testing::Values(96.0, 120.0),
                         [](const auto &tested) { return tested.param == 96.0 ? "Scale1" : "Scale08"; });

// A view whose picture is missing: the old picture and the old view's spots
// would stay behind, clickable over the wrong entries.
TEST(ControlPanelPicture, MissingPictureEmptiesThePanelAndStillPlacesTheView) {
    LayoutFixture f;
    f.writeInterfacePicture(QStringLiteral("NN0001"), 800, 457);
    f.useRecord(chrome(u"N1", u"00"));
    FrmMain_->CtrlCSH();
    // Without a picture loaded first, the later check for an empty panel would pass without
    // proving anything.
    ASSERT_FALSE(FrmMain_->PicCtrl.Picture().isNull());

    f.useRecord(chrome(u"N0", u"00"));
    FrmMain_->CtrlCSH();
    EXPECT_TRUE(FrmMain_->PicCtrl.Picture().isNull());
    EXPECT_EQ(rectOf(FrmMain_->LblZHU[43]), (Rect{3360, 1740, 3022.5, 855}));
    // Spot 55 is in use in view 1, at (375, 2715), and unused in view 0, so its parking shows that
    // the new view was laid out despite the missing picture.
    EXPECT_EQ(rectOf(FrmMain_->LblZHU[55]), (Rect{-30, -30, 15, 15}));
    // A missing picture must not be reported as a fatal error.
    EXPECT_TRUE(f.rig.fatalErrors.empty());
}

} // namespace

// The rows of the open menus on both windows: the practice desktop's rows
// lie in the menu pictures, the demonstration's on the window, moved by the
// picture's place; the desktop pre-marks a row, the demonstration aims at one.
#include "LayoutFixture.h"

#include "common/Numbers.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "forms/Units.h"

#include <QWidget>

namespace {

using ket::layout::Rect;
namespace Field = ket::scene::Field;

// Parking is not scaled: the tests compare against these exact numbers at both scales.
constexpr Rect kParked{-100, -100, 0, 0};

// The expected values are products with the scale in doubles, hence a tolerance instead of
// equality; row only labels the message.
void expectNear(const Rect &actual, const Rect &expected, const char *what, int row) {
    EXPECT_NEAR(actual.left, expected.left, 1e-9) << what << " row " << row;
    EXPECT_NEAR(actual.top, expected.top, 1e-9) << what << " row " << row;
    EXPECT_NEAR(actual.width, expected.width, 1e-9) << what << " row " << row;
    EXPECT_NEAR(actual.height, expected.height, 1e-9) << what << " row " << row;
}

// The parameter goes straight to the fixture. s is declared after f because its initialiser asks f
// for the scale, and members are initialised in the order of declaration.
class MenuRows : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { f.openWindows(); }
    LayoutFixture f{GetParam()};
    double s = f.scale();
};

TEST_P(MenuRows, FirstLevelRowsStackInThePictureAndTheRestAreParked) {
    FrmMain &w = *FrmMain_;
    w.ZhuCode = QStringLiteral("A1");
    w.Tool1JCSH();
    // "911141" at 270: a gap of 135 after rows 9, 10, 11 and 15.
    const double tops[] = {45, 315, 2205, 2610, 3015, 3420, 3825, 4635, 5040};
    // Row 17 at 5040 is the first top of 45, plus 16 rows of 270, plus five gaps of 135, which lie
    // after rows 9, 10, 11, 12 and 16. Rows 13 to 16 stand together: 3825 + 3 * 270 = 4635.
    const int rows[] = {1, 2, 9, 10, 11, 12, 13, 16, 17};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(w.Lbl1J[rows[i]].Top(), tops[i] * s, 1e-9) << "row " << rows[i];
    // The loop has already checked the top, so the label's own value stands in for it here and
    // only left, width and height are tested.
    expectNear(rectOf(w.Lbl1J[17]), {45 * s, w.Lbl1J[17].Top(), 3000 * s, 270 * s}, "A1", 17);
    for (int row : {18, 30, 44}) EXPECT_EQ(rectOf(w.Lbl1J[row]), kParked) << "row " << row;

    // The same window lays out a second menu without being reset, so what the first one placed has
    // to be undone by the call itself.
    w.ZhuCode = QStringLiteral("84");
    w.Tool1JCSH();
    // The rows of this menu run upwards: row 15 lies at 0 and row 1 at 4950. The 14 rows from 15
    // to 2 take 14 * 345 = 4830, which leaves 120 for spacing.
    expectNear(rectOf(w.Lbl1J[1]), {90 * s, 4950 * s, 2595 * s, 345 * s}, "84", 1);
    expectNear(rectOf(w.Lbl1J[15]), {90 * s, 0, 2595 * s, 345 * s}, "84", 15);
    // Row 16 stood at 4635 under A1, so this shows that a shorter menu clears the rows left by a
    // longer one.
    EXPECT_EQ(rectOf(w.Lbl1J[16]), kParked);

    // The lower-case code matches no menu although A1 exists, so codes must keep their case; an
    // unknown code parks all 44 rows.
    w.ZhuCode = QStringLiteral("a1");
    w.Tool1JCSH();
    for (int row = 1; row <= 44; ++row) EXPECT_EQ(rectOf(w.Lbl1J[row]), kParked) << "row " << row;
}

TEST_P(MenuRows, CascadeRowsAndTheThirdLevelOnTheDesktop) {
    FrmMain &w = *FrmMain_;
    w.ZhuCode = QStringLiteral("84");
    // The cascade is found by the menu code followed by the row, here 84 and 10, so both must be
    // set before the call.
    w.Idx1J = 10;
    w.Tool2JCSH();
    for (int row : {1, 8, 15}) expectNear(rectOf(w.Lbl2J[row]), {90 * s, 345 * (row - 1) * s, 3675 * s, 345 * s}, "8410", row);
    // A shorter cascade after it parks what it does not have.
    w.ZhuCode = QStringLiteral("A1");
    w.Idx1J = 10;
    w.Tool2JCSH();
    expectNear(rectOf(w.Lbl2J[1]), {45 * s, 60 * s, 2415 * s, 270 * s}, "A110", 1);
    // Five rows of 270 after the first top of 60 would give 1410; the remaining 300 is spacing
    // between groups.
    expectNear(rectOf(w.Lbl2J[6]), {45 * s, 1710 * s, 2415 * s, 270 * s}, "A110", 6);
    // Row 15 was placed at 4830 by the cascade before, so it must have been parked again.
    for (int row : {7, 15}) EXPECT_EQ(rectOf(w.Lbl2J[row]), kParked) << "row " << row;

    w.Tool3JCSH();
    for (int row : {1, 9}) expectNear(rectOf(w.Lbl3J[row]), {90 * s, 345 * (row - 1) * s, 2595 * s, 345 * s}, "third", row);
    EXPECT_TRUE(w.Img3J.Picture().isNull());
}

TEST_P(MenuRows, DemonstrationRowsLieOnTheWindowAndThePointerAimsAtTheRowCentre) {
    FrmYanShi &w = *FrmYanShi_;
    // The picture's place is given in plain numbers, so the expected rectangles scale only the
    // row's part and add the place unscaled.
    w.Pic1J.Move(1000, 2000);
    w.ZhuCode = QStringLiteral("S5");
    w.Idx1J = 3;
    w.PtX = 7680;
    w.PtY = 5760;
    w.Tool1JCSH();
    const Rect row3{1000 + 210 * s, 2000 + 495 * s, 2025 * s, 240 * s};
    expectNear(rectOf(w.Lbl1J[3]), row3, "S5", 3);
    // The picture's place is added to parked rows too: -100 + 1000 = 900 and -100 + 2000 = 1900.
    expectNear(rectOf(w.Lbl1J[20]), {900, 1900, 0, 0}, "parked and moved", 20);
    expectNear(rectOf(w.Shape1), row3, "frame", 3);
    // The target is the centre of the row, halves rounded to even. At scale 0.8 the centre is 1168
    // + 810 = 1978 across and 2396 + 96 = 2492 down.
    EXPECT_EQ(w.TgtX, ket::roundHalfEven(row3.left + row3.width / 2));
    EXPECT_EQ(w.TgtY, ket::roundHalfEven(row3.top + row3.height / 2));
    EXPECT_TRUE(w.Timer6.Enabled());
    if (s == 1) {
        // 2222.5 goes to the even 2222.
        EXPECT_EQ(w.TgtX, 2222);
        EXPECT_EQ(w.TgtY, 2615);
        // The way is -5458 across and -3145 down, about 6299 long. A fifteenth, 419.95, goes to
        // the longer axis, and 419.95 * 3145 / 5458 = 241.98 to the other.
        EXPECT_EQ(w.StepX, -420);
        EXPECT_EQ(w.StepY, -242);
    }
}

TEST_P(MenuRows, DemonstrationCascadeAndThirdLevelAimAndStartTheirMovers) {
    FrmYanShi &w = *FrmYanShi_;
    w.Pic2J.Move(3000, 1000);
    w.ZhuCode = QStringLiteral("84");
    w.Idx1J = 10;
    w.Idx2J = 2;
    w.Tool2JCSH();
    // The demonstration keeps its own row widths: 2400 here, where the desktop's row of the same
    // cascade is 3675 wide.
    const Rect row2{3000 + 90 * s, 1000 + 345 * s, 2400 * s, 345 * s};
    expectNear(rectOf(w.Lbl2J[2]), row2, "8410", 2);
    expectNear(rectOf(w.Shape1), row2, "frame", 2);
    EXPECT_TRUE(w.Timer7.Enabled());

    w.Pic3J.Move(5000, 1500);
    w.Idx3J = 9;
    // Taken before the call, since the third level has nine rows and must neither place nor park
    // the element after them.
    const Rect spare = rectOf(w.Lbl3J[10]);
    w.Tool3JCSH();
    const Rect row9{5000 + 90 * s, 1500 + 2760 * s, 1980 * s, 345 * s};
    expectNear(rectOf(w.Lbl3J[9]), row9, "third", 9);
    expectNear(rectOf(w.Shape1), row9, "frame", 9);
    // At scale 1 the centre is 1500 + 2760 + 172.5 = 4432.5, which rounds to the even 4432.
    EXPECT_EQ(w.TgtY, ket::roundHalfEven(row9.top + row9.height / 2));
    EXPECT_TRUE(w.Timer8.Enabled());
    EXPECT_EQ(rectOf(w.Lbl3J[10]), spare) << "element 10 is no row";
}

INSTANTIATE_TEST_SUITE_P(Scales, MenuRows, ::testing::Values(96.0, 120.0),
                         [](const auto &tested) { return tested.param == 96.0 ? "Scale1" : "Scale08"; });

// A garbage slot gives the row 0 (or one past the menu): the aim keeps its
// previous target and frame and the mover goes on.
TEST(DemoAim, RowZeroOrPastTheMenuKeepsThePreviousTargetAndStillStartsTheMover) {
    LayoutFixture f;
    f.openWindows();
    FrmYanShi &w = *FrmYanShi_;
    // An odd rectangle makes any write to element 0 show in the check after the loop.
    w.Lbl1J[0].Move(11, 22, 33, 44);
    for (int row : {0, 45, -3}) {
        // Timer, target and frame are set afresh for each row, so that nothing left by the round
        // before can satisfy the checks.
        w.Timer6.setEnabled(false);
        w.TgtX = 123;
        w.TgtY = 456;
        w.Shape1.Move(7, 8, 9, 10);
        // The pointer starts 300 to the right of the kept target at the same height, so the step
        // must be -300 / 15 = -20.
        w.PtX = 123 + 300;
        w.PtY = 456;
        w.ZhuCode = QStringLiteral("A1");
        w.Idx1J = static_cast<std::int16_t>(row);
        w.Tool1JCSH();
        EXPECT_EQ(w.TgtX, 123) << "row " << row;
        EXPECT_EQ(w.TgtY, 456) << "row " << row;
        EXPECT_EQ(rectOf(w.Shape1), (Rect{7, 8, 9, 10})) << "row " << row;
        EXPECT_EQ(w.StepX, -20) << "row " << row;
        EXPECT_TRUE(w.Timer6.Enabled()) << "row " << row;
    }
    EXPECT_EQ(rectOf(w.Lbl1J[0]), (Rect{11, 22, 33, 44})) << "element 0 is never placed";
}

class PreMark : public ::testing::Test {
protected:
    void SetUp() override {
        f.openWindows();
        // The two pictures differ in width, so the width of the mark's picture tells which one was
        // loaded.
        f.writeInterfacePicture(QStringLiteral("P00177"), 50, 18);
        f.writeInterfacePicture(QStringLiteral("P00277"), 60, 18);
    }
    // The slot must be in the record before the rows are laid out, because that call decides on
    // the mark. In DA104xP001 the menu is A1, the row 4 and the picture P001.
    void openWithSlot(const QString &slot, const QString &menu = QStringLiteral("A1")) {
        f.useRecord(record().set(Field::SlotC, slot));
        FrmMain_->ZhuCode = menu;
        FrmMain_->Tool1JCSH();
    }
    forms::Image &mark() { return FrmMain_->Img1jBK; }
    LayoutFixture f;
};

TEST_F(PreMark, DSlotOfTheOpenMenuMarksItsRowWithItsPicture) {
    openWithSlot(QStringLiteral("DA104xP001"));
    EXPECT_TRUE(mark().Visible());
    EXPECT_EQ(mark().Left(), FrmMain_->Lbl1J[4].Left());
    EXPECT_EQ(mark().Top(), FrmMain_->Lbl1J[4].Top());
    EXPECT_EQ(mark().Picture().image().width(), 50);
    // The mark lies beneath the row, which keeps taking the clicks.
    const forms::Label &row = FrmMain_->Lbl1J[4];
    // The picture is made large enough to hold the row's centre, 1545 by 990 at scale 1, because
    // childAt finds nothing outside the widget. It takes pixels, hence the conversion from twips.
    FrmMain_->Pic1J.Move(0, 0, 3000, 3000);
    const QPoint centre(forms::pixelsX(row.Left() + row.Width() / 2), forms::pixelsY(row.Top() + row.Height() / 2));
    EXPECT_EQ(FrmMain_->Pic1J.widget()->childAt(centre), row.widget());
}

TEST_F(PreMark, StaysHiddenWhenTheSlotNamesAnotherMenuNoRowOrAMissingPicture) {
    struct Case {
        const char *slot;
        const char *why;
    } cases[] = {
        {"DA204xP001", "another menu"},
        {"HA104xP001", "not a D slot"},
        {"DA100xP001", "row 0"},
        {"DA145xP001", "row 45"},
        {"DA1  xP001", "no row"},
        {"DA104xP009", "picture missing"},
    };
    for (const Case &c : cases) {
        // A valid slot shows the mark first, so each bad slot has to hide it again and cannot pass
        // merely because it was never shown.
        openWithSlot(QStringLiteral("DA103xP002"));
        ASSERT_TRUE(mark().Visible());
        openWithSlot(QString::fromLatin1(c.slot));
        EXPECT_FALSE(mark().Visible()) << c.why;
    }
}

} // namespace

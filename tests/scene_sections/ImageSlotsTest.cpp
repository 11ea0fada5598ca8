/*
 * Checks how the six image slots of a record reach the controls Image1 to Image6, and how slot 5
 * also sets the start of a drag. Steps are built in order on one window, so a slot's result
 * depends on its picture code and on what the earlier steps left there. Places are scaled to the
 * screen, while the drop point stays in design units and is read again on each build.
 */
#include "SectionFixture.h"

#include "desktop/FrmMain.h"

namespace {
namespace Field = ket::scene::Field;

class ImageSlots : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        // The two pictures differ in width, so 40 or 30 pixels tells which one a slot holds.
        writeBankPicture(QStringLiteral("PIC001"), 40, 20);
        writeBankPicture(QStringLiteral("PIC002"), 30, 10);
    }
};

// Slot 1 through a question: what a step shows depends on what the steps
// before it left.
TEST_F(ImageSlots, HiddenSlotsKeepPlaceAndPictureAndKeepPictureTakesTheNewPlace) {
    // Rows are steps 1 to 5 and cannot be reordered. Row 2 asks for 999, 999 but stays at 150, 300
    // because it hides the slot; row 3 shows PIC001 again, still 40 pixels wide, at 450, 600; row
    // 5 finds no file and moves PIC002 to 30, 45.
    struct Case {
        const char *what;
        int x, y;
        const char16_t *picture;
        bool visible;
        double left, top, widthPx;
    } cases[] = {
        {"loaded", 150, 300, u"PIC001", true, 150, 300, 40},
        {"000000 hides, place and picture stay", 999, 999, u"000000", false, 150, 300, 40},
        {"888888 shows the same picture at the new place", 450, 600, u"888888", true, 450, 600, 40},
        {"a new picture", 0, 0, u"PIC002", true, 0, 0, 30},
        {"a missing picture keeps the old one, at the new place", 30, 45, u"NOSUCH", true, 30, 45, 30},
    };
    stepThrough(
        cases,
        [](const Case &c) {
            return step(u"0001").setNumber(Field::ImageX(1), c.x).setNumber(Field::ImageY(1), c.y)
                .set(Field::ImagePicture(1), c.picture).record();
        },
        [](FrmMain &w, const Case &c) {
            EXPECT_EQ(w.Image1.Visible(), c.visible) << c.what;
            EXPECT_EQ(rectOf(w.Image1).left, c.left) << c.what;
            EXPECT_EQ(rectOf(w.Image1).top, c.top) << c.what;
            // The control is measured in twips and the picture in pixels: 40 pixels are 600 twips.
            EXPECT_EQ(rectOf(w.Image1).width, c.widthPx * kTwipsPerPixel) << c.what;
            EXPECT_EQ(w.Image1.Picture().pixelSize().width(), c.widthPx) << c.what;
        });
}

TEST_F(ImageSlots, EverySlotHasItsControlAndSlotSixHidesOnAShortRecord) {
    auto record = step(u"0001");
    for (int k = 1; k <= 6; ++k)
        record.setNumber(Field::ImageX(k), 100 * k).setNumber(Field::ImageY(k), 10 * k).set(Field::ImagePicture(k), u"PIC001");
    // The second record ends just before slot 6's picture code. Its place fields may be there, but
    // without a code the slot is hidden, and slot 5 must still show.
    writeSteps({record.record(), QString(record.record()).left(Field::ImagePicture(6).pos - 1)});
    FrmMain &w = *FrmMain_;
    w.setData();
    // The controls are separate members, so their rectangles are gathered into an array that the
    // loop can index. Slot 3, for example, must lie at 300, 30, which no other slot shares.
    const ket::layout::Rect expected[] = {rectOf(w.Image1), rectOf(w.Image2), rectOf(w.Image3),
                                          rectOf(w.Image4), rectOf(w.Image5), rectOf(w.Image6)};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(expected[k - 1].left, 100 * k) << "slot " << k;
        EXPECT_EQ(expected[k - 1].top, 10 * k) << "slot " << k;
        EXPECT_EQ(expected[k - 1].width, 40 * kTwipsPerPixel) << "slot " << k;
    }
    EXPECT_TRUE(w.Image6.Visible());
    ModData.StepNo = 2;
    w.setData();
    EXPECT_FALSE(w.Image6.Visible()) << "a record too short for slot 6's picture hides it";
    EXPECT_TRUE(w.Image5.Visible());
}

TEST_F(ImageSlots, DragPictureStartsAtSlotFiveUntilAStepShowsItAgainAndTheDropPointIsAlwaysRead) {
    // Different factors for the two axes reveal a swap: 3000 * 1.2 = 3600 across and 1500 * 0.8 =
    // 1200 down.
    ModData.ScaleX = 1.2;
    ModData.ScaleY = 0.8;
    writeSteps({step(u"8001")
                    .setNumber(Field::ImageX(5), 3000).setNumber(Field::ImageY(5), 1500).set(Field::ImagePicture(5), u"PIC001")
                    .setNumber(Field::DropX, 6000).setNumber(Field::DropY, 1500)
                    .record(),
                step(u"0001").setNumber(Field::DropX, 70).setNumber(Field::DropY, 80).record(),
                step(u"0001").set(Field::DropX, u"W0100").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(rectOf(w.Image5).left, 3600);
    EXPECT_EQ(rectOf(w.Image5).top, 1200);
    EXPECT_EQ(w.DragPicX, 3600);
    EXPECT_EQ(w.DragPicY, 1200);
    EXPECT_EQ(w.DropX, 6000) << "design twips, unscaled";
    EXPECT_EQ(w.DropY, 1500);
    // A value that no record produces, so finding it after step 2 shows that the build did not
    // write the drag position.
    w.DragPicX = 5000; // the examinee dragged it
    ModData.StepNo = 2;
    w.setData();
    EXPECT_FALSE(w.Image5.Visible());
    EXPECT_EQ(w.DragPicX, 5000) << "a hidden slot 5 leaves the drag where it was";
    EXPECT_EQ(w.DropX, 70);
    EXPECT_EQ(w.DropY, 80);
    ModData.StepNo = 3;
    w.setData();
    // Step 2 left 70 here, so the 0 was written by this build and is not a leftover.
    EXPECT_EQ(w.DropX, 0) << "a menu bar place at 167 reads as no drop point";
}

} // namespace

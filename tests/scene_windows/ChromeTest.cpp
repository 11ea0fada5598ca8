/*
 * Checks which parts of the desktop window a step shows and which pictures they carry. Each test
 * writes a step with an object code, a chrome code or a background, builds it on FrmMain and reads
 * visibility and pixel widths. The fixture gives every interface picture its own width, so a width
 * tells which file was loaded. Builds on the same form leave their state behind, and several tests
 * depend on that.
 */
#include "SceneFixture.h"

#include "desktop/FrmMain.h"

namespace {
namespace Field = ket::scene::Field;

// Interface pictures whose pixel width says which one was loaded.
const struct {
    const char *name;
    int width;
} kPictures[] = {{"A00000", 11}, {"C00000", 13}, {"E00000", 15}, {"1100W1", 21}, {"1100W2", 22},
                 {"41A001", 31}, {"41A002", 32}, {"41A003", 33}, {"41A004", 34}};

class Chrome : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        for (const auto &p : kPictures) writeInterfacePicture(QString::fromLatin1(p.name), p.width, 5);
    }
    // Builds a one-step file on the present form without discarding it, so a second call shows
    // what one build leaves to the next. References from earlier calls stay usable for the same
    // reason.
    FrmMain &build(QStringView objectTypeAndVariant, QStringView windowAndPane, QStringView code = u"0001") {
        writeSteps({step(code).set(Field::ObjectCode, objectTypeAndVariant).set(Field::ChromeCode, windowAndPane).record()});
        FrmMain &w = *FrmMain_;
        w.setData();
        return w;
    }
    // An empty picture has width 0, which is how the cases say that nothing was loaded.
    static int width(const forms::Picture &p) { return p.pixelSize().width(); }
};

struct ChromeCase {
    const char *windowAndPane;
    bool menu, toolbar;
    int menuPicture, panePicture; // pixel widths, 0 for none loaded
};

TEST_F(Chrome, WindowTypeAndPaneCodeChooseMenuBarToolbarAndPane) {
    // The pane number is half the digit, rounded down: 2 and 3 give pane 1, 5 gives 2, 9 gives 4.
    // Pane n loads 41A00n, whose width is 30 + n. An odd digit also shows the toolbar.
    const ChromeCase cases[] = {
        {"C5", true, true, 13, 32},  // menu bar C, toolbar (odd), pane 2
        {"O3", false, true, 0, 31},  // no menu bar, toolbar, pane 1
        {"A0", true, false, 11, 0},  // the menu bar alone
        {"A9", true, true, 11, 34},  // toolbar and pane 4
        {"Ax", true, false, 11, 0},  // a letter for the pane reads 0
        {"EE", false, false, 0, 0},  // no chrome at all, though E is a menu letter
        {"E2", true, false, 15, 31},
        {"M5", false, false, 0, 0},  // the desktop icon area instead
        {"Z1", false, false, 0, 0},  // any other letter: no chrome
    };
    for (const ChromeCase &c : cases) {
        // Names the failing row, since every row fails on the same lines.
        SCOPED_TRACE(c.windowAndPane);
        // Each row needs a new form. On a used one, a picture from an earlier row could remain and
        // be read where 0 is expected.
        FrmMain_.discard();
        FrmMain &w = build(u"00", QString::fromLatin1(c.windowAndPane));
        EXPECT_EQ(w.PicMenu.Visible(), c.menu);
        EXPECT_EQ(w.PicTool.Visible(), c.toolbar);
        EXPECT_EQ(w.PicHui.Visible(), c.panePicture != 0);
        EXPECT_EQ(width(w.PicMenu.Picture()), c.menuPicture);
        EXPECT_EQ(width(w.PicHui.Picture()), c.panePicture);
        EXPECT_EQ(w.PicTable.Visible(), c.windowAndPane[0] == 'M');
        // The toolbar's picture is loaded on every step, shown or not.
        EXPECT_EQ(width(w.PicTool.Picture()), 21);
    }
}

TEST_F(Chrome, ObjectVariantWChoosesTheSecondToolbar) {
    // The W selects 1100W2, width 22, in place of 1100W1, width 21.
    EXPECT_EQ(width(build(u"0W", u"A1").PicTool.Picture()), 22);
}

TEST_F(Chrome, ObjectCodesShowTheirWindowsAndTheStartButton) {
    FrmMain &w = build(u"PD", u"00");
    EXPECT_TRUE(w.PicMyPc.Visible());
    EXPECT_FALSE(w.PicCtrl.Visible());
    EXPECT_TRUE(w.StartMenu.Visible());

    // Same form as before, so this build must also hide the window that PD opened.
    build(u"N0", u"00");
    EXPECT_FALSE(w.PicMyPc.Visible());
    EXPECT_TRUE(w.PicCtrl.Visible());

    build(u"PF", u"00"); // drive F, and "F" also hides the Start button
    EXPECT_TRUE(w.PicMyPc.Visible());
    EXPECT_FALSE(w.StartMenu.Visible());

    build(u"00", u"00");
    EXPECT_TRUE(w.StartMenu.Visible());
    EXPECT_FALSE(w.PicCtrl.Visible());
}

TEST_F(Chrome, MissingMenuBarPictureKeepsTheOldOneAndStillShowsTheBar) {
    FrmMain &w = build(u"00", u"A0");
    // The fixture writes no picture for menu letter G, so width 11 is still that of letter A from
    // the build before.
    build(u"00", u"G0");
    EXPECT_TRUE(w.PicMenu.Visible());
    EXPECT_EQ(width(w.PicMenu.Picture()), 11);
}

TEST_F(Chrome, BackgroundPictureKeepOrLoad) {
    writeBankPicture(QStringLiteral("BG0001"), 40, 30);
    writeBankPicture(QStringLiteral("BG0002"), 41, 30);
    FrmMain &w = *FrmMain_;
    // The builds run in sequence on one form; each expected width depends on the picture the
    // previous call left.
    const auto buildWith = [&](QStringView id) {
        writeSteps({step(u"0001").set(Field::BackPicture, id).record()});
        w.setData();
        return width(w.Picture());
    };
    EXPECT_EQ(buildWith(u"BG0001"), 40);
    // No file of this name is written, so 40 can only be the picture of BG0001 still in place.
    EXPECT_EQ(buildWith(u"888888"), 40);
    EXPECT_EQ(buildWith(u"000000"), 40) << "not a none value: the missing file keeps the picture";
    EXPECT_EQ(buildWith(u"BG0002"), 41);
}

TEST_F(Chrome, MyComputerDriveIsMarkedAfterTheBuild) {
    writeInterfacePicture(QStringLiteral("960099"), 17, 5);
    FrmMain &w = *FrmMain_;
    // Placed before the build, because the highlight for drive D takes its position from this
    // label.
    w.LblZHU[96].Move(450, 600, 300, 300);
    build(u"PD", u"00");
    EXPECT_EQ(width(w.ImgMyPc.Picture()), 17);
    EXPECT_EQ(w.ImgMyPc.Left(), 450);
    EXPECT_EQ(w.ImgMyPc.Top(), 600);
    build(u"PB", u"00");
    EXPECT_TRUE(w.ImgMyPc.Picture().isNull()) << "B names no drive: the highlight stays empty";
}

TEST_F(Chrome, MenuResetKeepsTheStartMenuCascadesOpen) {
    writeSteps({step(u"0001").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    w.Pic1J.setVisible(true);
    w.ZhuCode = QStringLiteral("33");
    // Called directly, the reset sees ZhuCode 33 and leaves the cascade open.
    w.frmCsh();
    EXPECT_TRUE(w.Pic1J.Visible());
    EXPECT_EQ(w.ZhuCode, u"33");
    // Through doNext ZhuCode is "00" at once, so the build's reset closes it.
    w.doNext();
    EXPECT_FALSE(w.Pic1J.Visible());
    EXPECT_EQ(w.ZhuCode, u"00");
}

TEST_F(Chrome, PictureDragCodesShrinkBothBoxesToAPoint) {
    FrmMain &w = *FrmMain_;
    // Both boxes get a real size first, so the 1 by 1 result must come from the build.
    w.Label1.Move(100, 200, 500, 400);
    w.Label4.Move(300, 400, 600, 700);
    build(u"00", u"00", u"8002");
    EXPECT_EQ(w.Label1.Width(), 1);
    EXPECT_EQ(w.Label1.Height(), 1);
    EXPECT_EQ(w.Label4.Width(), 1);
    EXPECT_EQ(w.Label4.Height(), 1);
}

} // namespace

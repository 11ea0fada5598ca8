/*
 * Checks steps that show a tabbed dialog: a picture in an image slot with clickable header labels
 * laid over it. The tab code names the template, the tab shown first, the tab the step needs and
 * the slot that hosts it. Until the needed tab is in front, the target box is shrunk to a point
 * and the hint asks for that tab; clicking headers switches page, box and hint both ways. Label 0
 * is the dialog's button or the step's back button, and both lead to an earlier step.
 */
#include "SectionFixture.h"

#include "core/scene/TabTemplates.h"
#include "desktop/FrmMain.h"

namespace {
namespace Field = ket::scene::Field;
using ket::layout::Rect;

class TabDialog : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        ModData.RunMode = 1;
        writeBankTable({QStringLiteral("001choose|here")});
        // Each picture has its own width, so the width alone tells which page the host shows: 300
        // is the step's own picture, 310 and 320 are the template's pages.
        writeBankPicture(QStringLiteral("OWN001"), 300, 200);
        writeBankPicture(QStringLiteral("610197"), 310, 200); // template A's pages
        writeBankPicture(QStringLiteral("610251"), 320, 200);
    }
    // Template A hosted by image slot 2 at (1500, 750), target box inside it.
    static ket::scene::StepRecordBuilder tabStep(QChar shown, QChar target) {
        auto b = step(u"0001");
        b.setNumber(Field::ImageX(2), 1500).setNumber(Field::ImageY(2), 750).set(Field::ImagePicture(2), u"OWN001")
            .setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 4500)
            .setNumber(Field::TargetWidth, 600).setNumber(Field::TargetHeight, 300)
            .setNumber(Field::HintX, 300).setNumber(Field::HintY, 300).set(Field::HintLine, u"001")
            .set(Field::TabCode, ket::scene::tabCodeText(u'A', shown, target, 2));
        return b;
    }
    int hostWidthPx() { return FrmMain_->Image2.Picture().pixelSize().width(); }
    // The event goes to the real widget, and the tests that use this show the window first.
    void click(int index) { ket::testsupport::input::click(*FrmMain_->LblXXK[index].widget()); }
};

TEST_F(TabDialog, HeadersAndButtonLieOverTheHostAndTheStepBeginsOnAnotherTab) {
    writeSteps({tabStep(u'1', u'2').record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(w.TabCount, 2);
    EXPECT_EQ(w.TabIdx, 2);
    EXPECT_EQ(w.WinMode, 2);
    EXPECT_EQ(w.HostX, 1500);
    EXPECT_EQ(w.HostY, 750);
    // Header places are added to the host's corner: 1500 + 150 = 1650 and 750 + 555 = 1305. The
    // second header starts where the first ends, at 1650 + 750 = 2400.
    EXPECT_EQ(rectOf(w.LblXXK[1]), (Rect{1650, 1305, 750, 270}));
    EXPECT_EQ(rectOf(w.LblXXK[2]), (Rect{2400, 1305, 1200, 270})) << "up to the right edge";
    EXPECT_EQ(rectOf(w.LblXXK[0]), (Rect{5115, 7065, 1080, 285}));
    EXPECT_EQ(rectOf(w.LblXXK[3]), (Rect{-1, -1, 1, 1})) << "headers beyond the count stay parked";
    EXPECT_EQ(hostWidthPx(), 310) << "the shown tab's page";
    EXPECT_TRUE(w.Label1.Visible());
    // The target box keeps its corner but is one twip in size, so it offers no usable area while
    // the wrong tab is shown.
    EXPECT_EQ(rectOf(w.Label1), (Rect{3000, 4500, 1, 1}));
    EXPECT_EQ(w.LHelp.Caption(), u"请选择第2个选项卡");
    // The frame is laid round the header that has to be clicked, not round the target box.
    EXPECT_EQ(rectOf(w.Shape1), rectOf(w.LblXXK[2]));
    EXPECT_FALSE(w.Shape1.Visible()) << "the last frame check hides it while the target box is a point";
}

TEST_F(TabDialog, ClicksSwitchPagesAndOnlyTheTargetTabMakesTheBoxUsable) {
    writeSteps({tabStep(u'1', u'2').record()});
    FrmMain &w = *FrmMain_;
    w.Show();
    w.setData();
    // Tab 2 is the target, so its page is the step's own picture and not the template's. Going
    // back to tab 1 must undo the box and the hint as well as the page.
    click(2);
    EXPECT_EQ(hostWidthPx(), 300) << "the step's own picture";
    EXPECT_EQ(rectOf(w.Label1), (Rect{3000, 4500, 600, 300}));
    EXPECT_EQ(w.LHelp.Caption(), u"choose\r\nhere");
    EXPECT_EQ(rectOf(w.Shape1), rectOf(w.Label1));
    click(1);
    EXPECT_EQ(hostWidthPx(), 310);
    EXPECT_EQ(rectOf(w.Label1), (Rect{3000, 4500, 1, 1}));
    EXPECT_EQ(w.LHelp.Caption(), u"请选择第2个选项卡");
    EXPECT_EQ(ModData.StepNo, 1) << "a header click never completes the step";
}

TEST_F(TabDialog, StepBeginningOnItsTargetTabKeepsItsOwnPictureAndHint) {
    // The shown tab is already the target, so the build must give the same result as the click on
    // tab 2 in the test before.
    writeSteps({tabStep(u'2', u'2').record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(hostWidthPx(), 300);
    EXPECT_EQ(rectOf(w.Label1), (Rect{3000, 4500, 600, 300}));
    EXPECT_EQ(w.LHelp.Caption(), u"choose\r\nhere");
    EXPECT_EQ(rectOf(w.Shape1), rectOf(w.Label1));
}

TEST_F(TabDialog, ButtonsGoBackAndNeverBelowStepOne) {
    auto back = [](int steps) {
        return step(u"0001").set(Field::BackCode, ket::scene::backCodeText(steps)).setNumber(Field::DropX, 6000).setNumber(
            Field::DropY, 7500);
    };
    // Steps 1 and 2 have the dialog's own button, step 3 has none, steps 4 and 5 have back codes,
    // and step 6 has both a back code and a dialog.
    writeSteps({tabStep(u'1', u'2').record(), tabStep(u'1', u'2').record(), step(u"0001").record(),
                back(2).record(), back(0).record(), back(2).set(Field::TabCode, ket::scene::tabCodeText(u'A', u'1', u'2', 2)).record()});
    FrmMain &w = *FrmMain_;
    w.Show();
    struct Case {
        int from, to;
    } cases[] = {{2, 1}, {1, 1}, {4, 2}, {5, 4}, {6, 4}};
    // The dialog button goes back one step and stops at 1. A back code of 2 leads from 4 to 2, and
    // a code of 0 still goes back one, from 5 to 4. On step 6 the back code wins, giving 4 and not
    // 5.
    for (const Case &c : cases) {
        ModData.StepNo = static_cast<std::int16_t>(c.from);
        w.setData();
        click(0);
        EXPECT_EQ(ModData.StepNo, c.to) << "from step " << c.from;
    }
    ModData.StepNo = 6;
    w.setData();
    EXPECT_EQ(w.BackCode, u"Q0002");
    EXPECT_EQ(rectOf(w.LblXXK[0]), (Rect{6000, 7500, 1095, 285})) << "the back button replaces the dialog button";
    EXPECT_EQ(rectOf(w.LblXXK[1]).top, 1305) << "the headers still come from the template";
    ModData.StepNo = 3;
    w.setData();
    // A step without a back code must replace the Q0002 that step 6 left, or the old button would
    // live on.
    EXPECT_EQ(w.BackCode, u"NONO");
}

TEST_F(TabDialog, ThirteenTabsLieOnTwoRowsAndTheChosenRowComesForward) {
    using ket::scene::TabPage;
    // The second value is the header's offset within its row. It starts again at 0 with the
    // seventh page, which begins the second row: tabs 1 to 6, then 7 to 13.
    static const TabPage pages[] = {{u"P00001", 0},    {u"P00002", 500},  {u"P00003", 1000}, {u"P00004", 1500},
                                    {u"P00005", 2000}, {u"P00006", 2500}, {u"P00007", 0},    {u"P00008", 500},
                                    {u"P00009", 1000}, {u"P00010", 1500}, {u"P00011", 2000}, {u"P00012", 2500},
                                    {u"P00013", 3000}};
    const ket::scene::TabTemplateRow row{u'Z', 600, 300, pages, 3500, 100, 100, 100, 100};
    writeSteps({tabStep(u'8', u'3').set(Field::TabLetter, u"Z").record()});
    FrmMain &w = *FrmMain_;
    w.Show();
    // Has to be set before the build, which reads the stored template when the letter brings none.
    w.TabTemplate = ket::scene::templateText(row); // a letter without template keeps the last one
    w.setData();
    EXPECT_EQ(w.TabCount, 13);
    EXPECT_EQ(w.FrontRow, 2);
    // The rows are 300 apart, and the front row is the lower one, next to the page. Tab 8 is shown
    // first, so row 2 lies at 900 and row 1 at 600 below the host's top.
    EXPECT_EQ(rectOf(w.LblXXK[1]).top, 750 + 600);
    EXPECT_EQ(rectOf(w.LblXXK[8]).top, 750 + 900) << "the shown tab's row in front";
    EXPECT_EQ(rectOf(w.LblXXK[6]).width, 1050);
    EXPECT_EQ(rectOf(w.LblXXK[12]).width, 1050);
    // Tab 3 is in row 1, so the rows trade places. It is also the target tab, so the step's own
    // hint replaces the request to choose a tab.
    click(3);
    EXPECT_EQ(w.FrontRow, 1);
    EXPECT_EQ(rectOf(w.LblXXK[1]).top, 750 + 900);
    EXPECT_EQ(rectOf(w.LblXXK[8]).top, 750 + 600);
    EXPECT_EQ(w.LHelp.Caption(), u"choose\r\nhere");
}

} // namespace

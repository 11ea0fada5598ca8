/*
 * Checks steps whose action code starts with L, which put the list LstLA where the input box would
 * be. The rest of the code names the table line that is split into entries, and a label repeats
 * the chosen entry. Choosing the expected entry completes the step and builds the next one from
 * within the selection, which can happen even while the first build is still running.
 */
#include "SectionFixture.h"

#include "desktop/FrmMain.h"
#include "scene/SceneBuild.h"

namespace {
namespace Field = ket::scene::Field;
using ket::layout::Rect;

class ListBox : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        writeBankTable({QStringLiteral("001one"), QStringLiteral("002two"), QStringLiteral("003x|y|z"),
                        QStringLiteral("004a||b|")});
    }
    // For a list step the two line fields hold entry indexes counted from 0, not table lines. With
    // L003, init 001 selects "y" and answer 002 expects "z".
    static QString listStep(QStringView code, QStringView init, QStringView answer) {
        auto b = step(code);
        withInputBox(b, 1500, 3000, 2400, 1500).set(Field::InitTextLine, init).set(Field::AnswerLine, answer);
        return b.record();
    }
    static QStringList entries(FrmMain &w) {
        QStringList out;
        for (int i = 0; i < w.LstLA.ListCount(); ++i) out << w.LstLA.List(i);
        return out;
    }
};

TEST_F(ListBox, FillsFramesAndChoosesItsInitialEntry) {
    // Doubles the horizontal values alone: left 1500 becomes 3000 and width 2400 becomes 4800. The
    // frame bars lie inside the list, so the right one starts at 3000 + 4800 - 30 = 7770 and the
    // bottom one at 3000 + 1500 - 15 = 4485.
    ModData.ScaleX = 2;
    writeSteps({listStep(u"L003", u"001", u"002")});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_TRUE(w.LstLA.Visible());
    EXPECT_FALSE(w.Text1.Visible()) << "the list takes the input box's place";
    EXPECT_EQ(rectOf(w.LstLA), (Rect{3000, 3000, 4800, 1500}));
    EXPECT_EQ(entries(w), QStringList({"x", "y", "z"}));
    EXPECT_EQ(w.LstLA.ListIndex(), 1);
    EXPECT_EQ(w.LblXXK[0].Caption(), u"y");
    EXPECT_EQ(rectOf(w.LblXXK[0]).width, 4800);
    EXPECT_EQ(rectOf(w.PicLeft), (Rect{3000, 3000, 30, 1500}));
    EXPECT_EQ(rectOf(w.PicRight), (Rect{7770, 3000, 30, 1500}));
    EXPECT_EQ(rectOf(w.PicTop), (Rect{3000, 3000, 4800, 15}));
    EXPECT_EQ(rectOf(w.PicBottom), (Rect{3000, 4485, 4800, 15}));
    EXPECT_TRUE(w.PicBottom.Visible());
}

TEST_F(ListBox, ChoosingTheExpectedEntryHidesTheListAndAdvances) {
    writeSteps({listStep(u"L003", u"000", u"002"), step(u"0001").record(), step(u"9999").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    w.LstLA.setListIndex(1);
    EXPECT_EQ(w.LblXXK[0].Caption(), u"y");
    EXPECT_EQ(ModData.StepNo, 1) << "a wrong choice only shows its text";
    // Entry 2 is the answer. Setting the index from code runs the same check as a choice by hand,
    // so step 2 is built before this call returns.
    w.LstLA.setListIndex(2);
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_FALSE(w.LstLA.Visible());
    EXPECT_FALSE(w.PicLeft.Visible());
    EXPECT_EQ(w.LblXXK[0].Caption(), QString());
}

TEST_F(ListBox, EntriesKeepEmptyPiecesAndAnIndexOutsideThemSelectsNothing) {
    writeSteps({listStep(u"L004", u"007", u"001"), listStep(u"L000", u"000", u"001"), step(u"0001").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(entries(w), QStringList({"a", "", "b", ""}));
    EXPECT_EQ(w.LstLA.ListIndex(), -1);
    EXPECT_EQ(w.LblXXK[0].Caption(), QString());
    ModData.StepNo = 2;
    w.setData();
    EXPECT_EQ(entries(w), QStringList({"a", "", "b", ""})) << "line 0 is the table's last line";
    EXPECT_EQ(w.LblXXK[0].Caption(), u"a");
    ModData.StepNo = 3;
    w.setData();
    EXPECT_FALSE(w.LstLA.Visible());
    EXPECT_FALSE(w.PicTop.Visible());
    EXPECT_EQ(w.LblXXK[0].Caption(), QString());
}

TEST_F(ListBox, InitialChoiceThatIsTheAnswerCompletesTheStepInsideItsBuild) {
    // Initial choice and answer are both entry 2, so selecting it during step 1's build starts
    // step 2's build inside it.
    writeSteps({listStep(u"L003", u"002", u"002"), step(u"0001").record(), step(u"9999").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_FALSE(w.LstLA.Visible());
    // The outer build goes on over step 2's scene: it writes the chosen
    // entry's text again after the check emptied it (on the parked label).
    EXPECT_EQ(w.LblXXK[0].Caption(), u"z");
    EXPECT_EQ(rectOf(w.LblXXK[0]).left, -1);
    // Both the inner and the outer build must have been counted out again.
    EXPECT_EQ(ket::scene::runningBuilds(), 0);
}

} // namespace

// The practice desktop's handlers on steps written for each test, driven by
// the scripted examinee's real input events.
#include "../scene_windows/SceneFixture.h"
#include "testsupport/ScriptedExaminee.h"

#include "desktop/FrmMain.h"
#include "core/scene/CurrentStep.h"

#include <optional>

namespace {
namespace Field = ket::scene::Field;
using ket::scene::actionSlotText;
using ket::scene::StepRecordBuilder;
using ket::testsupport::ScriptedExaminee;

using namespace ket::keys;
constexpr int L = vbLeftButton, R = vbRightButton, M = vbMiddleButton;

// A target box in the middle of the desktop, branch `branch`.
StepRecordBuilder onTarget(QStringView code, QChar branch = u'0') {
    StepRecordBuilder b = step(code);
    b.setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 3000);
    b.setNumber(Field::TargetWidth, 1500).setNumber(Field::TargetHeight, 900);
    b.set(Field::TargetBranch, QString(branch));
    return b;
}

// Two steps after the tested one, so a jump to 3 shows where it went; no
// release on the target box completes them.
QStringList withFollowers(const StepRecordBuilder &first) {
    return {first.record(), step(u"7000").record(), step(u"7000").record(), step(u"9999").record()};
}

class DesktopActions : public SceneFixture {
protected:
    FrmMain &show(const QStringList &records) {
        writeSteps(records);
        ModData.StepNo = 1;
        ModData.QuestionStatus[1] = 0;
        FrmMain &w = *FrmMain_;
        w.Show();
        w.setData();
        examinee.emplace(w, [this](int ms) { rig.clock.advance(ms); });
        return w;
    }
    // The sMenu.sys of the program folder: every line "0" but `lines`.
    void writeMenuFile(const std::map<int, QString> &lines) {
        QStringList all(540, QStringLiteral("0"));
        for (const auto &[n, text] : lines) all[n - 1] = text;
        ket::writeLines(dir.filePath(QStringLiteral("sMenu.sys")), all);
    }
    std::optional<ScriptedExaminee> examinee;
};

TEST_F(DesktopActions, TargetReleaseGoesOnJumpsOrStaysByTheFirstRuleOfItsCode) {
    struct Case { const char16_t *code; QChar branch; int button, shift; int stepAfter; } cases[] = {
        {u"9101", u'0', L, vbShiftMask, 2},          // ButtonClick: left with Shift alone
        {u"9101", u'0', L, vbShiftMask | vbCtrlMask, 1},
        {u"9204", u'3', M, vbCtrlMask, 3},           // ... middle with Ctrl, by its target branch
        {u"0003", u'3', R, vbShiftMask | vbCtrlMask, 3},  // RightClick: any Shift state
        {u"0001", u'0', L, vbShiftMask, 1},          // LeftClick: no Shift at all
        {u"0001", u'3', R, 0, 1},               // the rule decides: no jump for a wrong button
        {u"7000", u'3', M, 0, 3},               // any other code jumps by a target branch
        {u"0002", u'3', L, 0, 1},               // ... but not a double click's own releases
        {u"9999", u'3', L, 0, 1},
    };
    for (const Case &c : cases) {
        FrmMain &w = show(withFollowers(onTarget(QStringView(c.code), c.branch)));
        examinee->click(w.Label1, c.button, c.shift);
        EXPECT_EQ(ModData.StepNo, c.stepAfter) << QString::fromUtf16(c.code).toStdString() << " button " << c.button;
    }
    FrmMain &w = show(withFollowers(onTarget(u"0002", u'3')));
    examinee->doubleClick(w.Label1);
    EXPECT_EQ(ModData.StepNo, 3) << "the double click takes the branch once";
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DesktopActions, ContextMenuShowsItsBlockAndAChosenItemEndsTheRelease) {
    // Set 4, menu 1: lines 406-420.  Row 2 holds four entries, one a separator.
    writeMenuFile({{406 + 3, QStringLiteral("后退|前进|-|另存为背景")}, {406 + 1, QStringLiteral("发送")}, {406 + 2, QStringLiteral("邮件|桌面")}});
    // The menu slot's code and a popup action code: one right release must
    // not open the next step's menu after the first one moved the step on.
    StepRecordBuilder first = onTarget(u"6123");
    first.set(Field::MenuSlot, u"R8123");
    FrmMain &w = show({first.record(), onTarget(u"6123").record(), step(u"9999").record()});
    QStringList shown;
    rig.dialogs.popups.push_back([&](forms::Menu &menu) {
        for (forms::Menu *item : menu.visibleItems()) shown << item->Caption();
        w.sTovkInde1[3].trigger();
    });
    examinee->click(w.Label1, R);
    EXPECT_EQ(shown, QStringList({"发送", "后退", "前进", "-", "另存为背景"}));
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_EQ(rig.dialogs.popupCalls.size(), 1u);

    // A wrong item, or one of another row, leaves the step.
    rig.dialogs.popups.push_back([&](forms::Menu &) { w.sTovkSub1[1].trigger(); });
    examinee->click(w.Label1, R);
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DesktopActions, MissingFilesShowNothingAndTheExerciseGoesOn) {
    // No sMenu.sys, no text table, no cursor file, no interface picture.
    StepRecordBuilder popup = onTarget(u"3110");
    StepRecordBuilder typed = step(u"0020");
    typed.setNumber(Field::InputX, 3000).setNumber(Field::InputY, 3000).setNumber(Field::InputWidth, 2000);
    typed.setNumber(Field::InputHeight, 300).set(Field::AnswerLine, u"001");
    StepRecordBuilder pointer = onTarget(u"0001").set(Field::CursorSlot, u"M0007");
    pointer.set(Field::WindowType, u"A");
    FrmMain &w = show({popup.record(), typed.record(), pointer.record(), step(u"9999").record()});
    examinee->click(w.Label1, R);
    EXPECT_TRUE(rig.dialogs.popupCalls.empty()) << "no menu to show";
    ModData.StepNo = 2;
    w.setData();
    examinee->type(w.Text1, QStringLiteral("anything"));
    EXPECT_EQ(ModData.StepNo, 2);
    ModData.StepNo = 3;
    w.setData();
    examinee->hover(w.Label1);
    EXPECT_EQ(w.Label1.MousePointer(), forms::vbDefault);
    examinee->hover(w.LblZHU[1]);
    EXPECT_TRUE(w.ImgMenu.Picture().isNull());
    examinee->click(w.Label1);
    EXPECT_EQ(ModData.StepNo, 4);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DesktopActions, OneKeyMayAnswerAStepAndTheShortcutOfTheNext) {
    StepRecordBuilder undo = step(u"7000").set(Field::WindowType, u"A");
    undo.set(Field::SlotA, actionSlotText(u'H', u"A2", 1, 0, 0, u'0'));
    FrmMain &w = show({step(u"6290").record(), undo.record(), step(u"0001").record(), step(u"9999").record()});
    examinee->key('Z', vbCtrlMask | vbShiftMask);
    examinee->key('Z', 0);
    EXPECT_EQ(ModData.StepNo, 1) << "the mask must be exact";
    examinee->key('Z', vbCtrlMask);
    EXPECT_EQ(ModData.StepNo, 3);

    // The second key slot reads 13 as Enter; the first and third as F2.
    StepRecordBuilder keySlots = step(u"7000");
    keySlots.set(Field::KeySlot(1), ket::scene::keySlotText(0, 13)).set(Field::KeySlot(2), ket::scene::keySlotText(0, 13));
    show({keySlots.record(), keySlots.record(), step(u"9999").record()});
    examinee->key(13);
    EXPECT_EQ(ModData.StepNo, 2);
    examinee->key(113);
    EXPECT_EQ(ModData.StepNo, 3);
    (void)w;
}

TEST_F(DesktopActions, HintFramesGoAroundWhereEachPathBeginsInHandHolding) {
    writeInterfacePicture(QStringLiteral("A00000"), 400, 19);
    writeInterfacePicture(QStringLiteral("1100W1"), 798, 39);
    StepRecordBuilder b = step(u"7000").set(Field::WindowType, u"A").set(Field::PaneCode, u"1");
    b.set(Field::SlotA, actionSlotText(u'H', u"A3", 2, 0, 0, u'0'));
    b.set(Field::SlotB, actionSlotText(u'H', u"25", 1, 0, 0, u'0'));
    b.set(Field::SlotC, actionSlotText(u'H', u"84", 10, 0, 0, u'0'));
    ModData.RunMode = 1;
    FrmMain &w = show({b.record(), step(u"9999").record()});
    rig.clock.advance(100);
    EXPECT_TRUE(w.ShapeMenu.Visible());
    EXPECT_EQ(w.ShapeMenu.Left(), w.LblZHU[3].Left());
    EXPECT_EQ(w.ShapeMenu.Width(), w.LblZHU[3].Width());
    EXPECT_TRUE(w.ShapeTool.Visible());
    EXPECT_EQ(w.ShapeTool.Width(), w.PicTool.Width() - 30);
    EXPECT_TRUE(w.ShapeStart.Visible());
    EXPECT_EQ(w.ShapeStart.Top(), 8520);
    EXPECT_FALSE(w.ShapeTable.Visible());

    ModData.RunMode = 2;
    w.setData();
    rig.clock.advance(100);
    EXPECT_FALSE(w.ShapeMenu.Visible());
    EXPECT_FALSE(w.ShapeTool.Visible());
}

TEST_F(DesktopActions, StartMenuCascadesToTheThirdLevelAndClosesWhenThePointerLeaves) {
    writeInterfacePicture(QStringLiteral("840077"), 180, 300);
    writeInterfacePicture(QStringLiteral("841077"), 150, 260);
    writeInterfacePicture(QStringLiteral("SS0377"), 120, 140);
    StepRecordBuilder b = step(u"7000");
    b.set(Field::SlotA, actionSlotText(u'H', u"84", 10, 3, 2, u'0'));
    FrmMain &w = show({b.record(), step(u"9999").record()});
    examinee->click(w.StartMenu);
    examinee->click(w.LblZHU[84]);
    examinee->click(w.Lbl1J[10]);
    ASSERT_TRUE(w.Pic2J.Visible());
    EXPECT_EQ(w.Pic2J.Left(), w.Pic1J.Left() + w.Pic1J.Width() - 15);
    examinee->click(w.Lbl2J[3]);
    ASSERT_TRUE(w.Pic3J.Visible());
    EXPECT_EQ(w.Pic3J.Left(), w.Pic2J.Left() + w.Pic2J.Width() - 15);
    EXPECT_EQ(w.Pic3J.Top(), w.Pic2J.Top() + w.Lbl2J[3].Top());
    examinee->hover(w.Lbl1J[9]);
    EXPECT_FALSE(w.Pic2J.Visible());
    EXPECT_FALSE(w.Pic3J.Visible());
    examinee->click(w.Lbl1J[10]);
    examinee->click(w.Lbl2J[3]);
    examinee->click(w.Lbl3J[2]);
    EXPECT_EQ(ModData.QuestionStatus[1], 9);
}

TEST_F(DesktopActions, RubberBandGrowsFromItsAnchorAndCountsOnlyInsideTheTarget) {
    StepRecordBuilder band = onTarget(u"0041");
    band.set(Field::ObjectCode, u"EE");
    band.setNumber(Field::SourceX, 1500).setNumber(Field::SourceY, 1500);
    band.setNumber(Field::SourceWidth, 300).setNumber(Field::SourceHeight, 300);
    FrmMain &w = show({band.record(), step(u"9999").record()});
    examinee->drag(w.Label4, w.LblZHU[1], vbShiftMask); // released far from the target
    EXPECT_FALSE(w.Shape6.Visible());
    EXPECT_EQ(ModData.StepNo, 1);
    examinee->drag(w.Label4, w.Label1, 0); // without the step's Shift state
    EXPECT_EQ(ModData.StepNo, 1);
    examinee->drag(w.Label4, w.Label1, vbShiftMask);
    EXPECT_EQ(ModData.StepNo, 2);
}

} // namespace

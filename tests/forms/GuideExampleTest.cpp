// The window of forms/README.md, as written there, loaded and driven.
#include "core/state/ModData.h"
#include "forms/Forms.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

// Fails on every call, to give the guarded statement in Form_Load something to skip.
QString readTitle() { throw ket::RuntimeError::fileNotFound("288890.rar"); }

class FrmTm : public Form {
public:
    Frame FrmZhuYa{this};
    Label LblBiao{this};
    Label LblMove{this};
    CommandButton CmdNext{&FrmZhuYa, "下一题"};
    TextBox RtbTM{&FrmZhuYa, true};
    ControlArray<CommandButton> CmTNO{Bounds{1, 40}, &FrmZhuYa};
    Timer TimeKS{this, 60000, true};
    Menu mIme{this, "输入法"};
    Menu mEng{&mIme, "英语（美国）"};
    int restored = 0, minutes = 0, chosen = 0;

    // The handlers are connected during construction, so they are in place before Form_Load runs
    // on the first access through FrmTm_.
    FrmTm() { wire(); }

protected:
    void Form_Load() override {
        setBorderStyle(vbBSNone);
        setTopMost(true);
        setWidth(4980 * ModData.ScaleX);
        LblBiao.setBackStyle(vbTransparent);
        LblBiao.setAutoSize(true);
        skip([&] { LblBiao.setCaption(readTitle()); });
    }
    // The window refuses to close while ExerciseEnded is 0; any other value, such as -1, lets it
    // go.
    void Form_QueryUnload(bool &cancel, int) override { cancel = ModData.ExerciseEnded == 0; }

private:
    void LblMove_MouseDown(int Button, int, double, double) {
        dragWindow(*this, Button);
        ++restored;
    }
    void CmdNext_Click() { RtbTM.setText("第2题"); }
    void TimeKS_Timer() { ++minutes; }
    void wire() {
        forms::on(LblMove.MouseDown, this, &FrmTm::LblMove_MouseDown);
        forms::on(CmdNext.Click, this, &FrmTm::CmdNext_Click);
        forms::on(TimeKS.Tick, this, &FrmTm::TimeKS_Timer);
        // The 40 buttons share one handler. `on` is given `i` here and passes it as Index, so
        // CmTNO[7] calls CmTNO_Click(7).
        for (int i = 1; i <= 40; ++i) forms::on(CmTNO[i].Click, i, this, &FrmTm::CmTNO_Click);
    }
    void CmTNO_Click(int Index) { chosen = Index; }
};

FormRef<FrmTm> FrmTm_;

TEST(GuideExample, TheReadmeWindowWorksAsDescribed) {
    TestRig rig;
    // Must be set before FrmTm_ is first used, because Form_Load reads ScaleX to work out the
    // width.
    ModData.ScaleX = 1;
    ModData.ExerciseEnded = 0;
    EXPECT_DOUBLE_EQ(FrmTm_->Width(), 4980);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "");  // the guarded caption was skipped
    FrmTm_->CmdNext.Click();
    EXPECT_EQ(FrmTm_->RtbTM.Text(), "第2题");
    // The right button starts no drag, so dragWindow returns at once and the handler still counts.
    FrmTm_->LblMove.MouseDown(vbRightButton, 0, 0, 0);
    EXPECT_EQ(FrmTm_->restored, 1);
    rig.clock.advance(120000);
    EXPECT_EQ(FrmTm_->minutes, 2);
    FrmTm_->CmTNO[7].Click();
    EXPECT_EQ(FrmTm_->chosen, 7);
    EXPECT_FALSE(FrmTm_.Unload());  // refused while the exercise runs
    ModData.ExerciseEnded = -1;
    EXPECT_TRUE(FrmTm_.Unload());
    // The window is gone, so this access makes a new one; the throw comes from 41 lying outside
    // the bounds 1 to 40.
    EXPECT_THROW(FrmTm_->CmTNO[41], ket::RuntimeError);
    // ModData is shared by the whole program, so it is put back to its defaults for the tests that
    // follow.
    ModData = ModDataRecord();
}

} // namespace

#pragma once
// The question panel: a small borderless, always-on-top window that floats
// over the practice desktop during every exercise.  It shows the current
// question as text or picture, the navigation and assistance buttons, the
// countdown or the list of unfinished questions; the question grid and the
// examinee data are pages laid over its body, and it can shrink to an icon.
// It is created by the first access to any of its controls, which the
// exercise starts rely on: its load runs with the exercise state of that
// moment.
#include "forms/Forms.h"

#include <array>
#include <cstdint>

namespace ket {
struct PanelCaptions;
} // namespace ket

class FrmTm : public forms::Form {
public:
    FrmTm();

    // --- pages (windowed, later ones lie above): the body, the grid and the
    // examinee data over it, and the minimised icon over everything
    forms::Frame FrmZhuYa{this};
    forms::Frame FrmSelect{this};
    forms::Frame FrmKSXX{this};
    forms::PictureBox FrmZXH{this};

    // --- title strip
    forms::Label LblBiao{this};
    forms::Label LblMove{this};
    forms::Image ImgZXH{this};
    forms::Label LblZXH{this};

    // --- the minimised icon
    forms::Label Label2{&FrmZXH};
    forms::Label Command2{&FrmZXH};

    // --- body
    forms::CommandButton CmdPre{&FrmZhuYa, QStringLiteral("上一题")};
    forms::CommandButton CmdNext{&FrmZhuYa, QStringLiteral("下一题")};
    forms::CommandButton CmdRedo{&FrmZhuYa, QStringLiteral("重做本题")};
    forms::CommandButton CmdBZBT{&FrmZhuYa, QStringLiteral("标识本题")};
    forms::CommandButton CmdSelect{&FrmZhuYa, QStringLiteral("选题")};
    forms::TextBox RtbTM{&FrmZhuYa, true};
    forms::PictureBox Image2{&FrmZhuYa};
    forms::CommandButton CmdEnd{&FrmZhuYa, QStringLiteral("结束考试")};
    forms::CommandButton CmdCZTS{&FrmZhuYa, QStringLiteral("手把手教")};
    forms::CommandButton Command1{&FrmZhuYa, QStringLiteral("答案演示")};
    forms::Label LblTime{&FrmZhuYa};
    forms::PictureBox PTime{&FrmZhuYa};
    forms::Label LblTimeJD{&PTime};
    forms::Label LblName{&FrmZhuYa};
    forms::Label LblIME{&FrmZhuYa};
    forms::PictureBox PicUnit{&FrmZhuYa};
    forms::Label LblUnit{&PicUnit};

    // --- question grid page
    forms::ControlArray<forms::CommandButton> CmTNO{forms::Elements{1, 40}, &FrmSelect};
    forms::CommandButton CmdSelFH{&FrmSelect, QStringLiteral("返回")};

    // --- examinee data page
    forms::Image Image1{&FrmKSXX};
    forms::ControlArray<forms::Label> Label1{forms::Elements{0, 5}, &FrmKSXX};
    forms::Label KsName1{&FrmKSXX};
    forms::Label KsZWH1{&FrmKSXX};
    forms::Label KsCC1{&FrmKSXX};
    forms::Label KsDAH1{&FrmKSXX};
    forms::Label KsKM1{&FrmKSXX};
    forms::Label KsSFZ1{&FrmKSXX};
    forms::CommandButton CmdKSFH{&FrmKSXX, QStringLiteral("返回")};

    // --- timers
    forms::Timer TimeKS{this, 60000, true};    // examination countdown
    forms::Timer TimerREDO{this, 100, false};  // deferred question load
    forms::Timer TimStartYS{this, 100, false}; // deferred demonstration start

    // --- the input-method menu, popped up from LblIME
    forms::Menu mIme{this, QStringLiteral("输入法")};
    forms::Menu mEng{&mIme, QStringLiteral("英语（美国）")};
    forms::ControlArray<forms::Menu> mCn{forms::Elements{1, 10}, &mIme};

    // Ticks of the deferred demonstration start.
    int StartTicks = 0;
    // The installed keyboard layouts (1 to 16, the rest 0) and the number of
    // the next Chinese item of the input-method menu, as built at the load.
    std::array<std::int32_t, 17> LayoutList{};
    int ImeNextItem = 1;

    // Loads question QuestionNo: its text or picture, the navigation
    // buttons, the title and the unfinished list; marks it visited, restarts
    // it at step 1 and has the desktop build the scene of that step.
    void DqExam();
    // One caption set: the three lower buttons, which tell the kind of
    // exercise and decide what they do, and the unfinished list's strip.
    void writeCaptions(const ket::PanelCaptions &set);
    // Starts the demonstration of the current question from step 1: the
    // demonstration window takes over at the second tick of TimStartYS.
    void startDemo();
    // No countdown, demonstration start or question load after the end.
    void stopTimers();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, int UnloadMode) override;

private:
    void placeControls();
    void fillTexts();
    void placeGrid();
    void buildImeMenu();

    void Form_KeyUp(int &KeyCode, int Shift);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void FrmZhuYa_MouseMove(int Button, int Shift, double X, double Y);
    void LblMove_MouseDown(int Button, int Shift, double X, double Y);
    void LblMove_MouseMove(int Button, int Shift, double X, double Y);
    void LblZXH_Click();
    void LblZXH_MouseMove(int Button, int Shift, double X, double Y);
    void FrmZXH_MouseDown(int Button, int Shift, double X, double Y);
    void FrmZXH_MouseMove(int Button, int Shift, double X, double Y);
    void Label2_MouseDown(int Button, int Shift, double X, double Y);
    void Command2_Click();
    void Command2_MouseMove(int Button, int Shift, double X, double Y);
    void PicUnit_KeyUp(int &KeyCode, int Shift);
    void RtbTM_Click();
    void RtbTM_KeyUp(int &KeyCode, int Shift);
    void TimerREDO_Timer();
    void TimeKS_Timer();
    void CmdPre_Click();
    void CmdNext_Click();
    void CmdRedo_Click();
    void CmdBZBT_Click();
    void CmdSelect_Click();
    void CmTNO_Click(int Index);
    void CmdSelFH_Click();
    void CmdCZTS_Click();
    void CmdKSFH_Click();
    void Command1_Click();
    void TimStartYS_Timer();
    void LblIME_Click();
    void mEng_Click();
    void mCn_Click(int Index);
    void CmdEnd_Click();
    void wire() {
        forms::on(KeyUp, this, &FrmTm::Form_KeyUp);
        forms::on(MouseMove, this, &FrmTm::Form_MouseMove);
        forms::on(FrmZhuYa.MouseMove, this, &FrmTm::FrmZhuYa_MouseMove);
        forms::on(LblMove.MouseDown, this, &FrmTm::LblMove_MouseDown);
        forms::on(LblMove.MouseMove, this, &FrmTm::LblMove_MouseMove);
        forms::on(LblZXH.Click, this, &FrmTm::LblZXH_Click);
        forms::on(LblZXH.MouseMove, this, &FrmTm::LblZXH_MouseMove);
        forms::on(FrmZXH.MouseDown, this, &FrmTm::FrmZXH_MouseDown);
        forms::on(FrmZXH.MouseMove, this, &FrmTm::FrmZXH_MouseMove);
        forms::on(Label2.MouseDown, this, &FrmTm::Label2_MouseDown);
        forms::on(Command2.Click, this, &FrmTm::Command2_Click);
        forms::on(Command2.MouseMove, this, &FrmTm::Command2_MouseMove);
        forms::on(PicUnit.KeyUp, this, &FrmTm::PicUnit_KeyUp);
        forms::on(RtbTM.Click, this, &FrmTm::RtbTM_Click);
        forms::on(RtbTM.KeyUp, this, &FrmTm::RtbTM_KeyUp);
        // The question text is read-only and never keeps a highlighted selection.
        forms::on(RtbTM.DblClick, this, &FrmTm::clearSelection);
        forms::on(RtbTM.KeyPress, this, &FrmTm::clearSelection);
        forms::on(RtbTM.MouseDown, this, &FrmTm::clearSelection);
        forms::on(RtbTM.MouseMove, this, &FrmTm::clearSelection);
        forms::on(RtbTM.MouseUp, this, &FrmTm::clearSelection);
        forms::on(TimerREDO.Tick, this, &FrmTm::TimerREDO_Timer);
        forms::on(TimeKS.Tick, this, &FrmTm::TimeKS_Timer);
        forms::on(CmdPre.Click, this, &FrmTm::CmdPre_Click);
        forms::on(CmdNext.Click, this, &FrmTm::CmdNext_Click);
        forms::on(CmdRedo.Click, this, &FrmTm::CmdRedo_Click);
        forms::on(CmdBZBT.Click, this, &FrmTm::CmdBZBT_Click);
        forms::on(CmdSelect.Click, this, &FrmTm::CmdSelect_Click);
        for (int i = 1; i <= 40; ++i) forms::on(CmTNO[i].Click, i, this, &FrmTm::CmTNO_Click);
        forms::on(CmdSelFH.Click, this, &FrmTm::CmdSelFH_Click);
        forms::on(CmdCZTS.Click, this, &FrmTm::CmdCZTS_Click);
        forms::on(CmdKSFH.Click, this, &FrmTm::CmdKSFH_Click);
        forms::on(Command1.Click, this, &FrmTm::Command1_Click);
        forms::on(TimStartYS.Tick, this, &FrmTm::TimStartYS_Timer);
        forms::on(LblIME.Click, this, &FrmTm::LblIME_Click);
        forms::on(mEng.Click, this, &FrmTm::mEng_Click);
        for (int i = 1; i <= 10; ++i) forms::on(mCn[i].Click, i, this, &FrmTm::mCn_Click);
        forms::on(CmdEnd.Click, this, &FrmTm::CmdEnd_Click);
    }

    void clearSelection();
    void showTimeLeft();
    void showQuestion();
    void chooseLayout(std::int32_t layout);
    void endUnitStudy();
    void endReview();
    void handInAtTimeUp();
    void closeExercise();

    // The layout each item of the input-method menu stands for: mEng, then
    // mCn(1) to mCn(10).
    std::array<std::int32_t, 11> itemLayouts_{};
};

extern forms::FormRef<FrmTm> FrmTm_;

// The panel at the practice desktop's bottom-right corner.
void dockPanel();
// The practice desktop back to a normal window, shown and active, so that
// keys go to it while the topmost panel stays over it.
void restoreDesktop();

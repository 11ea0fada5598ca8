#include "panel/FrmCZTS.h"

#include "core/frontend/StartState.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "panel/FrmTm.h"
#include "panel/HandInConfirmation.h"

using namespace forms;

forms::FormRef<FrmCZTS> FrmCZTS_;

namespace {

const QString kTipsFont = QStringLiteral("宋体");
constexpr OleColor kHeadingColour = 0x00FF0000;
constexpr OleColor kTipsColour = 0x000000FF;
constexpr OleColor kEtchDark = 0x00808080;
constexpr OleColor kEtchLight = 0x00FFFFFF;

const QString kTipsText = QStringLiteral(
    "1.正式考试时不能看答案。\r\n\r\n"
    "2.如果有不会做的题目，在结束考试后，可以点“本次错题复习”或者“本次考题复习”，"
    "这时，所有试题都可以查看答案（手把手教和操作演示都可以）。\r\n\r\n"
    "3.如果你等不及了，可以点“我想立即看答案”。");

const QString kShowAnswerWarning = QStringLiteral(
    "立即看答案将不能测试您的实际水平，如果你坚持现在看答案，成绩将不记入本次练习记录！\r\n"
    "您现在就要看答案吗？");

} // namespace

// Sizes and places are design twips, used unscaled.
FrmCZTS::FrmCZTS() {
    makeExamDialog(*this, QStringLiteral("操作提示"), 4815, 5130);

    Shape1.Move(60, 60, 4695, 5010);
    Shape1.setBorderColor(kEtchDark);
    Shape2.Move(75, 75, 4695, 5010);
    Shape2.setBorderColor(kEtchLight);

    Label3.Move(240, 360);
    Label3.setBackStyle(vbTransparent);
    Label3.setAutoSize(true);
    Label3.setForeColor(kHeadingColour);
    Label3.setFontName(kTipsFont);
    Label3.setFontSize(12);
    Label3.setCaption(QStringLiteral("请注意!!!"));
    Label2.Move(240, 840, 4380, 3540);
    Label2.setBackStyle(vbTransparent);
    Label2.setForeColor(kTipsColour);
    Label2.setFontName(kTipsFont);
    Label2.setFontSize(15);
    Label2.setCaption(kTipsText);

    Command1.Move(360, 4440, 1815, 375);
    Command1.setDefault(true);
    Command2.Move(2520, 4440, 1815, 375);
    Command2.setCancel(true);
    wire();
}

void FrmCZTS::Form_Load() { setTopMost(true); }

void FrmCZTS::Form_Click() { Unload(); }

void FrmCZTS::Label2_Click() { Unload(); }

void FrmCZTS::Label3_Click() { Unload(); }

void FrmCZTS::Command1_Click() { Unload(); }

// Seeing the answer turns the paper into practice: it is still handed in as
// an examination, but its score no longer counts for the paper's best.
void FrmCZTS::Command2_Click() {
    if (MsgBox(kShowAnswerWarning, vbYesNo + vbDefaultButton1, QStringLiteral("不建议您立即看答案")) != vbYes) return;
    // The time may run out while the question is open: the countdown then
    // closes this dialog and hands the paper over, and an answer given after
    // that must not bring the panel, the desktop or a demonstration back.
    if (FrmCZTS_.ifExists() != this) return;
    ModData.RunMode = ket::state::kPractice;
    // The practice captions of the two help buttons; the end button and the
    // hidden list stay the examination's.
    const ket::PanelCaptions &practice = ket::panelCaptions(ket::ExerciseKind::Unit);
    FrmTm_->CmdCZTS.setCaption(practice.cmdCZTS);
    FrmTm_->Command1.setCaption(practice.command1);
    ModData.ExerciseEnded = kFalse;
    ModData.ExamStartTime = QStringLiteral("-1");
    Unload();
    FrmMain_->Show();
    FrmTm_->startDemo();
}

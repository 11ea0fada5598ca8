// The panel's buttons: moving between questions, the mark, the question
// grid, hand-holding or the examinee data, and the demonstration start or
// the tips dialog.
#include "common/TextFile.h"
#include "core/frontend/StartState.h"
#include "core/panel/QuestionGrid.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "panel/FrmCZTS.h"
#include "panel/FrmTm.h"
#include "panel/QuestionIndex.h"

using namespace forms;

namespace {

// The demonstration window takes over at this tick of TimStartYS.
constexpr int kHandOverTick = 2;

} // namespace

// --- moving between questions

void FrmTm::CmdPre_Click() {
    ModData.QuestionNo = static_cast<std::int16_t>(ModData.QuestionNo - 1);
    if (ModData.QuestionNo < 1) ModData.QuestionNo = 1;
    DqExam();
}

void FrmTm::CmdNext_Click() {
    ModData.QuestionNo = static_cast<std::int16_t>(ModData.QuestionNo + 1);
    if (ModData.QuestionNo > ModData.QuestionCount) ModData.QuestionNo = ModData.QuestionCount;
    DqExam();
}

// The question again from its first step; a completed one stays completed.
void FrmTm::CmdRedo_Click() { DqExam(); }

// The mark shows in the grid until the question is loaded again; it never
// touches the status, so a completed question keeps its points.
void FrmTm::CmdBZBT_Click() { question(ModData.Marked, ModData.QuestionNo) = true; }

// --- the question grid, coloured as the statuses stand now

void FrmTm::CmdSelect_Click() {
    for (int i = 1; i <= ket::state::kMaxQuestions; ++i)
        skip([&] {
            const auto colour = ket::panel::gridColour(ModData.QuestionStatus[i], ModData.Marked[i]);
            if (colour) CmTNO(i).setBackColor(*colour);
        });
    skip([&] { FrmSelect.setVisible(true); });
}

void FrmTm::CmTNO_Click(int Index) {
    ModData.QuestionNo = static_cast<std::int16_t>(Index);
    skip([&] { FrmSelect.setVisible(false); });
    DqExam();
}

void FrmTm::CmdSelFH_Click() { skip([&] { FrmSelect.setVisible(false); }); }

// --- hand-holding, or the examinee data in an examination

void FrmTm::CmdCZTS_Click() {
    if (CmdCZTS.Caption() == ket::panelCaptions(ket::ExerciseKind::Exam).cmdCZTS) {
        FrmKSXX.setVisible(true);
        return;
    }
    // The hint and both frames of the step are placed already; the hint
    // timer frames what the hint names now that the hint shows.
    ModData.RunMode = ket::state::kHandHolding;
    FrmMain_->LHelp.setVisible(true);
    FrmMain_->Shape1.setVisible(true);
    FrmMain_->Shape4.setVisible(true);
    FrmMain_->setWindowState(vbNormal);
    FrmMain_->TimerDisFK.setEnabled(true);
    FrmMain_->Show();
}

void FrmTm::CmdKSFH_Click() { FrmKSXX.setVisible(false); }

// --- the demonstration, or the tips dialog in an examination

void FrmTm::Command1_Click() {
    if (Command1.Caption() == ket::panelCaptions(ket::ExerciseKind::Exam).command1) {
        skip([] { FrmCZTS_->Show(vbModal); });
        return;
    }
    ModData.DemoRunning = kTrue;
    // The question shown again as it stands, without a new scene and without
    // ending hand-holding.
    skip([] { ket::readTextLine(ModData.QuestionListPath, ModData.QuestionNo, ModData.QuestionLine); });
    showQuestion();
    skip([&] { startDemo(); });
}

void FrmTm::startDemo() {
    ModData.StepNo = 1;
    // Before the demonstration window loads: its scene and pointer act only
    // while a demonstration runs.
    ModData.DemoRunning = kTrue;
    TimStartYS.setEnabled(true);
}

// The panel and the desktop stay on screen for two ticks, then hand over.
void FrmTm::TimStartYS_Timer() {
    StartTicks = StartTicks + 1;
    if (StartTicks < kHandOverTick) return;
    StartTicks = 0;
    skip([&] { TimStartYS.setEnabled(false); });
    skip([] { FrmMain_->setVisible(false); });
    skip([&] { setVisible(false); });
    skip([] { FrmYanShi_->setVisible(true); });
    ModData.DemoRunning = kTrue;
}

// The examination's countdown and the end button: a unit study saves its
// progress, an examination goes to the hand-in confirmations, a review may
// take the questions completed in it off the paper's wrong-question list.
#include "core/frontend/StartState.h"
#include "core/panel/ExerciseEnd.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "frontend/FrmFengmian.h"
#include "panel/FrmCZTS.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"
#include "panel/FrmTm.h"
#include "platform/Services.h"

using namespace forms;

using platform::programFolder;

namespace {

const QString kTimeUp = QStringLiteral("时间已到，自动交卷！");
const QString kPruneQuestion = QStringLiteral("本次答对的题目要从“错题复习”中去掉吗？\r\n"
                                              "如果你认为掌握的还不太好，建议你点“否”，把它们保留在错题记录中。");

} // namespace

// --- the countdown

void FrmTm::TimeKS_Timer() {
    // Unit study and reviews have no countdown, nor has a spent one: it stops
    // at its first tick.
    if (ModData.FileBase != ket::state::kPaperFileBase || ModData.MinutesLeft <= 0) {
        skip([&] { TimeKS.setEnabled(false); });
        return;
    }
    skip([&] { ModData.MinutesLeft = static_cast<std::int16_t>(ModData.MinutesLeft - 1); });
    skip([&] { showTimeLeft(); });
    if (ModData.MinutesLeft == 0) handInAtTimeUp();
}

// The time is up once: the countdown stops at 0 and the paper goes to the
// first hand-in confirmation, over nothing else.  A confirmation already
// open only gets the message; the tips dialog and a demonstration give way
// first, the demonstration handing the desktop back as its own end does,
// with the question loaded again, but the panel left hidden.
void FrmTm::handInAtTimeUp() {
    skip([&] { TimeKS.setEnabled(false); });
    const bool confirming = FrmEnd1_.exists() || FrmEnd2_.exists();
    if (!confirming) {
        if (TimStartYS.Enabled()) {
            skip([&] { TimStartYS.setEnabled(false); });
            StartTicks = 0;
            ModData.DemoRunning = kFalse;
        }
        if (FrmCZTS_.exists()) skip([] { FrmCZTS_.Unload(); });
        if (FrmYanShi_.exists()) {
            ModData.StepNo = 1;
            ModData.DemoRunning = kFalse;
            skip([] { FrmYanShi_.Unload(); });
            skip([] { FrmMain_->Show(); });
            DqExam();
        }
    }
    skip([] { MsgBox(kTimeUp, vbOKOnly, ModData.ModuleName); });
    if (!confirming) skip([] { FrmEnd1_->Show(vbModal); });
}

// --- the end button, by its caption

void FrmTm::CmdEnd_Click() {
    const QString caption = CmdEnd.Caption();
    if (caption == ket::panelCaptions(ket::ExerciseKind::Unit).cmdEnd) {
        endUnitStudy();
    } else if (caption == ket::panelCaptions(ket::ExerciseKind::Exam).cmdEnd) {
        // The examination goes on behind the confirmations, which either
        // hand it in or dock the panel and show it again.
        skip([&] { Move(0, 0); });
        skip([&] { Hide(); });
        skip([] { FrmEnd1_->Show(vbModal); });
    } else {
        endReview();
    }
}

void FrmTm::endUnitStudy() {
    stopTimers();
    skip([] {
        const QString line = ket::panel::doneFlagsLine(ModData.DoneFlag, ModData.QuestionCount);
        ket::panel::saveUnitProgress(programFolder(), ModData.SetIndex, line, ModData.UnitCount);
    });
    ModData.ExerciseEnded = kTrue;
    ket::clearStatuses();
    closeExercise();
}

void FrmTm::endReview() {
    if (ModData.SetIndex == ket::state::kReviewSet) {
        skip([&] { Hide(); });
        int answer = vbNo;
        skip([&] { answer = MsgBox(kPruneQuestion, vbYesNo + vbQuestion + vbDefaultButton2); });
        if (answer == vbYes)
            skip([] {
                ket::panel::pruneWrongQuestions(programFolder(), ModData.ReviewPaper, ModData.ReviewCodes,
                                                ModData.QuestionStatus);
            });
    }
    ModData.ExerciseEnded = kTrue;
    stopTimers();
    closeExercise();
}

void FrmTm::stopTimers() {
    skip([&] { TimeKS.setEnabled(false); });
    skip([&] { TimStartYS.setEnabled(false); });
    skip([&] { TimerREDO.setEnabled(false); });
}

// The desktop and the panel go, the cover comes back.
void FrmTm::closeExercise() {
    skip([] { FrmMain_.Unload(); });
    skip([&] { Unload(); });
    skip([] { FrmFengmian_->Show(); });
}

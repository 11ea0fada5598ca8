#include "frontend/StartExercise.h"

#include "core/frontend/StartState.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "frontend/FrmFengmian.h"
#include "frontend/FrmLogon.h"
#include "panel/FrmChengji.h"
#include "panel/FrmTm.h"
#include "platform/Services.h"

using ket::ExerciseKind;

namespace {

ExerciseKind kindOf(StartForm form) {
    switch (form) {
    case StartForm::Exam: return ExerciseKind::Exam;
    case StartForm::Unit: return ExerciseKind::Unit;
    case StartForm::ReviewFromScoreSheet:
    case StartForm::ReviewFromCover: break;
    }
    return ExerciseKind::Review;
}

// The window the exercise was started from goes.
void unloadStarter(StartForm form) {
    switch (form) {
    case StartForm::Exam: FrmLogon_.Unload(); break;
    case StartForm::Unit:
    case StartForm::ReviewFromCover: FrmFengmian_.Unload(); break;
    case StartForm::ReviewFromScoreSheet: FrmChengji_.Unload(); break;
    }
}

// An exam's grid back to plain buttons; a review's grid only as long as
// the review.
void setGrid(StartForm form) {
    const ket::PanelCaptions &set = ket::panelCaptions(kindOf(form));
    if (set.gridButtonFace)
        for (int i = 1; i <= ket::state::kMaxQuestions; ++i) FrmTm_->CmTNO(i).setBackColor(forms::vbButtonFace);
    if (set.gridHideBeyondCount)
        for (int i = ModData.QuestionCount + 1; i <= ket::state::kMaxQuestions; ++i) FrmTm_->CmTNO(i).setVisible(false);
}

// The caption set, then the starter's short title that the deferred
// question load replaces.
void writeCaptions(StartForm form) {
    const ket::PanelCaptions &set = ket::panelCaptions(kindOf(form));
    FrmTm_->writeCaptions(set);
    if (set.lblBiao) FrmTm_->LblBiao.setCaption(*set.lblBiao);
    if (set.lblUnit) FrmTm_->LblUnit.setCaption(*set.lblUnit);
}

// Question 1 loads on the panel one tick later, with the state complete.
void deferQuestionLoad() {
    ModData.QuestionNo = 1;
    FrmTm_->TimerREDO.setEnabled(true);
}

// The window shown last is the active one.
void showDesktopThenPanel() {
    FrmMain_->Show();
    FrmTm_->Show();
}

void showPanelThenDesktop() {
    FrmTm_->Show();
    FrmMain_->Show();
}

QDateTime now() { return platform::services().clock->now(); }

} // namespace

void startExercise(StartForm form) {
    switch (form) {
    case StartForm::Exam:
        ket::clearStatuses();
        unloadStarter(form);
        setGrid(form);
        ket::stampExamStart(now());
        deferQuestionLoad();
        writeCaptions(form);
        showDesktopThenPanel();
        break;
    case StartForm::Unit:
        unloadStarter(form);
        ket::clearStatuses();
        ModData.QuestionNo = 1;
        writeCaptions(form);
        FrmTm_->TimerREDO.setEnabled(true);
        showPanelThenDesktop();
        break;
    case StartForm::ReviewFromScoreSheet:
        setGrid(form);
        writeCaptions(form);
        deferQuestionLoad();
        unloadStarter(form);
        showDesktopThenPanel();
        // A panel left over from the exam keeps its place and its countdown
        // unless told otherwise.
        dockPanel();
        FrmTm_->TimeKS.setEnabled(false);
        break;
    case StartForm::ReviewFromCover:
        unloadStarter(form);
        ket::setReviewFlags();
        setGrid(form);
        writeCaptions(form);
        deferQuestionLoad();
        showPanelThenDesktop();
        break;
    }
}

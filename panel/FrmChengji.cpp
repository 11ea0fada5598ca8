#include "panel/FrmChengji.h"

#include "common/RuntimeError.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/frontend/StartState.h"
#include "core/panel/ScoreSheet.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "frontend/FrmFengmian.h"
#include "frontend/StartExercise.h"
#include "panel/ChengjiArt.h"
#include "panel/FrmTm.h"
#include "panel/TmArt.h"
#include "platform/Services.h"

using namespace forms;

forms::FormRef<FrmChengji> FrmChengji_;

using platform::programFolder;

namespace {

constexpr OleColor kWindowColour = 0x00FEF9F6;
constexpr OleColor kCompletedColour = 0x0000FF00;
constexpr OleColor kNotCompletedColour = 0x000000FF;
const QString kButtonFont = QStringLiteral("宋体");
constexpr double kButtonFontSize = 12;
constexpr double kGridPitch = 430; // design twips of one grid square
constexpr int kGridColumns = 10;

} // namespace

FrmChengji::FrmChengji() {
    wire();

    setCaption(QStringLiteral("成绩"));
    setBorderStyle(vbBSNone);
    setShowInTaskbar(false);
    setBackColor(kWindowColour);
    setIcon(forms::Picture(ket::panel::art::windowIcon()));
    setWidth(15360);
    setHeight(11790);
    setWindowState(vbMaximized);

    Picture1.setBorderStyle(vbBSNone);
    Picture1.setAutoSize(true);
    Picture1.setPicture(forms::Picture(ket::panel::art::scoreSheetPage()));
    for (CommandButton *b : {&Command3, &Command1, &Command2}) b->setFontName(kButtonFont);
    Label1.setFontName(kButtonFont);
    Label1.setFontSize(12);
    Label1.setFontBold(true);
    Label1.setBackStyle(vbTransparent);
    Label1.setAutoSize(true);
    Label1.setCaption(QStringLiteral("得分：0分"));
    Frame1.setBorderStyle(vbBSNone);
    for (CommandButton &b : CmTNO) b.setStyle(vbButtonGraphical);
}

void FrmChengji::Form_Load() {
    if (FrmMain_.exists()) FrmMain_.Unload();
    if (FrmTm_.exists()) FrmTm_.Unload();
    Command3.setVisible(true);
    placeControls();
    showHandIn();
}

void FrmChengji::placeControls() {
    const double sx = ModData.ScaleX, sy = ModData.ScaleY;
    const struct { CommandButton &button; double left, width; } buttons[] = {
        {Command3, 2880, 2175}, {Command1, 5160, 2175}, {Command2, 7440, 1095},
    };
    for (const auto &b : buttons) {
        b.button.Move(b.left * sx, 4080 * sy, b.width * sx, 495 * sy);
        b.button.setFontSize(kButtonFontSize * sx);
    }
    Label1.Move(5310 * sx, 5040 * sy);
    Frame1.Move(3900 * sx, 5520 * sy);
}

// Scores the paper and records it; a record that cannot be written is
// told, and the sheet still shows the score.
void FrmChengji::showHandIn() {
    const double sx = ModData.ScaleX, sy = ModData.ScaleY;
    const ket::panel::HandIn handIn = ket::panel::recordHandIn(programFolder(), platform::services().clock->now());
    wrongCodes_ = handIn.wrongCodes;
    for (int i = 1; i <= ket::state::kMaxQuestions; ++i) {
        CommandButton &b = CmTNO(i);
        b.setCaption(QString::number(i));
        b.Move(kGridPitch * sx * ((i - 1) % kGridColumns), kGridPitch * sy * ((i - 1) / kGridColumns),
               kGridPitch * sx, kGridPitch * sy);
        const bool completed = ModData.QuestionStatus[i] == ket::state::kCompleted;
        b.setBackColor(completed ? kCompletedColour : kNotCompletedColour);
        b.setFontBold(true);
        b.setToolTipText(handIn.tooltips.value(i - 1));
    }
    const CommandButton &last = CmTNO(ket::state::kMaxQuestions);
    Frame1.setWidth(last.Left() + last.Width() + 30 * sx);
    Frame1.setHeight(last.Top() + last.Height() + 30 * sy);
    Frame1.setEnabled(true);
    Label1.setCaption(ket::panel::scoreCaption(handIn.score));
    if (!ket::panel::wrongQuestionReviewOffered(ModData.SeatNo)) Command3.setEnabled(false);
    ModData.ExamStartTime = QStringLiteral("-1");
    if (!handIn.recorded())
        MsgBox(ket::panel::handInNotRecordedMessage(handIn), vbOKOnly + vbExclamation);
}

void FrmChengji::Timer1_Timer() {
    centrePage(*this, Picture1);
    Timer1.setEnabled(false);
}

// The review of the whole paper on the examination's own exercise files:
// a start of its own that changes only what the review needs.
void FrmChengji::Command1_Click() {
    ModData.RunMode = ket::state::kPractice;
    ModData.ExerciseEnded = kFalse;
    for (int i = 1; i <= ket::state::kMaxQuestions; ++i) ModData.DoneFlag[i] = QStringLiteral("F");
    Unload();
    ModData.ReviewPaper = ModData.SetIndex;
    FrmTm_->writeCaptions(ket::panelCaptions(ket::ExerciseKind::Review));
    FrmMain_->Show();
    FrmTm_->Show();
    FrmTm_->LblBiao.setCaption(QStringLiteral("考题复习-"));
    FrmTm_->LblUnit.setCaption(QString());
    ModData.QuestionNo = 1;
    FrmTm_->TimerREDO.setEnabled(true);
    dockPanel();
    FrmTm_->TimeKS.setEnabled(false);
}

void FrmChengji::Command2_Click() {
    if (FrmMain_.exists()) FrmMain_.Unload();
    Unload();
    FrmFengmian_->Show();
}

void FrmChengji::Command3_Click() {
    ModData.RunMode = ket::state::kPractice;
    ModData.ReviewPaper = ModData.SetIndex;
    InitShiTI();
}

// The score sheet's review builder: the questions this hand-in left undone
// into the review slot, then the review starts.  They are taken as scored,
// not from the list file: a refused write leaves there an older list, or a
// link leads to a file that is no list at all.  None left, or a review that
// cannot be built, is told and the score sheet stays.
void FrmChengji::InitShiTI() {
    ket::ReviewOutcome outcome;
    try {
        outcome = ket::buildReviewOf(ket::ReviewSource::ScoreSheet, wrongCodes_);
    } catch (const ket::RuntimeError &e) {
        outcome.message = e.message();
    }
    if (outcome.start) startExercise(StartForm::ReviewFromScoreSheet);
    else MsgBox(outcome.message, vbOKOnly);
}

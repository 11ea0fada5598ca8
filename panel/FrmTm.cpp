/*
 * Shows the current question beside the simulated desktop and keeps its title, its unfinished list
 * and its status in step. ModData holds the shared state: a starter fills it first, QuestionNo
 * selects the question, and DqExam loads it, either from Form_Load or on a tick of TimerREDO.
 * Steps run one by one in skip, so a failed one, such as an unreadable picture, does not stop
 * those after it. Most mouse and key handlers only tidy the panel and hand the keyboard back to
 * the desktop through restoreDesktop.
 */
#include "panel/FrmTm.h"

#include "common/TextFile.h"
#include "core/frontend/StartState.h"
#include "core/panel/PanelTexts.h"
#include "core/scene/StepNavigation.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "panel/QuestionIndex.h"
#include "panel/TmArt.h"

using namespace forms;

// Using -> creates the form when there is none, so code that must not bring the panel back asks
// exists() or ifExists() first.
forms::FormRef<FrmTm> FrmTm_;

namespace {

using ket::state::kExam;
using ket::state::kMaxQuestions;
using ket::state::kPaperFileBase;
using ket::state::kPractice;
using ket::state::kReviewSet;
using ket::state::kUnitFileBase;

} // namespace

// Nothing set in this body depends on ModData or the screen scale; what does waits for Form_Load.
FrmTm::FrmTm() {
    wire();

    // What the window is at design time.
    setBorderStyle(vbBSNone);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setPicture(forms::Picture(ket::panel::art::titleBar()));
    setIcon(forms::Picture(ket::panel::art::windowIcon()));

    LblBiao.setBackStyle(vbTransparent);
    LblBiao.setFontName(QStringLiteral("宋体"));
    LblBiao.setFontBold(true);
    LblBiao.setForeColor(vbWhite);
    LblBiao.setAutoSize(true);
    LblMove.setBackStyle(vbTransparent);
    LblZXH.setBackStyle(vbTransparent);
    LblZXH.setToolTipText(QStringLiteral("最小化"));
    ImgZXH.setPicture(forms::Picture(ket::panel::art::hoverMark()));
    ImgZXH.setVisible(false);

    FrmZhuYa.setBorderStyle(vbBSNone);
    FrmSelect.setBorderStyle(vbBSNone);
    FrmKSXX.setBorderStyle(vbBSNone);
    FrmKSXX.setVisible(false);
    FrmZXH.setBorderStyle(vbBSNone);
    FrmZXH.setAutoSize(true);
    FrmZXH.setPicture(forms::Picture(ket::panel::art::panelIcon()));
    FrmZXH.setVisible(false);
    Label2.setBackStyle(vbTransparent);
    Label2.Move(0, 0, 855, 255);
    Command2.setBackStyle(vbTransparent);

    // These tips are set once. writeCaptions later changes the captions of CmdCZTS, Command1 and
    // CmdEnd, but leaves their tips as they are here.
    const struct { CommandButton &button; const char16_t *tip; } tips[] = {
        {CmdPre, u"上一题"},   {CmdNext, u"下一题"},   {CmdRedo, u"重做本题"}, {CmdBZBT, u"标志本题"},
        {CmdSelect, u"选题"},  {CmdEnd, u"结束考试"}, {CmdCZTS, u"手把手教"}, {Command1, u"答案演示"},
        {CmdSelFH, u"返回"},   {CmdKSFH, u"返回"},
    };
    for (const auto &t : tips) t.button.setToolTipText(QString::fromUtf16(t.tip));

    RtbTM.setScrollBars(vbVertical);
    RtbTM.setLocked(true);
    RtbTM.setFontName(QStringLiteral("宋体"));
    Image2.setBackColor(vbWhite);
    Image2.setBorderStyle(vbBSNone);
    Image2.setAutoSize(true);

    LblTime.setBorderStyle(vbFixedSingle);
    LblTime.setCaption(QStringLiteral("剩余50分钟"));
    LblTimeJD.setBackColor(vbBlue);
    // The bar starts with no width; showTimeLeft gives it its length.
    LblTimeJD.Move(0, 0, 0, 255);
    LblName.setBorderStyle(vbFixedSingle);
    LblIME.setBorderStyle(vbFixedSingle);
    LblIME.setCaption(QStringLiteral("EN"));
    LblIME.setBackColor(vbBlue);
    LblIME.setForeColor(vbWhite);
    PicUnit.setVisible(false);
    LblUnit.setBackStyle(vbTransparent);
    LblUnit.setAutoSize(true);
    LblUnit.setCaption(QStringLiteral("未完成的题目:"));

    for (CommandButton &b : CmTNO) b.setStyle(vbButtonGraphical);
    CmdSelFH.Move(0, 0, 1095, 375);

    Image1.setStretch(true);
    Image1.setPicture(forms::Picture(ket::panel::art::photo()));
    const char16_t *fieldNames[] = {u"姓    名：", u"座 位 号：", u"场    次：", u"档 案 号：", u"报考科目：", u"身份证号："};
    // The bound must match the six names above: k = 5 takes the last one.
    for (int k = 0; k <= 5; ++k) {
        Label1[k].setBackStyle(vbTransparent);
        Label1[k].setAutoSize(true);
        Label1[k].setCaption(QString::fromUtf16(fieldNames[k]));
    }
    for (Label *value : {&KsName1, &KsZWH1, &KsCC1, &KsDAH1, &KsKM1, &KsSFZ1}) {
        value->setBackStyle(vbTransparent);
        value->setAutoSize(true);
    }
    CmdKSFH.Move(0, 0, 1335, 435);

    for (int i = 1; i <= 10; ++i) mCn[i].setCaption(QStringLiteral("中文%1").arg(i));
    mIme.setVisible(false);
}

// The order matters: the size comes before the place, which is computed from it, and the controls
// are placed and filled before DqExam shows a question in them.
void FrmTm::Form_Load() {
    const double sx = ModData.ScaleX, sy = ModData.ScaleY;
    skip([&] { Move(Left(), Top(), 4980 * sx, 3630 * sy); });
    // With 30 questions this hides buttons 31 up to kMaxQuestions; with a full paper the loop does
    // not run.
    for (int i = ModData.QuestionCount + 1; i <= kMaxQuestions; ++i) skip([&] { CmTNO(i).setVisible(false); });
    StartTicks = 0;
    skip([&] {
        // Whatever is not an examination gets the unit captions here. The review of a whole paper
        // has no case of its own: its starter calls writeCaptions with the Review set.
        const auto kind = ModData.RunMode == kExam ? ket::ExerciseKind::Exam : ket::ExerciseKind::Unit;
        writeCaptions(ket::panelCaptions(kind));
    });
    skip([&] { setTopMost(true); });
    // Puts the lower right corner at 12000 by 9000 design twips. At scale 1 the panel of 4980 by
    // 3630 lands at 7020, 5370.
    skip([&] { Move(12000 * sx - Width(), 9000 * sy - Height()); });
    skip([&] { placeControls(); });
    skip([&] { fillTexts(); });
    skip([&] { placeGrid(); });
    skip([&] { FrmSelect.setVisible(false); });
    skip([&] { FrmKSXX.setVisible(false); });
    // Question 1 counts as visited from the start, whatever QuestionNo is; DqExam then treats the
    // question it loads in the same way.
    ModData.QuestionStatus[1] = ket::state::kVisited;
    buildImeMenu();
    // Loading the question creates the desktop, whose load docks the panel.
    DqExam();
}

// A close passes only if code asks for it and ExerciseEnded is no longer 0. The hand-in therefore
// sets ExerciseEnded before it unloads the panel; in the other order the unload would be refused.
void FrmTm::Form_QueryUnload(bool &cancel, int UnloadMode) {
    // The panel stays while the exercise runs: only the end of the exercise
    // lets it go.  The examinee never closes it: a close from the window
    // manager after a unit study or review left ExerciseEnded at -1 would
    // take the end button, and with it the unit's progress, away.
    if (UnloadMode != vbFormCode || ModData.ExerciseEnded == 0) cancel = true;
}

// Changes the end button and the unfinished list as well as the two help buttons. FrmCZTS sets its
// two captions directly for that reason, as the other two must stay the examination's.
void FrmTm::writeCaptions(const ket::PanelCaptions &set) {
    CmdCZTS.setCaption(set.cmdCZTS);
    Command1.setCaption(set.command1);
    CmdEnd.setCaption(set.cmdEnd);
    PicUnit.setVisible(set.picUnitVisible);
}

void FrmTm::fillTexts() {
    skip([&] { KsName1.setCaption(ModData.ExamineeName); });
    skip([&] { KsZWH1.setCaption(ModData.SeatNo); });
    skip([&] { KsCC1.setCaption(ModData.BatchNo); });
    skip([&] { KsDAH1.setCaption(ModData.ArchiveNo); });
    skip([&] { KsKM1.setCaption(ModData.ModuleName); });
    skip([&] { KsSFZ1.setCaption(ModData.IdCardNo); });
    skip([&] { showTimeLeft(); });
    skip([&] { LblName.setCaption(ModData.ExamineeName); });
}

void FrmTm::showTimeLeft() {
    LblTime.setCaption(ket::panel::timeLeftCaption(ModData.MinutesLeft));
    // The length is worked out from the width PTime has at this moment, so a later change of
    // PTime's width needs another call.
    LblTimeJD.setWidth(ket::panel::timeBarWidth(ModData.MinutesLeft, PTime.Width()));
}

// The question's text, or its picture and no text, from QuestionLine.
void FrmTm::showQuestion() {
    const ket::panel::QuestionContent shown = ket::panel::questionContent(ModData.QuestionLine);
    skip([&] { RtbTM.setText(shown.text); });
    skip([&] { Image2.setVisible(false); });
    // The path is joined with nothing between its parts, so a separator or a dot has to come with
    // the parts themselves.
    if (shown.isPicture) {
        // A picture that cannot be read leaves the one shown before.
        skip([&] { Image2.setPicture(LoadPicture(ModData.BankPath + shown.pictureId + ModData.FileExt)); });
        skip([&] { Image2.setVisible(true); });
        skip([&] { RtbTM.setText(QString()); });
    }
}

// QuestionNo must already name the wanted question, from 1 to QuestionCount. Callers change it
// first and then come here, directly or through TimerREDO.
void FrmTm::DqExam() {
    using namespace ket;
    skip([&] {
        // The first question has no way back and the last no way on; a paper of one question
        // disables both buttons.
        CmdPre.setEnabled(ModData.QuestionNo > 1);
        CmdNext.setEnabled(ModData.QuestionNo < ModData.QuestionCount);
    });
    // showQuestion takes its content from QuestionLine, so the line must be read before it.
    skip([&] { readTextLine(ModData.QuestionListPath, ModData.QuestionNo, ModData.QuestionLine); });
    showQuestion();
    skip([&] { FrmMain_->Timer2.setEnabled(true); });
    // The title is settled by overwriting: the paper's title first, then the unit's, then the
    // review's. A review set passes through all three and keeps the last; if a later one fails,
    // the earlier title stays.
    skip([&] { LblBiao.setCaption(panel::paperTitle(ModData.ModuleName, ModData.SetIndex, ModData.QuestionNo)); });
    if (ModData.FileBase == kUnitFileBase || ModData.SetIndex == kReviewSet)
        skip([&] {
            const bool completed = question(ModData.DoneFlag, ModData.QuestionNo) != scene::kNotDoneFlag;
            LblBiao.setCaption(scene::unitTitle(ModData.SetIndex, ModData.QuestionNo, ModData.QuestionCount, completed));
        });
    if (ModData.SetIndex == kReviewSet)
        skip([&] { LblBiao.setCaption(scene::reviewTitle(ModData.QuestionNo, ModData.QuestionCount)); });
    // The list follows the done flags by default and is replaced by one from QuestionStatus for
    // papers and reviews. That one sees the statuses as they were before this load, since they are
    // updated below.
    skip([&] { LblUnit.setCaption(scene::unfinishedByDoneFlag(ModData.DoneFlag, ModData.QuestionCount)); });
    if (ModData.FileBase == kPaperFileBase || ModData.SetIndex == kReviewSet)
        skip([&] { LblUnit.setCaption(scene::unfinishedByStatus(ModData.QuestionStatus, ModData.QuestionCount)); });
    skip([&] {
        // A reference, so the assignment writes into ModData. FrmEnd1 reads the same array: once
        // loaded here, a question no longer counts there as never visited.
        auto &status = question(ModData.QuestionStatus, ModData.QuestionNo);
        if (status != state::kCompleted) status = state::kVisited;
        // Loading a question takes its mark away; a completed one stays completed.
        question(ModData.Marked, ModData.QuestionNo) = false;
    });
    // Steps are counted within one question, so a newly loaded one starts again at the first.
    ModData.StepNo = 1;
    // Hand-holding lasts until a question is loaded; an exam stays an exam.
    if (ModData.RunMode != kExam) ModData.RunMode = kPractice;
    skip([] { restoreDesktop(); });
}

// Works as a one-shot: a starter enables it and the tick loads QuestionNo once. It is switched off
// after the load, so DqExam must not ask for another load through this timer.
void FrmTm::TimerREDO_Timer() {
    DqExam();
    TimerREDO.setEnabled(false);
}

// --- the keyboard goes back to the desktop

void FrmTm::Form_KeyUp(int &, int) { skip([] { restoreDesktop(); }); }

void FrmTm::PicUnit_KeyUp(int &, int) { skip([] { restoreDesktop(); }); }

void FrmTm::clearSelection() { skip([&] { RtbTM.setSelLength(0); }); }

// The text is locked but can still be selected and take the keyboard, so both are undone after a
// click.
void FrmTm::RtbTM_Click() {
    clearSelection();
    skip([] { restoreDesktop(); });
}

// Keys can select text just as the mouse can, so a released key is treated like a click.
void FrmTm::RtbTM_KeyUp(int &, int) { RtbTM_Click(); }

// --- hover mark of the minimise spot

void FrmTm::Form_MouseMove(int, int, double, double) { skip([&] { ImgZXH.setVisible(false); }); }

// No leave event is handled for the minimise spot; the mark goes when the pointer moves over the
// areas around it.
void FrmTm::FrmZhuYa_MouseMove(int, int, double, double) { skip([&] { ImgZXH.setVisible(false); }); }

void FrmTm::LblMove_MouseMove(int, int, double, double) { skip([&] { ImgZXH.setVisible(false); }); }

void FrmTm::LblZXH_MouseMove(int, int, double, double) { skip([&] { ImgZXH.setVisible(true); }); }

// --- drag, minimise and restore

void FrmTm::LblMove_MouseDown(int Button, int, double, double) {
    skip([&] { dragWindow(*this, Button); });
    skip([] { restoreDesktop(); });
}

// Minimising shrinks the window to the size of its icon instead of using the window state, as the
// panel has no taskbar button to bring it back. The second Move needs the new width and height to
// put the lower right corner at 2700 by 8550 design twips.
void FrmTm::LblZXH_Click() {
    skip([&] { Move(Left(), Top(), FrmZXH.Width(), FrmZXH.Height()); });
    skip([&] { Move(2700 * ModData.ScaleX - Width(), 8550 * ModData.ScaleY - Height()); });
    skip([&] { FrmZXH.setVisible(true); });
}

void FrmTm::FrmZXH_MouseDown(int Button, int, double, double) {
    skip([&] { dragWindow(*this, Button); });
    skip([&] { Command2.setBorderStyle(vbBSNone); });
}

// Takes away the border that Command2 gets while the pointer is over it.
void FrmTm::FrmZXH_MouseMove(int, int, double, double) { skip([&] { Command2.setBorderStyle(vbBSNone); }); }

void FrmTm::Label2_MouseDown(int Button, int, double, double) {
    skip([&] { dragWindow(*this, Button); });
    skip([&] { Command2.setBorderStyle(vbBSNone); });
    skip([] { restoreDesktop(); });
}

void FrmTm::Command2_MouseMove(int, int, double, double) { skip([&] { Command2.setBorderStyle(vbFixedSingle); }); }

// The desktop becomes a normal window first, because dockPanel reads its place and size. The panel
// gets its full size back before docking for the same reason; 4980 by 3630 must agree with
// Form_Load.
void FrmTm::Command2_Click() {
    skip([] { restoreDesktop(); });
    skip([&] { Move(Left(), Top(), 4980 * ModData.ScaleX, 3630 * ModData.ScaleY); });
    skip([] { dockPanel(); });
    skip([&] { FrmZXH.setVisible(false); });
}

// --- shared with the desktop and the starters

void dockPanel() {
    // Aligns the lower right corners of both windows. With a desktop at 0, 0 of 12000 by 9000 and
    // a panel of 4980 by 3630, the result is 7020, 5370. The panel must already have its final
    // size.
    const double left = FrmMain_->Left() + FrmMain_->Width() - FrmTm_->Width();
    FrmTm_->setLeft(left);
    const double top = FrmMain_->Top() + FrmMain_->Height() - FrmTm_->Height();
    FrmTm_->setTop(top);
}

// The state is set back to normal before Show, so a minimised or maximised desktop returns at its
// ordinary size. A missing desktop is created by this call, so it belongs only where the exercise
// is to go on.
void restoreDesktop() {
    FrmMain_->setWindowState(vbNormal);
    FrmMain_->Show();
}

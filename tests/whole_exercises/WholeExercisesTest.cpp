// Whole exercises on the sample module as an examinee goes through them:
// the login or the cover's tile, every question answered on the practice
// desktop by the scripted examinee, the panel's buttons and the hand-in
// dialogs clicked with the mouse, and the record files compared as bytes.
#include "../panel_windows/PanelFixture.h"

#include "frontend/FrmFengmian.h"
#include "frontend/FrmLogon.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"
#include "testsupport/ScriptedExaminee.h"

#include <QDir>

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

class WholeExercises : public PanelFixture {
protected:
    // Paper 1's forty codes as the paper index holds them.
    static QString paperCode(int question) {
        return readTextLine(ModData.BankPath + QStringLiteral("288891.rar"), 3).mid(4 * (question - 1), 4);
    }

    testsupport::ScriptedExaminee examinee() {
        return testsupport::ScriptedExaminee(*FrmMain_, [this](int ms) { rig.clock.advance(ms); });
    }

    // The login page as the cover's paper tile opens it, the seat number
    // typed, the login button clicked and the bar run to the exam's start.
    void logIn() {
        paperStarter(0);
        FrmLogon &f = *FrmLogon_;
        f.Show();
        rig.clock.advance(100);
        f.TxtZwh.setText(QStringLiteral("5"));
        click(f.CmdLog);
        // The bar's seven ticks start the exam, the panel's deferred load and
        // the desktop's step loader follow a tick apart.
        rig.clock.advance(900);
    }

    // "交卷" in both confirmations, as they open.
    void handInWhenAsked() {
        recordModals(2, [](Form &f) {
            if (auto *first = dynamic_cast<FrmEnd1 *>(&f)) click(first->Command1);
            else if (auto *second = dynamic_cast<FrmEnd2 *>(&f)) click(second->Command1);
        });
    }

    // Answers the questions of the running exercise whose numbers `answer`
    // accepts, moving on with the panel's next button.
    void work(const std::function<bool(int)> &answer) {
        testsupport::ScriptedExaminee ex = examinee();
        for (int q = 1; q <= ModData.QuestionCount; ++q) {
            ASSERT_EQ(ModData.QuestionNo, q);
            if (answer(q)) {
                ASSERT_TRUE(ex.answerQuestion()) << "question " << q << ": " << ex.lastAction().toStdString();
            }
            if (q < ModData.QuestionCount) {
                click(FrmTm_->CmdNext);
                rig.clock.advance(100);
            }
        }
    }

    static QString recordLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")) + "\r\n\r\n"; }
};

TEST_F(WholeExercises, MockExamFromTheLoginToTheScoreSheetAndItsWrongQuestionReview) {
    const QString records = ksdata("288892.rar");
    const QString wrongList = ksdata("182400.rar");
    ASSERT_EQ(bytes(records), QByteArray("2024-05-31 14:30:09\r\n85\r\n\r\n\r\n\r\n\r\n\r\n"));
    logIn();
    ASSERT_TRUE(FrmTm_.exists());
    ASSERT_EQ(ModData.RunMode, state::kExam);
    ASSERT_EQ(ModData.QuestionCount, 40);
    const QString started = ModData.ExamStartTime;

    // Every question but the 3rd and the 7th, then the end button.
    work([](int q) { return q != 3 && q != 7; });
    handInWhenAsked();
    click(FrmTm_->CmdEnd);

    ASSERT_EQ(shownModal<FrmEnd1>(), 1) << "the end button's click: " << testsupport::input::lastPress();
    EXPECT_EQ(shownModal<FrmEnd2>(), 1);
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_FALSE(FrmMain_.exists());
    ASSERT_TRUE(FrmChengji_.exists());
    FrmChengji &sheet = *FrmChengji_;
    EXPECT_EQ(sheet.Label1.Caption(), "得分：95分");
    for (int q = 1; q <= 40; ++q)
        EXPECT_EQ(sheet.CmTNO(q).BackColor(), q == 3 || q == 7 ? vbRed : vbGreen) << q;
    EXPECT_EQ(bytes(wrongList), (paperCode(3) + paperCode(7) + "\r\n").toLatin1());
    EXPECT_EQ(bytes(records), recordLines({started, "95", "", "", "", ""}).toLatin1());

    // The wrong-question review: the two questions; the first answered, and
    // the end takes it off the list.
    click(sheet.Command3);
    rig.clock.advance(100);
    EXPECT_FALSE(FrmChengji_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_EQ(ModData.QuestionCount, 2);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "错题复习  第1/2题");
    EXPECT_EQ(FrmTm_->CmdEnd.Caption(), "结束复习");
    testsupport::ScriptedExaminee ex = examinee();
    ASSERT_TRUE(ex.answerQuestion()) << ex.lastAction().toStdString();
    rig.dialogs.answer(vbYes);
    click(FrmTm_->CmdEnd);
    EXPECT_EQ(bytes(wrongList), (paperCode(7) + "\r\n").toLatin1());
    EXPECT_FALSE(FrmTm_.exists());
    ASSERT_TRUE(FrmFengmian_.exists());
    // The cover's record of the paper: this examination and its score.
    EXPECT_EQ(FrmFengmian_->LblKSInFo(0).Caption(), "最后考试时间 " + started + "  最好成绩 95");
    EXPECT_EQ(bytes(records), recordLines({started, "95", "", "", "", ""}).toLatin1()) << "a review records nothing";
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(WholeExercises, UnitStudySavesItsProgressAndTheCoverCountsIt) {
    const QString progress = ksdata("288893.rar");
    FrmFengmian &cover = *FrmFengmian_;
    cover.Show();
    click(cover.LblTiKu);
    ASSERT_TRUE(cover.LblJinRuXX(0).Visible());
    EXPECT_EQ(cover.LblUnitWei(0).Caption(), "4");
    click(cover.LblJinRuXX(0));
    rig.clock.advance(100);
    ASSERT_TRUE(FrmTm_.exists());
    ASSERT_EQ(ModData.QuestionCount, 8);
    EXPECT_EQ(FrmTm_->LblUnit.Caption(), "未完成的题目 3 5 7 8");

    // Question 3 from the grid, answered; the list and the title follow.
    click(FrmTm_->CmdSelect);
    click(FrmTm_->CmTNO(3));
    rig.clock.advance(100);
    testsupport::ScriptedExaminee ex = examinee();
    ASSERT_TRUE(ex.answerQuestion()) << ex.lastAction().toStdString();
    EXPECT_EQ(FrmTm_->LblUnit.Caption(), "未完成的题目 5 7 8");
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "第1单元  第3/8题（已完成）");

    const QStringList before = QString::fromLatin1(bytes(progress)).split(QStringLiteral("\r\n"));
    click(FrmTm_->CmdEnd);
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_FALSE(FrmMain_.exists());
    QStringList after = before;
    after[0] = QStringLiteral("TTTTFTFF");
    EXPECT_EQ(bytes(progress), after.join(QStringLiteral("\r\n")).toLatin1());
    ASSERT_TRUE(FrmFengmian_.exists());
    EXPECT_EQ(FrmFengmian_->LblUnitWei(0).Caption(), "3");
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(WholeExercises, TimeUpHandsThePaperInOnTheVirtualClock) {
    const QString records = ksdata("288892.rar");
    logIn();
    ASSERT_TRUE(FrmTm_.exists());
    const QString started = ModData.ExamStartTime;
    testsupport::ScriptedExaminee ex = examinee();
    ASSERT_TRUE(ex.answerQuestion()) << ex.lastAction().toStdString();

    handInWhenAsked();
    rig.dialogs.calls.clear();
    rig.clock.advance(50 * 60000);

    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt, "时间已到，自动交卷！");
    EXPECT_EQ(rig.dialogs.calls[0].title, ModData.ModuleName);
    EXPECT_EQ(ModData.MinutesLeft, 0);
    ASSERT_TRUE(FrmChengji_.exists());
    EXPECT_EQ(FrmChengji_->Label1.Caption(), "得分：2.5分");
    // A lower score than the best keeps the best; the time is this exam's.
    EXPECT_EQ(bytes(records), recordLines({started, "85", "", "", "", ""}).toLatin1());
    QString wrong;
    for (int q = 2; q <= 40; ++q) wrong += paperCode(q);
    EXPECT_EQ(bytes(ksdata("182400.rar")), (wrong + "\r\n").toLatin1());

    // Back to the cover.
    click(FrmChengji_->Command2);
    EXPECT_FALSE(FrmChengji_.exists());
    EXPECT_TRUE(FrmFengmian_.exists());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace

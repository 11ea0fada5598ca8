// The login window on the sample module: its two pages, the key filter of
// the identity-card box, the login button, the progress bar and the leave
// button.
#include "SampleFixture.h"

#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"
#include "desktop/FrmMain.h"
#include "frontend/FrmFengmian.h"
#include "frontend/FrmLogon.h"
#include "panel/FrmTm.h"

#include <QApplication>
#include <QClipboard>

using namespace ket;
using namespace ket::test;
using namespace forms;
namespace input = ket::testsupport::input;

namespace {


// The tests here drive the window through real clicks and key presses on its widgets, while timers
// run on the rig's clock and move just when a test advances it. The form returned by both helpers
// is a reference into FrmLogon_, so it is good until that form is unloaded.
class Login : public SampleFixture {
protected:
    explicit Login(double dpi = 96) : SampleFixture(dpi) {}

    // The cover's paper tile, then the centring tick.
    FrmLogon &open(int paper) {
        // The paper is chosen before the form is first touched, because showing the form loads it
        // and the load derives the exercise file names from that choice.
        paperStarter(paper);
        FrmLogon_->Show();
        rig.clock.advance(100);
        return *FrmLogon_;
    }
    // RunMode is written after open(), so neither the starter nor the form's load can overwrite
    // the value a test wants in place at the moment of the click.
    FrmLogon &logIn(const QString &seat, const QString &id, int runModeBefore = 3) {
        FrmLogon &f = open(0);
        ModData.RunMode = static_cast<std::int16_t>(runModeBefore);
        f.TxtZwh.setText(seat);
        f.TxtSFZ.setText(id);
        input::click(*f.CmdLog.widget());
        return f;
    }
};

// 120 dpi gives a scale of 96 / 120 = 0.8, so a scaled place differs visibly from an unscaled one.
class ScaledLogin : public Login {
protected:
    ScaledLogin() : Login(120) {}
};

TEST_F(ScaledLogin, PagesArePlacedScaledAndTheLoginPageIsCentred) {
    // Asserted rather than expected, since the figures below are worked out with 0.8 and would all
    // mislead if the scale were different.
    ASSERT_DOUBLE_EQ(ModData.ScaleX, 0.8);
    FrmLogon &f = open(0);
    // Half of the leftover width goes to the left. The second page takes the same corner, so
    // turning the page does not make it jump.
    EXPECT_DOUBLE_EQ(f.Picture1.Left(), (f.Width() - f.Picture1.Width()) / 2);
    EXPECT_DOUBLE_EQ(f.Picture1.Top(), (f.Height() - f.Picture1.Height()) / 2);
    EXPECT_DOUBLE_EQ(f.Picture2.Left(), f.Picture1.Left());
    EXPECT_DOUBLE_EQ(f.Picture2.Top(), f.Picture1.Top());
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_FALSE(f.Picture2.Visible());
    // Places scale, the sizes of the boxes, buttons and bar do not.
    EXPECT_DOUBLE_EQ(f.TxtSFZ.Left(), 5070 * 0.8);
    // For instance 4905 * 0.8 = 3924 from the top, while the width of the same box stays at 3255.
    EXPECT_DOUBLE_EQ(f.TxtSFZ.Top(), 4905 * 0.8);
    EXPECT_DOUBLE_EQ(f.TxtSFZ.Width(), 3255);
    EXPECT_DOUBLE_EQ(f.CmdExit.Left(), 6660 * 0.8);
    EXPECT_DOUBLE_EQ(f.CmdExit.Height(), 495);
    EXPECT_DOUBLE_EQ(f.LblDate.Top(), 5250 * 0.8);
    // P2 mixes both rules: its width scales to 8268, its height stays at 180.
    EXPECT_DOUBLE_EQ(f.P2.Width(), 10335 * 0.8);
    EXPECT_DOUBLE_EQ(f.P2.Height(), 180);
    // This starting width is the base from which the login's ticks widen LJD.
    EXPECT_DOUBLE_EQ(f.LJD.Width(), 255);
    EXPECT_EQ(f.TxtZwh.Text(), kSeatSample);
    EXPECT_EQ(f.TxtSFZ.Text(), kIdCardSample);
    // The load names the paper's exercise files.
    EXPECT_TRUE(ModData.QuestionListPath.endsWith(QStringLiteral("288850.rar")));
    EXPECT_TRUE(ModData.StepFilePath.endsWith(QStringLiteral("288800.rar")));
}

// The load fills the box with a sample number, so each part of this test sets its own starting
// text first.
TEST_F(Login, IdCardBoxTakesDigitsAndALastXWhetherTypedOrPasted) {
    FrmLogon &f = open(0);
    QWidget *box = f.TxtSFZ.widget();
    f.TxtSFZ.setText(QString());
    input::click(*box);
    input::type(QStringLiteral("12a3-4 x"));
    // The letter, the dash and the blank are dropped. So is the x, because four digits stand
    // before it and it is accepted as the 18th character.
    EXPECT_EQ(f.TxtSFZ.Text(), "1234");
    // A paste without a character of its own passes the filter character by
    // character: the first x finds 16 characters, the second 17.
    QApplication::clipboard()->setText(QStringLiteral("5678b90123456x7x"));
    // The 1234 already in the box counts too: with 5678 and 90123456 it makes 16, the 7 makes 17,
    // and the b is dropped on the way.
    input::key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.TxtSFZ.Text(), "12345678901234567x");
    f.TxtSFZ.setText(QStringLiteral("12345678901234567"));
    // The cursor goes behind the 17th digit, so that the typed x lands in last place.
    f.TxtSFZ.setSelStart(17);
    input::key(Qt::Key_X);
    EXPECT_EQ(f.TxtSFZ.Text(), "12345678901234567x");
    // Ctrl+V types a control character, which the filter discards, and with
    // it the paste.
    f.TxtSFZ.setText(QString());
    QApplication::clipboard()->setText(QStringLiteral("4401"));
    input::key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.TxtSFZ.Text(), "");
    // The seat box takes every character, up to three.
    f.TxtZwh.setText(QString());
    input::click(*f.TxtZwh.widget());
    input::type(QStringLiteral("a1bc"));
    EXPECT_EQ(f.TxtZwh.Text(), "a1b");
}

// Blanks around a seat number are cut and a single digit is padded, so " 7 " becomes 07 and an
// empty box 00. A seat with a letter, even a full-width one, is kept as typed and switches RunMode
// from 2 to 3.
TEST_F(Login, LoginButtonBuildsThePaperAndFillsTheConfirmationPage) {
    // RunMode 2 beforehand shows that a marked seat sets the exam mode.
    struct Case {
        // A null idCard means that the expected number is whatever idCardNumber makes of the typed
        // text. The full 18-character number is expected back unchanged.
        const char16_t *seat, *id, *seatNo, *idCard;
        int runMode;
    } cases[] = {
        {u" 7 ", u"1234", u"07", nullptr, 2},
        {u"a12", u"44010619991231001X", u"a12", u"44010619991231001X", 3},
        {u"Ａ1", u"", u"Ａ1", nullptr, 3},
        {u"", u"", u"00", nullptr, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.seat).toStdString());
        // Set to a value the login must replace, so that the 0 checked below cannot be a leftover.
        ModData.ExerciseEnded = -1;
        FrmLogon &f = logIn(QString::fromUtf16(c.seat), QString::fromUtf16(c.id), 2);
        const QString idCard = c.idCard ? QString::fromUtf16(c.idCard) : idCardNumber(QString::fromUtf16(c.id));
        EXPECT_EQ(ModData.SeatNo, QString::fromUtf16(c.seatNo));
        EXPECT_EQ(ModData.IdCardNo, idCard);
        EXPECT_EQ(ModData.RunMode, c.runMode);
        EXPECT_EQ(ModData.ExerciseEnded, 0);
        EXPECT_EQ(f.LblZwh.Caption(), ModData.SeatNo);
        EXPECT_EQ(f.LblSfz.Caption(), idCard);
        EXPECT_EQ(f.LblName.Caption(), "Qomv1");
        EXPECT_EQ(f.LblCC.Caption(), "18");
        EXPECT_EQ(f.LblDah.Caption(), "888888");
        EXPECT_EQ(f.LblKm.Caption(), ModData.ModuleName);
        EXPECT_EQ(f.LblDate.Caption(), "2024年03月05日");
        EXPECT_FALSE(f.Picture1.Visible());
        EXPECT_TRUE(f.Picture2.Visible());
        EXPECT_TRUE(f.Timer2.Enabled());
        EXPECT_EQ(readLines(ModData.QuestionListPath).size(), 40);
        EXPECT_EQ(ModData.StepStart[1], 1);
        // StepStart counts from 1, and entry 41 lies just past the fortieth question. With at
        // least one step for each question it cannot be below 41.
        EXPECT_GT(ModData.StepStart[41], 40);
        // Without this the next case would find the form still on its second page instead of a
        // fresh load.
        FrmLogon_.Unload();
    }
}

TEST_F(Login, MissingBankFileEndsTheProgramBeforeThePageTurns) {
    QFile::remove(ModData.BankPath + QStringLiteral("288891.rar"));
    FrmLogon &f = open(0);
    // The click goes through dispatch so that the failure is collected in rig.fatalErrors, where
    // the test can inspect it.
    dispatch([&] { input::click(*f.CmdLog.widget()); });
    ASSERT_EQ(rig.fatalErrors.size(), 1u);
    EXPECT_TRUE(rig.fatalErrors[0].message().contains(QStringLiteral("288891.rar")));
    EXPECT_FALSE(f.Picture2.Visible());
}

TEST_F(Login, BarStartsTheExamOnItsSeventhTick) {
    FrmLogon &f = logIn(QStringLiteral("5"), QStringLiteral("1234"));
    // Six ticks of 100 ms widen the bar by 1500 each, to 255 + 9000 = 9255, and the form is still
    // there.
    rig.clock.advance(600);
    ASSERT_TRUE(FrmLogon_.exists());
    EXPECT_DOUBLE_EQ(f.LJD.Width(), 255 + 6 * 1500);
    // Asked through exists(), because dereferencing FrmTm_ would itself create the panel and hide
    // a missing or early start.
    EXPECT_FALSE(FrmTm_.exists());
    rig.clock.advance(100);
    EXPECT_FALSE(FrmLogon_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_TRUE(FrmTm_->Visible());
    EXPECT_TRUE(FrmMain_->Visible());
    EXPECT_EQ(ModData.ExamStartTime, "2024-03-05 09:30:00");
    EXPECT_EQ(FrmTm_->CmdEnd.Caption(), "结束考试");
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(Login, LeaveAsksAndOnlyYesGoesBackToTheCover) {
    FrmLogon &f = open(0);
    f.TxtZwh.setText(QStringLiteral("9"));
    // The answer has to be queued before the click, since the handler asks its question while the
    // click is still running.
    rig.dialogs.answer(vbNo);
    input::click(*f.CmdExit.widget());
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt, "确实要退出考试系统吗？");
    EXPECT_EQ(rig.dialogs.calls[0].title, "Qomv软件");
    // The second button is No, so a hasty Enter keeps the candidate in the exam.
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
    ASSERT_TRUE(FrmLogon_.exists());
    // The typed seat shows that the form was left alone, not unloaded and loaded anew with the
    // sample text.
    EXPECT_EQ(f.TxtZwh.Text(), "9");
    EXPECT_FALSE(FrmFengmian_.exists());

    rig.dialogs.answer(vbYes);
    input::click(*f.CmdExit.widget());
    EXPECT_FALSE(FrmLogon_.exists());
    ASSERT_TRUE(FrmFengmian_.exists());
    EXPECT_TRUE(FrmFengmian_->Visible());
    // Leaving returns to the cover and does not end the program.
    EXPECT_TRUE(rig.endCodes.empty());
}

} // namespace

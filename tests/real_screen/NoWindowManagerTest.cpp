// A kiosk session runs the program on an X display without a window
// manager: nothing honours a window's wish to stay on top, and every step
// raises the desktop.  The question panel stays above it all the same, and
// the examination is handed in through it.
#include "RealScreenFixture.h"

#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"
#include "testsupport/ScriptedExaminee.h"

using namespace ket::test;
using namespace ket::testsupport;

namespace {

class NoWindowManager : public RealScreen {
protected:
    // The panel's own pixels, and nothing of another window, where it lies.
    void expectPanelOnTop(const char *when) {
        EXPECT_GT(shownShare(*FrmTm_, screenPixels(QStringLiteral("no-wm-") + QLatin1String(when))), 0.98)
            << "the panel is covered " << when;
        EXPECT_EQ(input::coveringWindow(*FrmTm_->CmdEnd.widget()), nullptr) << when;
    }
};

TEST_F(NoWindowManager, ThePanelStaysAboveTheDesktopUpToTheHandIn) {
    ASSERT_FALSE(windowManagerRuns()) << "runs on a screen without a window manager (scripts/xscreen.sh --no-wm)";
    startExam();
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmMain_));
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmTm_));
    expectPanelOnTop("question-1");

    input::click(*FrmMain_->widget(), QPoint(500, 300));
    expectPanelOnTop("desktop-clicked");

    // Every step of the answer raises the desktop.
    ScriptedExaminee examinee(*FrmMain_, [this](int ms) { rig.clock.advance(ms); });
    ASSERT_TRUE(examinee.answerQuestion()) << examinee.lastAction().toStdString();
    expectPanelOnTop("question-1-answered");
    click(FrmTm_->CmdNext);
    rig.clock.advance(100);
    ASSERT_EQ(ModData.QuestionNo, 2);
    expectPanelOnTop("question-2");

    recordModals(2, [](forms::Form &f) {
        if (auto *first = dynamic_cast<FrmEnd1 *>(&f)) click(first->Command1);
        else if (auto *second = dynamic_cast<FrmEnd2 *>(&f)) click(second->Command1);
    });
    click(FrmTm_->CmdEnd);
    EXPECT_EQ(shownModal<FrmEnd1>(), 1);
    EXPECT_EQ(shownModal<FrmEnd2>(), 1);
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_FALSE(FrmMain_.exists());
    EXPECT_TRUE(FrmChengji_.exists()) << "handed in";
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace

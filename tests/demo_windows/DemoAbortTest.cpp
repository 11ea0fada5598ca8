// The viewer ends a demonstration early: a double click on the window or
// an overlay picture, or Enter, Space or Esc.
#include "DemoFixture.h"

#include "testsupport/TestRig.h"

using namespace ket;
using namespace ket::test;
namespace input = ket::testsupport::input;

namespace {

class DemoAbort : public DemoFixture {
protected:
    // Question 3 of unit 1: a context menu with its submenu, long enough to
    // abort in the middle.
    FrmYanShi &midDemonstration() {
        startUnit(0);
        loadQuestion(3);
        FrmYanShi &w = startDemo();
        rig.clock.advance(500);
        EXPECT_FALSE(w.TimEnd.Enabled());
        return w;
    }

    void expectHandedBack() {
        EXPECT_FALSE(FrmYanShi_.exists());
        EXPECT_TRUE(FrmMain_->Visible());
        EXPECT_TRUE(FrmTm_->Visible());
        EXPECT_EQ(ModData.StepNo, 1);
        EXPECT_EQ(ModData.DemoRunning, 0);
        rig.clock.advance(100);
        EXPECT_EQ(ModData.RunMode, 2);
        EXPECT_EQ(ModData.QuestionNo, 3);
    }
};

TEST_F(DemoAbort, EnterSpaceAndEscEndItOtherKeysDoNot) {
    struct Case { int key; bool ends; } cases[] = {
        {Qt::Key_Return, true}, {Qt::Key_Space, true}, {Qt::Key_Escape, true}, {Qt::Key_A, false}, {Qt::Key_F2, false},
    };
    for (const Case &c : cases) {
        FrmYanShi &w = midDemonstration();
        input::key(c.key);
        EXPECT_EQ(w.TimEnd.Enabled(), c.ends) << c.key;
        if (!c.ends) {
            w.TimEnd.setEnabled(true);
        } else {
            // A second abort meanwhile changes nothing.
            input::key(Qt::Key_Escape);
        }
        // The counter it shares with the ring and the pause brings the end
        // within a few ticks.
        rig.clock.advance(1000);
        expectHandedBack();
        ModData.ExerciseEnded = kTrue;
        FrmTm_.Unload();
        FrmMain_.Unload();
    }
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(DemoAbort, DoubleClickOnAnOverlayPictureOrTheWindowEndsIt) {
    {
        FrmYanShi &w = midDemonstration();
        w.Image3.Move(15 * 700, 15 * 50, 15 * 40, 15 * 20);
        w.Image3.setPicture(forms::Picture(QImage(40, 20, QImage::Format_RGB32)));
        w.Image3.setVisible(true);
        w.Image3.ZOrder(0);
        input::doubleClick(*w.widget(), QPoint(710, 60));
        EXPECT_TRUE(w.TimEnd.Enabled());
        rig.clock.advance(1000);
        expectHandedBack();
    }
    ModData.ExerciseEnded = kTrue;
    FrmTm_.Unload();
    FrmMain_.Unload();
    {
        FrmYanShi &w = midDemonstration();
        // A hot spot takes the double click: the whole desktop is one.
        input::doubleClick(*w.widget(), QPoint(400, 300));
        EXPECT_FALSE(w.TimEnd.Enabled());
        // Below every spot, the window itself.
        for (int n = 0; n <= 105; ++n) w.LblZHU[n].setVisible(false);
        w.Label1.setVisible(false);
        input::doubleClick(*w.widget(), QPoint(400, 300));
        EXPECT_TRUE(w.TimEnd.Enabled());
        rig.clock.advance(1000);
        expectHandedBack();
    }
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace

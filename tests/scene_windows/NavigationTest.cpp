#include "SceneFixture.h"

#include "desktop/FrmMain.h"
#include "scene/CurrentStep.h"

namespace {
namespace Field = ket::scene::Field;

class DesktopNavigation : public SceneFixture {};

TEST_F(DesktopNavigation, Timer2TickBuildsTheCurrentStepOnce) {
    writeSteps({step(u"0001").record(), step(u"9999").record()});
    FrmMain_->Timer2.setEnabled(true);
    rig.clock.advance(100);
    EXPECT_EQ(ket::scene::StepRecord(ModData.StepRecord).ActionCode(), u"0001");
    EXPECT_FALSE(FrmMain_->Timer2.Enabled());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace

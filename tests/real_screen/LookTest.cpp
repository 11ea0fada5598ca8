// What the screen shows, read back from the X server: a disabled button
// looks disabled wherever it sits.
#include "RealScreenFixture.h"

using namespace ket::test;
using namespace ket::testsupport;

namespace {

using RealLook = RealScreen;

// The darkest grey inside a button's frame: its caption's ink.
int captionInk(const QImage &button) {
    int darkest = 255;
    for (int y = 4; y < button.height() - 4; ++y)
        for (int x = 4; x < button.width() - 4; ++x) darkest = std::min(darkest, qGray(button.pixel(x, y)));
    return darkest;
}

TEST_F(RealLook, ADisabledButtonInAFrameIsDrawnOtherwiseThanEnabled) {
    startUnit(0);
    waitExposed(*FrmTm_);
    QWidget &previous = *FrmTm_->CmdPre.widget();
    ASSERT_FALSE(previous.isEnabled()) << "上一题 on question 1";
    // The pointer away from the buttons, so no hover changes them.
    input::moveTo(*FrmTm_->widget(), QPoint(2, 2));
    const QRect onScreen(previous.mapToGlobal(QPoint(0, 0)), previous.size());
    const QImage disabled = screenPixels(QStringLiteral("panel-question-1")).copy(onScreen);

    click(FrmTm_->CmdNext);
    rig.clock.advance(100);
    ASSERT_TRUE(previous.isEnabled()) << "上一题 on question 2; " << input::lastPress();
    input::moveTo(*FrmTm_->widget(), QPoint(2, 2));
    const QImage enabled = screenPixels(QStringLiteral("panel-question-2")).copy(onScreen);
    // Enabled, the caption is black; disabled, it is grey.
    EXPECT_LT(captionInk(enabled), 64);
    EXPECT_GT(captionInk(disabled), 100) << "上一题 on question 1 looks enabled";
}

} // namespace

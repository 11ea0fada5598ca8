// On a screen 650 pixels high or less the desktop opens maximised and stays
// so: the question panel's first question load restores it, and a restore
// keeps it covering the screen.
#include "RealScreenFixture.h"

using namespace ket::test;

namespace {

using SmallScreen = RealScreen;

TEST_F(SmallScreen, TheDesktopCoversTheScreenAfterTheFirstQuestion) {
    const QSize screen = realScreenSize();
    ASSERT_LE(screen.height(), 650) << "runs on a small screen";
    startUnit(1);
    waitExposed(*FrmMain_);
    waitExposed(*FrmTm_);
    // Another question from the panel restores the desktop once more.
    xclick(FrmTm_->CmdNext);
    rig.clock.advance(100);
    screenPixels(QStringLiteral("desktop-%1x%2").arg(screen.width()).arg(screen.height()));

    QWidget &desk = *FrmMain_->widget();
    EXPECT_EQ(desk.frameGeometry(), QRect(QPoint(0, 0), screen));
    EXPECT_EQ(desk.geometry(), QRect(QPoint(0, 0), screen));
    EXPECT_DOUBLE_EQ(FrmMain_->Left(), 0);
    EXPECT_DOUBLE_EQ(FrmMain_->Top(), 0);
    EXPECT_DOUBLE_EQ(FrmMain_->Width(), forms::screen().Width);
    EXPECT_DOUBLE_EQ(FrmMain_->Height(), forms::screen().Height);
    // The question's target lies on the screen, where the examinee reaches it.
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(
        QRect(FrmMain_->Label1.widget()->mapToGlobal(QPoint(0, 0)), FrmMain_->Label1.widget()->size())));
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace

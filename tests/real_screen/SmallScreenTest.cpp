// On a screen 650 pixels high or less the desktop opens maximised and stays
// so: the question panel's first question load restores it, and a restore
// keeps it covering the screen.
#include "RealScreenFixture.h"

using namespace ket::test;
using namespace ket::testsupport;

namespace {

class SmallScreen : public RealScreen {
protected:
    // The second unit's first question, its windows mapped.
    void firstQuestionShown() {
        ASSERT_LE(screen.height(), 650) << "runs on a small screen";
        startUnit(1);
        waitExposed(*FrmMain_);
        waitExposed(*FrmTm_);
    }
    const QSize screen = realScreenSize();
};

TEST_F(SmallScreen, TheDesktopCoversTheScreenAfterTheFirstQuestion) {
    ASSERT_NO_FATAL_FAILURE(firstQuestionShown());
    // Another question from the panel restores the desktop once more.
    click(FrmTm_->CmdNext);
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

// The question panel floats above the desktop that covers the screen,
// whichever of the two the examinee used last.
TEST_F(SmallScreen, ThePanelStaysAboveTheDesktop) {
    ASSERT_NO_FATAL_FAILURE(firstQuestionShown());
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    EXPECT_GT(shownShare(*FrmTm_, screenPixels(QStringLiteral("panel-first-question-") + size)), 0.95);
    // The desktop active: a click on its picture, away from the panel.
    input::click(*FrmMain_->widget(), QPoint(screen.width() / 4, screen.height() / 2));
    ASSERT_EQ(QApplication::activeWindow(), FrmMain_->widget()) << input::lastPress();
    EXPECT_GT(shownShare(*FrmTm_, screenPixels(QStringLiteral("panel-desktop-active-") + size)), 0.95);
}

} // namespace

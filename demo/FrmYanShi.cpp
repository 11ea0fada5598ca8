#include "demo/FrmYanShi.h"

#include "common/Numbers.h"
#include "core/layout/DemoSetup.h"
#include "core/scene/CurrentStep.h"
#include "desktop/FrmMain.h"
#include "layout/PanelArt.h"
#include "platform/Services.h"
#include "scene/SceneBuild.h"
#include "scene/SceneDesign.h"
#include "scene/SceneSections.h"

forms::FormRef<FrmYanShi> FrmYanShi_;

using forms::skip;

namespace {
using namespace ket::scene;
constexpr forms::OleColor kMenuGrey = 0xC0C0C0;
constexpr double kRingSize = 375;  // twips
constexpr double kOffStage = -500; // twips, unscaled: the ring and pointer after the end record
constexpr double kDragPicture = 480;
constexpr double kHintDesignSize = 10.5;
} // namespace

FrmYanShi::FrmYanShi() {
    designSceneSet(*this);
    for (int n = 0; n <= 105; ++n) LblZHU[n].setBackStyle(forms::vbTransparent);
    for (int n = 0; n <= 44; ++n) {
        Lbl1J[n].setBackStyle(forms::vbTransparent);
        Lbl2J[n].setBackStyle(forms::vbTransparent);
    }
    for (int n = 0; n <= 10; ++n) Lbl3J[n].setBackStyle(forms::vbTransparent);
    PicStart.setPicture(ket::layout::startMenuPicture());
    PicStart.setVisible(false);
    LHelp.setFontSize(kHintDesignSize);
    Text4.setBorderStyle(0);
    Text4.setVisible(false);

    Shape6.Move(0, 0, 975, 375);
    Shape5.setBorderColor(kRed);
    Shape5.setBorderWidth(kFrameWidth);
    Shape5.setShape(forms::vbShapeOval);
    Shape5.Move(0, 0, kRingSize, kRingSize);
    Shape5.setVisible(false);
    ImgICO.Move(0, 0, kDragPicture, kDragPicture);

    LRightMMenu.setBackColor(kWhite);
    LRightSub.setBackColor(kWhite);
    ShapeRMain.setBorderColor(kMenuGrey);
    ShapeRSUB.setBorderColor(kMenuGrey);
    for (forms::Line &l : LPoinB) {
        l.setBorderColor(kWhite);
        l.setBorderWidth(kFrameWidth);
    }
}

void FrmYanShi::Form_Load() {
    const ket::layout::Scale scale{ModData.ScaleX, ModData.ScaleY};
    const ket::layout::DemoSetup setup = ket::layout::demoSetup(scale);
    skip([&] { PtX = setup.ptX; });
    skip([&] { PtY = setup.ptY; });
    ModData.RunMode = ket::layout::kDemoRunMode;
    TickCount = 0;
    skip([&] { Label1.setCaption(QString()); });
    skip([&] { Move(0, 0, setup.width, setup.height); });
    skip([&] { setWindowState(forms::vbNormal); });
    const ket::layout::Rect &logo = setup.furniture.logo;
    skip([&] { ImgLogo.Move(logo.left, logo.top, logo.width, logo.height); });
    skip([&] { LHelp.setFontSize(setup.furniture.lHelpFont); });
    skip([&] { LstLA.setFontSize(setup.furniture.lstLAFont); });
    skip([&] { LblXXK[0].setFontSize(setup.furniture.lblXXKFont); });
    skip([&] { setTopMost(true); });
    skip([&] {
        const forms::ScreenInfo &screen = forms::screen();
        const FrmMain *desktop = FrmMain_.ifExists();
        const bool desktopIsNormal = desktop && desktop->WindowState() == forms::vbNormal;
        const ket::layout::Point place = ket::layout::demoWindowPlace(
            screen.Width, screen.Height, Width(), Height(), desktopIsNormal,
            desktop ? ket::layout::Point{desktop->Left(), desktop->Top()} : ket::layout::Point{});
        Move(place.x, place.y);
    });
    skip([&] { ExamDataPath = platform::services().program->folder() + QStringLiteral("/examdata/"); });
    ModData.StepNo = 1;
    skip([&] { layOutPanels(); });
    skip([&] { CSH(); });
    skip([&] { setData(); });
}

void FrmYanShi::setData() { ket::scene::buildScene(*this); }

void FrmYanShi::GoStep(const QString &cStep) { ket::scene::goStep(*this, cStep); }

void FrmYanShi::DoubleXXK() { ket::scene::layOutTabHeaders(*this); }

// No error trap of its own; its statements are timer switches and stores.
void FrmYanShi::doNext() {
    if (ModData.DemoRunning == 0) return;
    for (forms::Timer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8, &Timer9, &Timer10,
                            &Timer11})
        t->setEnabled(false);
    if (ket::scene::currentStep().isQuestionEnd()) {
        Timer2.setEnabled(false);
        Shape5.Move(kOffStage, kOffStage);
        PtX = static_cast<std::int32_t>(kOffStage);
        PtY = static_cast<std::int32_t>(kOffStage);
        TimEnd.setEnabled(true);
        return;
    }
    ModData.StepNo = ket::toInt16(ModData.StepNo + 1.0);
    setData();
}

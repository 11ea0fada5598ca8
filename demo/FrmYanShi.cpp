/*
 * Prepares the demonstration window and moves it from step to step. The constructor fixes colours,
 * stacking and event handlers once. Form_Load then applies the screen scale, places the window,
 * returns to step 1 and builds the first scene. From there the timer handlers drive the show: when
 * an action is finished they call doNext, which stops the action timers and either builds the next
 * step's scene or starts the closing timer. DemoRunning, StepNo, TickCount and the pointer
 * coordinates are shared with those handlers.
 */
#include "demo/FrmYanShi.h"

#include "common/Numbers.h"
#include "core/demo/DrawnMenus.h"
#include "core/layout/DemoSetup.h"
#include "core/scene/CurrentStep.h"
#include "desktop/FrmMain.h"
#include "layout/PanelArt.h"
#include "platform/Services.h"
#include "scene/SceneBuild.h"
#include "scene/SceneDesign.h"
#include "scene/SceneSections.h"

#include <QImage>

forms::FormRef<FrmYanShi> FrmYanShi_;

using forms::skip;

namespace {
using namespace ket::scene;
constexpr forms::OleColor kMenuGrey = 0xC0C0C0;
// ringToPointer puts the ring's corner 180 twips left of and above the pointer, about half this
// size: a pointer at 1000 gets a ring from 820 to 1195. Change the two values together.
constexpr double kRingSize = 375;  // twips
constexpr double kDragPicture = 480;
// Holds until Form_Load sets the scaled size.
constexpr double kHintDesignSize = 10.5;
// A cascade row's arrow: a black triangle pointing right, 4 x 7 pixels on white.
const forms::Picture &submenuArrow() {
    static const forms::Picture arrow = [] {
        QImage image(4, 7, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Each column loses a pixel at both ends: x = 0 fills y 0 to 6, x = 1 fills 1 to 5, x = 3
        // only y = 3, the tip.
        for (int x = 0; x < 4; ++x)
            for (int y = x; y <= 6 - x; ++y) image.setPixel(x, y, qRgb(0, 0, 0));
        return forms::Picture(image);
    }();
    return arrow;
}

} // namespace

FrmYanShi::FrmYanShi() {
    designSceneSet(*this);
    // The limits of these loops repeat the array bounds declared in the header and must change
    // with them.
    for (int n = 0; n <= 105; ++n) LblZHU[n].setBackStyle(forms::vbTransparent);
    for (int n = 0; n <= 44; ++n) {
        Lbl1J[n].setBackStyle(forms::vbTransparent);
        Lbl2J[n].setBackStyle(forms::vbTransparent);
    }
    for (int n = 0; n <= 10; ++n) Lbl3J[n].setBackStyle(forms::vbTransparent);
    PicStart.setPicture(ket::layout::startMenuPicture());
    PicStart.setVisible(false);
    LHelp.setFontSize(kHintDesignSize);
    Text4.setBorderStyle(forms::vbBSNone);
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
    for (int i = 0; i <= 9; ++i) LRFGX[i].setBorderColor(kMenuGrey);
    for (int i = 0; i <= 5; ++i) LRSFgx[i].setBorderColor(kMenuGrey);
    for (forms::Line &l : LPoinB) {
        l.setBorderColor(kWhite);
        l.setBorderWidth(kFrameWidth);
    }
    // showLabel gives a label a position but no size, so each must fit its own caption.
    // MenuMeasure is in the list because measureMenuText reads its size after setting a caption.
    for (forms::Label *l : drawnMenuLabels()) {
        l->setBackStyle(forms::vbTransparent);
        l->setAutoSize(true);
        l->setVisible(false);
    }
    MenuMeasure.setVisible(false);
    for (int row : ket::demo::kCascadeRows) {
        ImgJLSanjiao[row].setPicture(submenuArrow());
        ImgJLSanjiao[row].setVisible(false);
    }
    stackDrawnMenus();
    wire();
}

// The arrays' elements are made after the window's other controls; the
// submenu goes above the main menu, and the frames and the drawn pointer
// above both.
void FrmYanShi::stackDrawnMenus() {
    // ZOrder(0) brings a control to the front, so the order of these calls is the stacking from
    // bottom to top.
    for (int i = 0; i <= 9; ++i) LRFGX[i].ZOrder(0);
    for (int row : ket::demo::kCascadeRows) {
        LRMJL[row].ZOrder(0);
        ImgJLSanjiao[row].ZOrder(0);
    }
    for (auto *array : {&LRM2, &LRM4, &LRM6, &LRM9})
        for (int k = 0; k <= 9; ++k) (*array)[k].ZOrder(0);
    LRightSub.ZOrder(0);
    ShapeRSUB.ZOrder(0);
    for (int i = 0; i <= 5; ++i) LRSFgx[i].ZOrder(0);
    for (int k = 0; k <= 9; ++k) LRS[k].ZOrder(0);
    for (forms::Control *c : std::initializer_list<forms::Control *>{&Shape6, &Shape2, &Shape4, &Shape1, &Shape5, &ImgICO})
        c->ZOrder(0);
    // The white fill under the outline, so no fill line cuts an edge.
    for (forms::Line &l : LPoinB) l.ZOrder(0);
    for (forms::Line &l : LPoint) l.ZOrder(0);
}

std::vector<forms::Label *> FrmYanShi::drawnMenuLabels() {
    std::vector<forms::Label *> labels{&MenuMeasure};
    for (int row : ket::demo::kCascadeRows) labels.push_back(&LRMJL[row]);
    for (auto *array : {&LRM2, &LRM4, &LRM6, &LRM9, &LRS})
        for (int k = 0; k <= 9; ++k) labels.push_back(&(*array)[k]);
    return labels;
}

void FrmYanShi::Form_Load() {
    const ket::layout::Scale scale{ModData.ScaleX, ModData.ScaleY};
    const ket::layout::DemoSetup setup = ket::layout::demoSetup(scale);
    skip([&] { PtX = setup.ptX; });
    skip([&] { PtY = setup.ptY; });
    ModData.RunMode = ket::layout::kDemoRunMode;
    TickCount = 0;
    skip([&] { Label1.setCaption(QString()); });
    // The size must be set before the placing below, which reads Width() and Height().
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
        // The desktop window may not exist; the placing then gets a false flag and a default
        // point.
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
    // CSH returns at once while DemoRunning is 0, so it clears the menus here only if the flag was
    // set before loading.
    skip([&] { CSH(); });
    skip([&] { setData(); });
}

void FrmYanShi::setData() { ket::scene::buildScene(*this); }

void FrmYanShi::GoStep(const QString &cStep) { ket::scene::goStep(*this, cStep); }

void FrmYanShi::DoubleXXK() { ket::scene::layOutTabHeaders(*this); }

// No error trap of its own; its statements are timer switches and stores.
void FrmYanShi::doNext() {
    if (ModData.DemoRunning == 0) return;
    // Stopped before setData, since the new step may start some of them again. TimerRM and TimerRS
    // are not listed: their handlers switch themselves off before calling doNext.
    for (forms::Timer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8, &Timer9})
        t->setEnabled(false);
    // Tested before the number goes up, so the end record leaves StepNo alone until TimEnd_Timer
    // sets it back to 1.
    if (ket::scene::currentStep().isQuestionEnd()) {
        Timer2.setEnabled(false);
        Shape5.Move(kOffStage, kOffStage);
        PtX = static_cast<std::int32_t>(kOffStage);
        PtY = static_cast<std::int32_t>(kOffStage);
        // DemoRunning stays set until TimEnd_Timer has brought TickCount to 4: four ticks from 0,
        // two if the count stands at 2.
        TimEnd.setEnabled(true);
        return;
    }
    // Added as a double, so 32767 + 1 reaches toInt16 as 32768.
    ModData.StepNo = ket::toInt16(ModData.StepNo + 1.0);
    setData();
}

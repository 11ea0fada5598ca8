/*
 * Sets up the practice window and carries it from step to step. The constructor gives the controls
 * their design properties and wires the events; Form_Load then places the window and sizes what
 * depends on the scale. A completed step goes through doNext, which clears the desktop with frmCsh
 * while the finished step is still the current one, then either marks the question completed or
 * raises ModData.StepNo and rebuilds the scene with setData. Timer2 and Timer3 enter the same path
 * at setData and at doNext.
 */
#include "desktop/FrmMain.h"

#include "core/desktop/DesktopPlacement.h"
#include "core/layout/DemoSetup.h"
#include "core/layout/HotSpots.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "core/scene/QuestionEnd.h"
#include "core/scene/StepNavigation.h"
#include "platform/Services.h"
#include "scene/QuestionPanel.h"
#include "scene/SceneBuild.h"
#include "scene/SceneDesign.h"
#include "scene/SceneSections.h"
#include "scene/SceneStatements.h"

#include "common/Numbers.h"

forms::FormRef<FrmMain> FrmMain_;

using ket::scene::currentStep;
using ket::scene::scaledX;
using ket::scene::scaledY;
using forms::skip;

namespace {
using namespace ket::scene;
constexpr int kMenuItemsAdded = 10;
const QString kSuccessFont = QStringLiteral("华文行楷");

void transparentSpot(forms::Label &l) { l.setBackStyle(forms::vbTransparent); }

void redFrame(forms::Shape &s) {
    s.setBorderColor(kRed);
    s.setBorderWidth(kFrameWidth);
}

void bareContainer(forms::PictureBox &p) {
    p.setBorderStyle(forms::vbBSNone);
    p.setAutoSize(true);
}

// The desktop's design size, centred on the screen.
ket::layout::Rect designPlace() {
    const forms::ScreenInfo &screen = forms::screen();
    return ket::desktop::centredDesktop(screen.Width, screen.Height, {ModData.ScaleX, ModData.ScaleY});
}
} // namespace

FrmMain::FrmMain() {
    // The design size: what a restore gives a desktop that opened maximised.
    const ket::layout::Rect design = designPlace();
    Move(design.left, design.top, design.width, design.height);
    designSceneSet(*this);
    // Panels: picture boxes without border that size themselves.
    for (forms::PictureBox *p : {&PicMenu, &PicTool, &PicHui, &PicCtrl, &PicTable, &PicStart, &PicMyPc, &Pic1J, &Pic2J,
                                 &Pic3J})
        bareContainer(*p);
    PicStart.setVisible(false);
    PicMyPc.setVisible(false);
    Pic3J.setVisible(false);

    // Every hot spot lies in the panel that shows its part of the desktop.
    const auto panelOf = [this](ket::layout::Panel panel) -> forms::Container * {
        using ket::layout::Panel;
        switch (panel) {
        case Panel::PicMenu: return &PicMenu;
        case Panel::PicTool: return &PicTool;
        case Panel::PicHui: return &PicHui;
        case Panel::PicCtrl: return &PicCtrl;
        case Panel::PicTable: return &PicTable;
        case Panel::PicStart: return &PicStart;
        case Panel::PicMyPc: return &PicMyPc;
        case Panel::None: break;
        }
        // A spot that belongs to no panel stays directly on the window.
        return this;
    };
    for (int n = 1; n <= 102; ++n) {
        forms::Label &spot = LblZHU[n];
        spot.setContainer(panelOf(ket::layout::panelOfSpot(n)));
        transparentSpot(spot);
    }
    // The bounds here and in the next loop repeat those of the arrays in the header, as wire()
    // does; a longer array needs all three places changed, or its new rows stay opaque or get no
    // events.
    for (int n = 1; n <= 44; ++n) {
        transparentSpot(Lbl1J[n]);
        transparentSpot(Lbl2J[n]);
    }
    for (int n = 1; n <= 9; ++n) transparentSpot(Lbl3J[n]);
    for (forms::Label *l : {&LblMove, &StartMenu}) transparentSpot(*l);
    StartMenu.Move(0, 0, 1455, 495);
    ImgElse.Move(0, 0, 1575, 975);
    ImgHui.Move(0, 0, 1830, 15);
    ImgHui2.Move(0, 0, 1830, 15);
    ImgCtrl.setBorderColor(kWhite);

    LblSuccess.setCaption(kSuccessCaption.toString());
    LblSuccess.setBackStyle(forms::vbTransparent);
    LblSuccess.setForeColor(kRed);
    LblSuccess.setFontName(kSuccessFont);
    LblSuccess.setAutoSize(true);
    Text3.setBorderStyle(forms::vbBSNone);

    for (forms::Shape *s : {&ShapeMenu, &ShapeTool, &ShapeHui, &ShapeCtrl, &ShapeTable, &ShapeStart, &ShapeMyPc})
        redFrame(*s);
    wm100.setVisible(false);

    designDesktop();
    wire();
}

void FrmMain::Form_Load() {
    const forms::ScreenInfo &screen = forms::screen();
    setWindowState(forms::vbMaximized);
    Move(0, 0);
    if (!ket::desktop::opensMaximised(screen.Height, ModData.ScaleY)) {
        setWindowState(forms::vbNormal);
        const ket::layout::Rect r = designPlace();
        Move(r.left, r.top, r.width, r.height);
    } else {
        // The panel's question load restores the desktop: on a small screen
        // it goes on covering the screen, with the question's targets on it.
        Move(0, 0, screen.Width, screen.Height);
    }
    ket::scene::questionPanel().dock();
    const ket::layout::SceneFurniture furniture = ket::layout::sceneFurniture({ModData.ScaleX, ModData.ScaleY});
    LHelp.setFontSize(furniture.lHelpFont);
    LstLA.setFontSize(furniture.lstLAFont);
    LblXXK[0].setFontSize(furniture.lblXXKFont);
    Label1.setCaption(QString());
    ImgLogo.Move(furniture.logo.left, furniture.logo.top, furniture.logo.width, furniture.logo.height);
    // Each array is declared with element 0 alone. Elements 1 to 10 have to be loaded before
    // wireContextMenu walks the arrays, or their clicks would reach no handler.
    for (int i = 1; i <= kMenuItemsAdded; ++i)
        for (auto *items : {&sTovkInde1, &sTovkInde2, &sTovkInde3, &sTovkInde4, &sTovkSub1, &sTovkSub2, &sTovkSub3,
                            &sTovkSub4, &sTovkSub5})
            items->Load(i);
    wireContextMenu();
    // The closing slash is part of the value, because picture names are appended to it directly.
    ExamDataPath = platform::services().program->folder() + QStringLiteral("/examdata/");
    setSpotToolTips();
    LblMove.Move(scaledX(1440), 0, scaledX(9495), scaledY(375));
    // The font follows the horizontal scale only: a ScaleX of 0.5 gives a size of 36.
    LblSuccess.setFontSize(72 * ModData.ScaleX);
    LblSuccess.Move(scaledX(2640), scaledY(3840));
    LblSuccess.setVisible(false);
    ToolCSH();
}

void FrmMain::setData() { ket::scene::buildScene(*this); }

void FrmMain::GoStep(const QString &cStep) { ket::scene::goStep(*this, cStep); }

void FrmMain::DoubleXXK() { ket::scene::layOutTabHeaders(*this); }

// No error trap: a failure here reaches the handler that completed the step.
void FrmMain::doNext() {
    // Has to run before StepNo changes: frmCsh looks at ZhuCode to decide whether the first-level
    // menu stays open, and at the current record to decide whether a drive stays marked, and both
    // must still be those of the finished step.
    frmCsh();
    // frmCsh leaves ZhuCode alone when it keeps the first-level menu open, so the reset is made
    // here for both cases, together with the row index.
    ZhuCode = QStringLiteral("00");
    Idx1J = 0;
    if (currentStep().isQuestionEnd()) {
        // At the question's end StepNo stays where it is and no new scene is built.
        ket::scene::markCompleted(ModData);
    } else {
        // StepNo rises before setData, which builds from the current step record. The sum is
        // formed as a double and only then narrowed, so step 4 becomes 5.0 and then 5.
        ModData.StepNo = ket::toInt16(ModData.StepNo + 1.0);
        setData();
    }
    ket::scene::raisePanelAndDesktop(*this);
}

// Clears the menus and highlights that a step left behind. Each of these statements has its own
// skip, so a failure in one does not keep the others from running.
void FrmMain::frmCsh() {
    using ket::scene::clearPicture;
    if (!ket::scene::keepsFirstLevelOpen(ZhuCode)) {
        skip([&] { Pic1J.setVisible(false); });
        ZhuCode = QStringLiteral("00");
    }
    skip([&] { Pic2J.setVisible(false); });
    skip([&] { Pic3J.setVisible(false); });
    skip([&] { clearPicture(ImgMenu); });
    skip([&] { clearPicture(ImgTool); });
    skip([&] { clearPicture(ImgTable); });
    skip([&] { parkUnderlines(); });
    skip([&] { clearPicture(ImgStart); });
    skip([&] { clearPicture(ImgMyPc); });
    skip([&] { clearPicture(ImgElse); });
    skip([&] { PicStart.setVisible(false); });
    // The selected drive of a My Computer step stays marked.
    const int drive = ket::scene::drivePlace(currentStep().ObjectVariant());
    // For a step of another object type, or a drive place of 0, ImgMyPc keeps the empty picture it
    // was given above.
    if (currentStep().ObjectType() != u"P" || drive == 0) return;
    // The drive places count from 1, and the drive spots follow spot 94: place 1 is LblZHU[95],
    // place 3 is LblZHU[97]. The array ends at 102, so a place above 8 would fall outside it.
    skip([&] { ImgMyPc.Move(LblZHU[94 + drive].Left(), LblZHU[94 + drive].Top()); });
    skip([&] {
        ImgMyPc.setPicture(forms::LoadPicture(ket::scene::interfacePicturePath(
            ExamDataPath, ket::scene::drivePicture(currentStep().ObjectVariant()))));
    });
}

// The task-pane and Control Panel underlines hide above their panels.
void FrmMain::parkUnderlines() {
    const double parked = scaledY(ket::layout::kHighlightParkTop);
    ImgHui.setTop(parked);
    ImgHui2.setTop(parked);
    // ImgCtrl is a line, not an image, so both of its ends have to move; with one alone it would
    // slant across the panel.
    ImgCtrl.setY1(parked);
    ImgCtrl.setY2(parked);
}

void FrmMain::Timer2_Timer() {
    setData();
    // Stopped after the build, so a start of Timer2 made during setData does not outlast this
    // handler.
    Timer2.setEnabled(false);
}

void FrmMain::Timer3_Timer() {
    // The handler does not stop its timer. While Timer3 stays enabled, each tick tests ActionNo
    // afresh, so automatic steps that follow one another advance one per tick, and a step with
    // another action is left waiting for the examinee.
    if (ActionNo == ket::state::kAutoNext) doNext();
}

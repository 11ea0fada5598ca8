// The pointer over the desktop's spots and open menus: hover pictures, the
// row under the pointer, the cascades to the second and third level, and
// the click paths that end on a menu row.
#include "desktop/FrmMain.h"

#include "core/desktop/MenuPlacement.h"
#include "core/desktop/SlotMatch.h"
#include "desktop/DesktopFiles.h"
#include "desktop/SpotRanges.h"
#include "core/layout/HotSpots.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "scene/PictureCache.h"
#include "core/scene/PictureNames.h"
#include "scene/SceneStatements.h"

using ket::desktop::interfacePicture;
using ket::desktop::inRange;
using ket::desktop::PathLevel;
using ket::scene::currentStep;
using ket::scene::nn;
using ket::scene::scaledX;
using ket::scene::scaledY;

namespace {

// Task-pane links: the underline under the link's text, and the two links
// whose text runs onto a second line.
constexpr double kLinkUnderlineLeft = 645;
constexpr double kLinkUnderlineDrop = 210;
constexpr double kLinkTextIndent = 480;
constexpr double kSecondLineOut = 6000;
constexpr double kSecondLineDrop = 165;
constexpr double kSecondLineWidth = 360;
constexpr double kLongLinkDrop = 180;
constexpr double kLongLinkWidth = 1275;
// Control Panel items: the underline's start and height within the item,
// in parts of its own height.
constexpr double kCtrlUnderlineStart = 1.088;
constexpr double kCtrlUnderlineDrop = 0.65;
constexpr forms::OleColor kCategoryUnderline = 0xFFFFFF;
constexpr forms::OleColor kClassicUnderline = 0xFF8E42;
constexpr double kThirdLevelOverlap = 15;

} // namespace

void FrmMain::LblZHU_MouseMove(int Index) {
    // Over the spot whose menu is open nothing changes.
    if (ket::desktop::spotCarriesId(Index, ZhuCode)) return;
    closeOtherMenus();
    hoverSpot(Index);
}

void FrmMain::closeOtherMenus() {
    ZhuCode = ket::layout::kNoMenu.toString();
    for (forms::PictureBox *menu : {&Pic1J, &Pic2J, &Pic3J}) menu->setVisible(false);
    ImgMenu.setPicture(forms::Picture());
    ImgTool.setPicture(forms::Picture());
    parkUnderlines();
}

void FrmMain::hoverSpot(int n) {
    const forms::Label &spot = LblZHU[n];
    if (inRange(n, 1, 10)) {
        ImgMenu.Move(spot.Left(), spot.Top());
        ImgMenu.setPicture(interfacePicture(
            ExamDataPath, ket::scene::hoverPicture(ket::layout::hotSpotId(currentStep().WindowType(), n))));
    } else if (inRange(n, 11, 25)) {
        ImgTool.Move(spot.Left(), spot.Top());
        ImgTool.setPicture(interfacePicture(ExamDataPath, ket::scene::hoverPicture(nn(n))));
    } else if (inRange(n, 26, 38)) {
        ImgHui.Move(scaledX(kLinkUnderlineLeft), spot.Top() + scaledY(kLinkUnderlineDrop));
        ImgHui.setWidth(spot.Width() - scaledX(kLinkTextIndent));
        ImgHui2.setLeft(scaledX(kSecondLineOut));
        if (n == 30 || n == 38) {
            ImgHui2.Move(scaledX(kLinkUnderlineLeft), ImgHui.Top() + scaledY(kSecondLineDrop));
            ImgHui2.setWidth(scaledX(kSecondLineWidth));
        }
        if (n == 38) {
            ImgHui2.setWidth(scaledX(kLongLinkWidth));
            ImgHui2.setTop(ImgHui.Top() + scaledY(kLongLinkDrop));
        }
    } else if (inRange(n, 41, 60)) {
        ImgCtrl.setBorderColor(n <= 50 ? kCategoryUnderline : kClassicUnderline);
        ImgCtrl.setX1(spot.Left() + kCtrlUnderlineStart * spot.Height());
        ImgCtrl.setY1(spot.Top() + kCtrlUnderlineDrop * spot.Height());
        ImgCtrl.setX2(spot.Left() + spot.Width());
        ImgCtrl.setY2(ImgCtrl.Y1());
    } else if (inRange(n, 71, 91)) {
        ImgStart.Move(spot.Left(), spot.Top());
        ImgStart.setPicture(interfacePicture(ExamDataPath, ket::scene::hoverPicture(nn(n))));
    }
}

void FrmMain::Lbl1J_MouseMove(int Index) {
    Img1J.Move(Lbl1J[Index].Left(), Lbl1J[Index].Top());
    const ket::scene::StepRecord rec = currentStep();
    Img1J.setPicture(ket::desktop::pictureOrEmpty(
        rowPictures_.path(ExamDataPath, ZhuCode, Index, rec.WindowType(), rec.SlotC().text())));
    // Leaving the row whose cascade is open closes it; coming back does not reopen it.
    if (Index != Idx1J) {
        Pic2J.setVisible(false);
        Pic3J.setVisible(false);
    }
}

void FrmMain::Lbl1J_Click(int Index) {
    Idx1J = static_cast<std::int16_t>(Index);
    const QString key = ket::layout::subMenuKey(ZhuCode, Index);
    const ket::desktop::MenuBox firstLevel{Pic1J.Left(), Pic1J.Top(), Pic1J.Width(), Pic1J.Height()};
    const forms::Label &row = Lbl1J[Index];
    if (const ket::layout::Cascade *cascade = ket::layout::findCascade(key)) {
        Pic2J.setPicture(interfacePicture(ExamDataPath, ket::scene::secondLevelMenuPicture(key)));
        const ket::desktop::Place at = ket::desktop::cascadeOpening(firstLevel, row.Top(), cascade->overlap, ModData.ScaleX);
        Pic2J.Move(at.left, at.top);
        Pic2J.setVisible(true);
        Tool2JCSH();
    }
    // Made after every row click: with no cascade they move the hidden one.
    const ket::desktop::Place kept = ket::desktop::cascadeCorrected(
        key, firstLevel, row.Top(), row.Height(), {Pic2J.Left(), Pic2J.Top(), Pic2J.Width(), Pic2J.Height()},
        ModData.ScaleX, ModData.ScaleY);
    Pic2J.Move(kept.left, kept.top);

    const QString slotC = currentStep().SlotC().text();
    testClickPaths(static_cast<int>(PathLevel::FirstRow), Index);
    // The pre-marked row completes the step whatever its last character says.
    if (ket::desktop::matchesPreMarkedRow(slotC, ZhuCode, Idx1J)) doNext();
}

void FrmMain::Lbl2J_MouseMove(int Index) {
    Img2J.Move(Lbl2J[Index].Left(), Lbl2J[Index].Top());
    Img2J.setPicture(interfacePicture(
        ExamDataPath, ket::scene::secondLevelRowPicture(ket::layout::subMenuKey(ZhuCode, Idx1J), Index)));
    if (Index != Idx2J) Pic3J.setVisible(false);
}

void FrmMain::Lbl2J_Click(int Index) {
    Idx2J = static_cast<std::int16_t>(Index);
    if (ket::layout::opensThirdLevel(ZhuCode, Idx1J, Index)) {
        Pic3J.setPicture(interfacePicture(ExamDataPath, ket::scene::thirdLevelMenuPicture(Index)));
        Pic3J.Move(Pic2J.Left() + Pic2J.Width() - scaledX(kThirdLevelOverlap), Pic2J.Top() + Lbl2J[Index].Top());
        Pic3J.setVisible(true);
        Tool3JCSH();
        return;
    }
    testClickPaths(static_cast<int>(PathLevel::SecondRow), Index);
}

// A picture that cannot be shown leaves the last row's highlight.
void FrmMain::Lbl3J_MouseMove(int Index) {
    forms::skip([&] { Img3J.Move(Lbl3J[Index].Left(), Lbl3J[Index].Top()); });
    forms::skip([&] {
        Img3J.setPicture(ket::scene::loadPointerPicture(
            ket::scene::interfacePicturePath(ExamDataPath, ket::scene::thirdLevelRowPicture(Idx2J, Index))));
    });
}

void FrmMain::Lbl3J_Click(int Index) { testClickPaths(static_cast<int>(PathLevel::ThirdRow), Index); }

void FrmMain::PicMyPc_MouseMove(int, int, double X, double Y) {
    const ket::scene::StepRecord rec = currentStep();
    const int drive = ket::layout::driveSpot(rec.ObjectVariant().isEmpty() ? QChar() : rec.ObjectVariant()[0]);
    if (rec.ObjectType() == u"P" && drive != 0) {
        ImgMyPc.Move(LblZHU[drive].Left(), LblZHU[drive].Top());
        ImgMyPc.setPicture(interfacePicture(ExamDataPath, ket::scene::drivePicture(rec.ObjectVariant())));
    }
    pointerTravelReset(X, Y);
}

// Clicks on the desktop's hot spots: the pressed and selected pictures, the
// drop-down and context menus a click opens, and the test of the step's
// action slots for a click path.  A click that completes nothing changes
// only what it shows; no wrong click is ever reported.
#include "desktop/FrmMain.h"

#include "core/desktop/MenuPlacement.h"
#include "core/desktop/SlotMatch.h"
#include "desktop/DesktopFiles.h"
#include "desktop/SpotRanges.h"
#include "core/layout/HotSpots.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/BranchCode.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "scene/SceneStatements.h"

#include <optional>

using ket::desktop::EdgeRule;
using ket::desktop::interfacePicture;
using ket::desktop::keptInside;
using ket::desktop::inRange;
using ket::desktop::PathLevel;
using ket::scene::currentStep;
using ket::scene::scaledX;
using ket::scene::scaledY;

namespace {

// The Start menu's two cascading entries open their menus at fixed places.
constexpr int kAllProgramsSpot = 84;
constexpr int kRecentSpot = 80;
constexpr QStringView kViewsButton = u"23";

} // namespace

// Branch "0" is the next step; any other names the step to jump to.
void FrmMain::goOnBy(const QString &branch) {
    if (branch == ket::scene::kNoJump) doNext();
    else GoStep(branch);
}

// The slots are read once; each is then tested against the menu state as it
// stands, so after an advance (ZhuCode "00") a later slot rarely matches.
void FrmMain::testClickPaths(int level, int row) {
    const ket::scene::StepRecord rec = currentStep();
    const QString paths[] = {rec.SlotA().text(), rec.SlotB().text(), rec.SlotC().text()};
    for (const QString &slot : paths) {
        if (ket::desktop::matchesClickPath(slot, static_cast<PathLevel>(level), {ZhuCode, Idx1J, Idx2J, row}))
            goOnBy(ket::desktop::slotBranch(slot));
    }
}

void FrmMain::openFirstLevel(const QString &menuKey, double left, double top) {
    Pic1J.setPicture(interfacePicture(ExamDataPath, ket::scene::firstLevelMenuPicture(menuKey)));
    Pic1J.Move(left, top);
    Pic1J.setVisible(true);
    Tool1JCSH();
}

void FrmMain::LblZHU_MouseUp(int Index, int Button, int, double, double) {
    ZhuCode = ket::layout::hotSpotId(currentStep().WindowType(), Index);
    if (Button == forms::vbLeftButton) {
        leftClickOnSpot(Index);
        testClickPaths(static_cast<int>(PathLevel::Spot), 0);
    } else {
        otherClickOnSpot(Index);
    }
}

void FrmMain::leftClickOnSpot(int n) {
    using ket::scene::nn;
    for (forms::Image *img : {&ImgMenu, &ImgTool, &ImgTable}) img->setPicture(forms::Picture());
    parkUnderlines();
    Pic1J.setVisible(false);

    const forms::Label &spot = LblZHU[n];
    if (inRange(n, 1, 10)) {
        ImgMenu.Move(spot.Left(), spot.Top());
        ImgMenu.setPicture(interfacePicture(ExamDataPath, ket::scene::hoverPicture(ZhuCode)));
        openFirstLevel(ZhuCode, PicMenu.Left() + spot.Left(), PicMenu.Top() + PicMenu.Height());
    } else if (inRange(n, 11, 25)) {
        ImgTool.Move(spot.Left(), spot.Top());
        ImgTool.setPicture(interfacePicture(ExamDataPath, ket::scene::pressedPicture(nn(n))));
        // Every toolbar button lays out the rows; only "View" shows its menu.
        if (ZhuCode == kViewsButton) {
            Pic1J.setPicture(interfacePicture(ExamDataPath, ket::scene::firstLevelMenuPicture(ZhuCode)));
            Pic1J.Move(PicTool.Left() + spot.Left(), PicTool.Top() + spot.Top() + spot.Height());
            Pic1J.setVisible(true);
        }
        Tool1JCSH();
    } else if (inRange(n, 61, 66)) {
        ImgTable.Move(spot.Left(), spot.Top());
        ImgTable.setPicture(interfacePicture(ExamDataPath, ket::scene::pressedPicture(nn(n))));
    } else if (n == kAllProgramsSpot) {
        openFirstLevel(ZhuCode, scaledX(2160), scaledY(2565));
    } else if (n == kRecentSpot) {
        openFirstLevel(ZhuCode, scaledX(5535), scaledY(2890));
    } else if (inRange(n, 92, 102)) {
        ImgMyPc.Move(spot.Left(), spot.Top());
        ImgMyPc.setPicture(interfacePicture(ExamDataPath, ket::scene::pressedPicture(ZhuCode)));
    }
}

// The right (or middle) button on a desktop icon or a My Computer item
// selects it and opens its context menu at the spot's middle.
void FrmMain::otherClickOnSpot(int n) {
    using ket::scene::nn;
    const forms::Label &spot = LblZHU[n];
    const QString menuKey = ket::scene::menuKeyOfSpot(n, ZhuCode);
    if (inRange(n, 61, 70)) {
        ImgTable.Move(spot.Left(), spot.Top());
        ImgTable.setPicture(interfacePicture(ExamDataPath, ket::scene::pressedPicture(nn(n))));
        openFirstLevel(menuKey, spot.Left() + spot.Width() / 2, spot.Top() + spot.Height() / 2);
    } else if (inRange(n, 92, 100)) {
        ImgMyPc.Move(spot.Left(), spot.Top());
        ImgMyPc.setPicture(interfacePicture(ExamDataPath, ket::scene::pressedPicture(ZhuCode)));
        Pic1J.setPicture(interfacePicture(ExamDataPath, ket::scene::firstLevelMenuPicture(menuKey)));
        const double left = PicMyPc.Left() + spot.Left() + spot.Width() / 2;
        const double top = PicMyPc.Top() + spot.Top() + spot.Height() / 2;
        Pic1J.Move(keptInside(left, Pic1J.Width(), Width(), EdgeRule::PastEdge),
                   keptInside(top, Pic1J.Height(), Height(), EdgeRule::PastEdge));
        Pic1J.setVisible(true);
        Tool1JCSH();
    }
}

// The first click's mouse-up has already set ZhuCode; only slot B names a
// double click.
void FrmMain::testDoubleClick() {
    const QString slotB = currentStep().SlotB().text();
    if (ket::desktop::matchesDoubleClick(slotB, ZhuCode)) goOnBy(ket::desktop::slotBranch(slotB));
}

void FrmMain::LblZHU_DblClick(int) { testDoubleClick(); }

void FrmMain::ImgElse_DblClick() { testDoubleClick(); }

void FrmMain::ImgElse_MouseUp(int Button, int, double X, double Y) {
    const ket::scene::StepRecord rec = currentStep();
    ZhuCode = rec.ObjectCode();
    ImgElse.setPicture(ket::desktop::pictureOrEmpty(
        ket::scene::bankPicturePath(ModData.BankPath, rec.ExtraPicture(), ModData.FileExt)));
    const QString menuPicture = ket::scene::firstLevelMenuPicture(ZhuCode);
    if (Button == forms::vbRightButton) {
        if (ZhuCode != u"S1" && ZhuCode != u"S2" && ZhuCode != u"S3") return;
        Pic1J.setPicture(interfacePicture(ExamDataPath, menuPicture));
        Pic1J.Move(keptInside(ImgElse.Left() + X, Pic1J.Width(), Width(), EdgeRule::AtEdge),
                   keptInside(ImgElse.Top() + Y, Pic1J.Height(), Height(), EdgeRule::AtEdge));
        Pic1J.setVisible(true);
        Tool1JCSH();
        return;
    }
    const int digit = ZhuCode.startsWith(u'S') ? ZhuCode.mid(1).toInt() : 0;
    if (digit >= 5 && digit <= 9) {
        if (ZhuCode == u"S6") Pic1J.Move(scaledX(780), Label1.Top() + Label1.Height());
        else Pic1J.Move(Label1.Left(), Label1.Top() + Label1.Height() + scaledY(15));
        Pic1J.setPicture(interfacePicture(ExamDataPath, menuPicture));
        Pic1J.setVisible(true);
        Tool1JCSH();
    }
    // Only slot A names the extra picture's own click.
    const QString slotA = currentStep().SlotA().text();
    if (ket::desktop::matchesClickPath(slotA, PathLevel::Spot, {ZhuCode, Idx1J, Idx2J, 0}))
        goOnBy(ket::desktop::slotBranch(slotA));
}

// A right click on a panel's bare background opens that panel's context
// menu at the pointer; the menu turns back when it would end at the edge
// (the toolbar's never moves up).
void FrmMain::openBackgroundMenu(QStringView id, double left, double top, std::optional<double> bottom) {
    ZhuCode = id.toString();
    Pic1J.setPicture(interfacePicture(ExamDataPath, ket::scene::firstLevelMenuPicture(ZhuCode)));
    Pic1J.Move(keptInside(left, Pic1J.Width(), Width(), EdgeRule::AtEdge),
               bottom ? keptInside(top, Pic1J.Height(), *bottom, EdgeRule::AtEdge) : top);
    Pic1J.setVisible(true);
    Tool1JCSH();
}

void FrmMain::PicMyPc_MouseUp(int Button, int, double X, double Y) {
    if (Button == forms::vbRightButton)
        openBackgroundMenu(ket::layout::kMyPcBackground, PicMyPc.Left() + X, PicMyPc.Top() + Y, Height());
}

void FrmMain::PicTable_MouseUp(int Button, int, double X, double Y) {
    if (Button == forms::vbRightButton) openBackgroundMenu(ket::layout::kDesktopBackground, X, Y, PicTable.Height());
}

void FrmMain::PicTool_MouseUp(int Button, int, double X, double Y) {
    if (Button == forms::vbRightButton)
        openBackgroundMenu(ket::layout::kToolbarBackground, X, PicTool.Top() + Y, std::nullopt);
}

void FrmMain::StartMenu_MouseUp(int Button, int, double, double) {
    if (Button == forms::vbLeftButton) {
        PicStart.setVisible(!PicStart.Visible());
        if (!PicStart.Visible()) frmCsh();
        return;
    }
    ZhuCode = ket::layout::kStartButton.toString();
    openFirstLevel(ZhuCode, scaledX(360), scaledY(6600));
}

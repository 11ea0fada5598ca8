// The clicks of a click path: the hot spot, then the rows of the menus it
// opens, down to the third level.  The path is known, so nothing is
// matched: each click shows what it opens and hands on, or ends the step.
#include "core/demo/SpotClick.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "core/layout/HotSpots.h"
#include "layout/PlaceSpots.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "scene/PictureCache.h"
#include "core/scene/PictureNames.h"

using forms::skip;
using ket::demo::Highlight;
using ket::demo::PopupFit;
using ket::demo::PopupPlace;

namespace {

constexpr double kHighlightParkTop = -90; // design twips: just above the task pane

template <class C>
ket::layout::Rect rectOf(const C &c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// A fitted menu keeps its size: only its corner moves.
void moveTo(forms::Control &c, const ket::layout::Rect &r) { c.Move(r.left, r.top); }

} // namespace

// The path's end hands the window to the next step.  The menu-row movers
// stop first: a GoStep, unlike doNext, stops no timer, and a first-level
// row that opened a cascade has already started the second level's mover,
// which would push the pointer through the next step beside its own mover.
void FrmYanShi::endPath() {
    for (forms::Timer *t : {&Timer6, &Timer7, &Timer8, &Timer9}) skip([&] { t->setEnabled(false); });
    if (JumpStep == u"0") skip([&] { doNext(); });
    else skip([&] { GoStep(JumpStep); });
}

void FrmYanShi::TimerStart_Timer() {
    stepPointer();
    if (!pointerArrived()) return;
    TimerStart.setEnabled(false);
    DemoZhuMouseUp(ZhuCode);
}

void FrmYanShi::DemoZhuMouseUp(QString &code) {
    int n = 0;
    skip([&] { n = ket::layout::spotOfId(code); });
    skip([&] { ImgMenu.setPicture(forms::Picture()); });
    skip([&] { ImgTool.setPicture(forms::Picture()); });
    skip([&] { ImgHui.setTop(kHighlightParkTop * ModData.ScaleY); });
    if (Idx1J == 0 && Idx2J == 0) {
        skip([&] { Timer2.setEnabled(false); });
        endPath();
        return;
    }
    skip([&] { Pic1J.setVisible(false); });
    ket::demo::SpotClick click;
    skip([&] { click = ket::demo::spotClick(n, ZhuCode, ket::scene::currentStep()); });
    const auto interfacePicture = [&](const QString &name) {
        return ket::scene::loadScenePicture(ket::scene::interfacePicturePath(ExamDataPath, name));
    };
    forms::Image *highlights[] = {nullptr, &ImgMenu, &ImgTool, &ImgStart, &ImgMyPc};
    if (forms::Image *h = highlights[int(click.highlight)]) {
        skip([&] { h->Move(LblZHU[n].Left(), LblZHU[n].Top()); });
        skip([&] { h->setPicture(click.highlightPicture.isEmpty() ? forms::Picture()
                                                                   : interfacePicture(click.highlightPicture)); });
        if (!click.bankHighlight.isEmpty())
            skip([&] { h->setPicture(ket::scene::loadScenePicture(
                           ket::scene::bankPicturePath(ModData.BankPath, click.bankHighlight, ModData.FileExt))); });
    }
    if (!click.popupPicture.isEmpty()) skip([&] { Pic1J.setPicture(interfacePicture(click.popupPicture)); });
    skip([&] {
        const ket::layout::Rect spot = rectOf(LblZHU[n]);
        switch (click.place) {
        case PopupPlace::BelowSpot: Pic1J.Move(spot.left, spot.top + spot.height); break;
        case PopupPlace::SpotCentre: Pic1J.Move(spot.left + spot.width / 2, spot.top + spot.height / 2); break;
        case PopupPlace::Fixed:
            Pic1J.Move(click.fixedPlace.x * ModData.ScaleX, click.fixedPlace.y * ModData.ScaleY);
            break;
        case PopupPlace::None: break;
        }
        if (click.fit == PopupFit::Title)
            moveTo(Pic1J, ket::demo::titleFit(rectOf(Pic1J), spot, ket::layout::currentScale()));
        if (click.fit == PopupFit::Window) moveTo(Pic1J, ket::demo::windowFit(rectOf(Pic1J), Width(), Height()));
    });
    if (click.showPopup) skip([&] { Pic1J.setVisible(true); });
    // A spot that opens nothing starts no timer: the demonstration stands
    // still until the viewer ends it.
    if (click.layOutRows) skip([&] { Tool1JCSH(); });
}

void FrmYanShi::DemoLbl1JClick(std::int16_t &row) {
    Idx1J = row;
    const QString key = ket::layout::subMenuKey(ZhuCode, Idx1J);
    if (const ket::layout::Cascade *cascade = ket::layout::findCascade(key)) {
        skip([&] {
            Pic2J.setPicture(ket::scene::loadScenePicture(
                ket::scene::interfacePicturePath(ExamDataPath, ket::scene::secondLevelMenuPicture(key))));
        });
        skip([&] {
            const ket::layout::Point p = ket::demo::cascadePlace(*cascade, rectOf(Pic1J), rectOf(Lbl1J[Idx1J]),
                                                                 Pic2J.Width(), Pic2J.Height(),
                                                                 ket::layout::currentScale());
            Pic2J.Move(p.x, p.y);
        });
        skip([&] { Pic2J.setVisible(true); });
        skip([&] { Tool2JCSH(); });
    }
    skip([&] { Img1J.Move(Lbl1J[row].Left(), Lbl1J[row].Top()); });
    skip([&] {
        const QString name =
            ket::scene::demoFirstLevelRowPicture(ZhuCode, row, ket::scene::currentStep().SlotB().text());
        Img1J.setPicture(ket::scene::loadScenePicture(ket::scene::interfacePicturePath(ExamDataPath, name)));
    });
    skip([&] { Img1J.setVisible(true); });
    if (Idx2J == 0) {
        endPath();
        skip([&] { Pic1J.setPicture(forms::Picture()); });
    }
}

void FrmYanShi::DemoLbl2JClick(std::int16_t &row) {
    if (ket::layout::opensThirdLevel(ZhuCode, Idx1J, Idx2J)) {
        skip([&] {
            Pic3J.setPicture(ket::scene::loadScenePicture(
                ket::scene::interfacePicturePath(ExamDataPath, ket::scene::thirdLevelMenuPicture(row))));
        });
        skip([&] {
            const ket::layout::Point p =
                ket::demo::thirdLevelPlace(rectOf(Pic2J), rectOf(Lbl2J[row]), ket::layout::currentScale());
            Pic3J.Move(p.x, p.y);
        });
        skip([&] { Pic3J.setVisible(true); });
        skip([&] { Img2J.Move(Lbl2J[row].Left(), Lbl2J[row].Top()); });
        skip([&] {
            const QString name = ket::scene::secondLevelRowPicture(ket::layout::subMenuKey(ZhuCode, Idx1J), row);
            Img2J.setPicture(ket::scene::loadScenePicture(ket::scene::interfacePicturePath(ExamDataPath, name)));
        });
        skip([&] { Img2J.setVisible(true); });
        skip([&] { Tool3JCSH(); });
        return;
    }
    if (Idx2J != 0) {
        endPath();
        skip([&] { Img1J.setVisible(false); });
    }
}

// A third level with no row to click leaves the step to the fallback Timer9.
void FrmYanShi::DemoLbl3JClick(std::int16_t &) {
    if (Idx3J == 0) return;
    endPath();
    skip([&] { Img1J.setVisible(false); });
    skip([&] { Img2J.setVisible(false); });
    skip([&] { Pic3J.setVisible(false); });
}

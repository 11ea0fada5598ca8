// The pointer mover and arrival dispatcher: every demonstrated step that is
// not a pause makes its first motion here, and its arrival acts by the
// step's action code.
#include "common/Numbers.h"
#include "core/demo/Arrow.h"
#include "core/demo/DemoSteps.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "core/layout/HotSpots.h"
#include "core/layout/PanelLayout.h"
#include "layout/PlaceSpots.h"
#include "platform/Services.h"
#include "core/scene/CursorSlot.h"
#include "core/scene/CurrentStep.h"
#include "scene/PictureCache.h"
#include "core/scene/PictureNames.h"
#include "core/scene/TextTable.h"

using forms::skip;
using ket::demo::Arrival;

namespace {

constexpr double kBandOverhang = 120;     // design twips beyond the pointer
constexpr double kDragFrameWidth = 15;    // twips, unscaled: the source frame leaves the view
constexpr double kBandStart = 1;          // twips
constexpr int kFirstStartItem = 71;
constexpr int kLastStartItem = 91;

bool leftClickBranches(const QString &code, const QString &branch) {
    return code == u"0001" && branch != u"0";
}

template <class L>
void hideArrowLines(L &lines) {
    for (forms::Line &l : lines) {
        skip([&] { l.setX1(ket::demo::kArrowHiddenX); });
        skip([&] { l.setX2(ket::demo::kArrowHiddenX); });
    }
}

} // namespace

void FrmYanShi::Timer2_Timer() {
    QString code;
    skip([&] { code = ket::scene::currentStep().ActionCode(); });
    skip([&] { Shape5.setBorderColor(ket::demo::ringColour(code)); });
    if (ModData.DemoRunning == 0) {
        skip([&] { Timer2.setEnabled(false); });
        return;
    }
    skip([&] { Shape6.setWidth(kBandStart); });
    skip([&] { Shape6.setHeight(kBandStart); });
    skip([&] { PtX += StepX; });
    skip([&] { PtY += StepY; });
    drawPointerOrCursor(code);
    if (!pointerArrived()) return;
    skip([&] { ringToPointer(); });
    skip([&] { Timer5.setEnabled(true); });
    dispatchArrival(code);
}

// During a drag the cursor picture stands in for the arrow; the file is read
// again at every tick, as it always was.
void FrmYanShi::drawPointerOrCursor(const QString &code) {
    if (!ket::demo::showsDragCursor(code, ket::demo::isSecondPhase(Shape4.Left()))) {
        skip([&] { ImgICO.setVisible(false); });
        skip([&] { pointMove(); });
        return;
    }
    if (ket::demo::isRubberBand(code) && DragBox == kTrue) {
        skip([&] { Shape6.setWidth(PtX - Shape6.Left() + kBandOverhang * ModData.ScaleX); });
        skip([&] { Shape6.setHeight(PtY - Shape6.Top() + kBandOverhang * ModData.ScaleY); });
    }
    skip([&] {
        const QString file = ket::scene::demoDragPictureFile(ket::scene::currentStep().CursorSlot());
        ImgICO.setPicture(forms::LoadPicture(platform::services().program->folder() + u'/' + file));
    });
    skip([&] { ImgICO.setVisible(true); });
    skip([&] { ImgICO.Move(PtX, PtY); });
    hideArrowLines(LPoinB);
    hideArrowLines(LPoint);
}

void FrmYanShi::dispatchArrival(const QString &code) {
    const ket::scene::StepRecord rec = ket::scene::currentStep();
    const Arrival arrival =
        ket::demo::arrivalAction(code, ket::demo::selectsTab(rec), ket::demo::isSecondPhase(Shape4.Left()));
    switch (arrival) {
    case Arrival::TabPhase: tabPhase(); return;
    case Arrival::Click:
        if (leftClickBranches(code, rec.TargetBranch())) skip([&] { GoStep(rec.TargetBranch()); });
        else skip([&] { doNext(); });
        return;
    case Arrival::DragFirstPhase: dragFirstPhase(code); return;
    default: break;
    }
    skip([&] { Shape6.setVisible(false); });
    switch (arrival) {
    case Arrival::ButtonClick: skip([&] { doNext(); }); break;
    case Arrival::ContextMenu:
        skip([&] { RightKeyMenu(); });
        skip([&] { Timer2.setEnabled(false); });
        break;
    case Arrival::Typing: typingSetUp(); break;
    case Arrival::PictureDrag: pictureDragSetUp(); break;
    case Arrival::QuestionEnd:
        skip([&] { TimEnd.setEnabled(true); });
        skip([&] { Timer2.setEnabled(false); });
        break;
    case Arrival::Path: pathStep(); break;
    default:
        // A code no row names: the mover keeps going past the target until
        // the viewer ends the demonstration.
        break;
    }
}

// At the tab header: the dialog's own picture, then on to the target box
// in the same tick.
void FrmYanShi::tabPhase() {
    skip([&] {
        forms::Image *images[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
        if (WinMode < 1 || WinMode > 5) return;
        const QString id = ket::scene::currentStep().ImagePicture(WinMode);
        images[WinMode - 1]->setPicture(
            ket::scene::loadScenePicture(ket::scene::bankPicturePath(ModData.BankPath, id, ModData.FileExt)));
    });
    skip([&] { Label1.setVisible(true); });
    skip([&] { LHelp.setCaption(HelpText); });
    skip([&] { Label1.setHeight(Lbl1H * ModData.ScaleY); });
    skip([&] { Label1.setWidth(Lbl1W * ModData.ScaleX); });
    skip([&] { Shape1.Move(Label1.Left(), Label1.Top(), Label1.Width(), Label1.Height()); });
    skip([&] { aimAtCentreOf(Label1); });
    skip([&] { Shape4.setLeft(ket::demo::kSecondPhaseLeft); });
    Timer2_Timer();
}

void FrmYanShi::dragFirstPhase(const QString &code) {
    skip([&] { aimAtCentreOf(Label1); });
    DragBox = kTrue;
    skip([&] { Shape6.Move(Shape4.Left(), Shape4.Top(), kBandStart, kBandStart); });
    if (ket::demo::isRubberBand(code)) skip([&] { Shape6.setVisible(true); });
    skip([&] { Shape4.setLeft(ket::demo::kSecondPhaseLeft); });
    skip([&] { Shape4.setWidth(kDragFrameWidth); });
    Timer2_Timer();
}

// A table that cannot be read types nothing.
void FrmYanShi::typingSetUp() {
    TypeText.clear();
    skip([&] {
        const std::optional<QString> line =
            ket::scene::fetchNumberedLine(ModData.TextTablePath, ket::scene::currentStep().AnswerLine());
        TypeText = line ? ket::scene::typedText(*line) : QString();
    });
    skip([&] {
        const QString typed = Text1.Text();
        if (TypeText.left(typed.size()) == typed) TypedLen = ket::toInt16(typed.size());
    });
    skip([&] { Timer1.setEnabled(true); });
    skip([&] { Timer2.setEnabled(false); });
}

// The drop point is taken as it stands, unscaled; a 0 keeps that
// coordinate of the picture's centre.
void FrmYanShi::pictureDragSetUp() {
    skip([&] {
        if (DropX != 0) TgtX = DropX;
    });
    skip([&] {
        if (DropY != 0) TgtY = DropY;
    });
    skip([&] { aimPointer(); });
    skip([&] { Timer2.setEnabled(false); });
    skip([&] { Timer3.setEnabled(true); });
}

void FrmYanShi::pathStep() {
    int n = 0;
    skip([&] { n = ket::layout::spotOfId(ZhuCode); });
    if (n >= kFirstStartItem && n <= kLastStartItem && StartMenuOpen == 0) {
        openStartMenu(n);
        return;
    }
    skip([&] { Timer2.setEnabled(false); });
    skip([&] { DemoZhuMouseUp(ZhuCode); });
}

// The pointer has reached the Start button: the Start menu opens and the
// pointer goes on to the item.
void FrmYanShi::openStartMenu(int n) {
    skip([&] { PicStart.setVisible(true); });
    skip([&] {
        for (const ket::layout::SpotPlace &p :
             ket::layout::startMenuSpots(ket::layout::currentScale(), {PicStart.Left(), PicStart.Top()}))
            LblZHU[p.spot].Move(p.rect.left, p.rect.top, p.rect.width, p.rect.height);
    });
    skip([&] {
        Shape1.Move(LblZHU[n].Left(), LblZHU[n].Top(), LblZHU[n].Width(), LblZHU[n].Height());
        Shape1.setVisible(true);
    });
    skip([&] { aimAtCentreOf(LblZHU[n]); });
    StartMenuOpen = kTrue;
    skip([&] { Timer2.setEnabled(false); });
    skip([&] { TimerStart.setEnabled(true); });
}

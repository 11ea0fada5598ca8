// Opening, resets and closing of the scene build.
#include "core/layout/PanelLayout.h"
#include "core/scene/SceneDifferences.h"
#include "scene/SceneFrame.h"
#include "scene/SceneStatements.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

namespace {
constexpr double kPopupParking = 30000;   // design twips: far outside the desktop
constexpr double kStartFontSize = 9;      // points, times ScaleX
constexpr double kRubberBandStart = 10;   // twips, unscaled
// An OLE colour holds red in its low byte, so 0x0000FF is pure red, not blue.
constexpr forms::OleColor kRed = 0x0000FF;
} // namespace

// The flags are compile-time constants, so a branch a window does not use is dropped and the
// window needs none of its members: Pic1J or ToolCSH may exist on one window alone.
template <class W>
void openBuild(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    if constexpr (d.raisesWindows) {
        onControl(w.LblSuccess, hide);
        raisePanelAndDesktop(w);
        // Moved away, not hidden: at a ScaleX of 1.5 the left becomes 45000 twips.
        skip([&] { w.Pic1J.Move(scaledX(kPopupParking), scaledY(kPopupParking)); });
    }
    if constexpr (d.demoLayoutCalls) {
        skip([&] { w.ToolCSH(); });
        onControl(w.Shape5, [](auto &c) { c.setBorderColor(kRed); });
        skip([&] { w.CSH(); });
        w.TypedLen = 0;
    }
}

template <class W>
void resetScene(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    // At a ScaleX of 1.5 this is 13.5 points. Text1 keeps it when a step's input style leaves the
    // size unchanged, unless buildInputBox resets the font first.
    const auto startFont = [](auto &c) { c.setFontSize(scaledX(kStartFontSize)); };
    if constexpr (!d.demoLayoutCalls) {
        onControl(w.PicMenu, hide);
        onControl(w.PicTool, hide);
        onControl(w.PicHui, hide);
        onControl(w.PicTable, hide);
        if constexpr (d.hidesRubberBand) onControl(w.Shape6, hide);
        onControl(w.PicCtrl, hide);
        onControl(w.Text1, startFont);
        onControl(w.Text2, startFont);
        onControl(w.Label4, [](auto &c) { c.setMousePointer(forms::vbDefault); });
    } else {
        w.StartMenuOpen = 0;
        onControl(w.Img1J, hide);
        onControl(w.Text1, startFont);
        onControl(w.Text2, startFont);
        onControl(w.PicMenu, hide);
        onControl(w.PicTool, hide);
        onControl(w.PicHui, hide);
        onControl(w.PicStart, hide);
        onControl(w.ImgStart, clearPicture);
        onControl(w.ImgMenu, clearPicture);
        onControl(w.ImgHui, [](auto &c) { c.setTop(scaledY(layout::kHighlightParkTop)); });
        onControl(w.ImgTool, clearPicture);
        onControl(w.ImgHui, clearPicture);
        onControl(w.ImgMyPc, clearPicture);
        w.TickCount = 0;
        // Only the size goes back to 10 by 10 twips; the place stays.
        if constexpr (!d.hidesRubberBand)
            onControl(w.Shape6, [](auto &c) { c.Move(c.Left(), c.Top(), kRubberBandStart, kRubberBandStart); });
        w.DragBox = 0;
        // Cleared here because takeDemoPath writes these fields only on a PathClick step;
        // otherwise the path of an earlier step would remain.
        w.ZhuCode = QStringLiteral("0");
        w.Idx1J = 0;
        w.Idx2J = 0;
        w.Idx3J = 0;
        w.JumpStep = QStringLiteral("0");
    }
}

template <class W>
void closeBuild(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    if constexpr (d.raisesWindows) {
        raisePanelAndDesktop(w);
        skip([&] { w.frmCsh(); });
        onControl(w.TimerDisFK, [](auto &t) { t.setEnabled(true); });
    }
    if constexpr (d.demoLayoutCalls) {
        // These run once the sections have set the step's controls. CSH and ToolCSH already ran in
        // openBuild, in the opposite order, before that was done.
        skip([&] { w.CtrlCSH(); });
        skip([&] { w.CSH(); });
        skip([&] { w.ToolCSH(); });
        skip([&] { w.MuBiaoWei(); });
    }
}

KET_FOR_SCENE_WINDOWS(openBuild);
KET_FOR_SCENE_WINDOWS(resetScene);
KET_FOR_SCENE_WINDOWS(closeBuild);

} // namespace ket::scene

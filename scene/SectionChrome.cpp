// Window chrome: the Start button, the toolbar picture, My Computer, the
// Control Panel, the desktop icons, the menu bar and the task pane; and the
// click path the demonstration follows on a PathClick step.
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "core/scene/SceneDifferences.h"
#include "scene/PictureCache.h"
#include "scene/SceneFrame.h"
#include "scene/SceneStatements.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

namespace {
constexpr QStringView kNoStartButton = u"F";   // ObjectVariant
constexpr QStringView kMyComputer = u"P";      // ObjectType
constexpr QStringView kControlPanel = u"N";
constexpr QStringView kDesktopIcons = u"M";    // WindowType
constexpr QStringView kPaneWithoutMenuBar = u"O";

// The picture is loaded before setPicture runs, so a load that throws leaves the control's old
// picture in place.
template <class C>
void loadInterfacePicture(C &control, const QString &examDataPath, const QString &name) {
    onControl(control, [&](auto &c) { c.setPicture(loadScenePicture(interfacePicturePath(examDataPath, name))); });
}
} // namespace

template <class W>
void showStartAndPanels(W &w) {
    onControl(w.StartMenu, show);
    if (currentStep().ObjectVariant() == kNoStartButton) onControl(w.StartMenu, hide);
    // Loaded even while PicTool is hidden: showChrome decides later, by the pane number, whether
    // it is seen.
    loadInterfacePicture(w.PicTool, w.ExamDataPath, toolbarPicture(currentStep().ObjectVariant()));
    // Must come after the show above: a question end hides the button whatever the variant.
    if (currentStep().isQuestionEnd()) onControl(w.StartMenu, hide);
    onControl(w.PicMyPc, hide);
    if (currentStep().ObjectType() == kMyComputer) onControl(w.PicMyPc, show);
    onControl(w.PicCtrl, hide);
    if (currentStep().ObjectType() == kControlPanel) {
        onControl(w.PicCtrl, show);
        skip([&] { w.CtrlCSH(); });
    }
}

template <class W>
void showChrome(W &w) {
    onControl(w.PicTable, hide);
    if (currentStep().WindowType() == kDesktopIcons) onControl(w.PicTable, show);
    // PicMenu, PicTool and PicHui then stay hidden, as resetScene left them; that is why the reset
    // has to run first.
    if (!currentStep().hasWindowChrome()) return;
    if (currentStep().WindowType() == kPaneWithoutMenuBar) {
        onControl(w.PicMenu, hide);
    } else {
        loadInterfacePicture(w.PicMenu, w.ExamDataPath, menuBarPicture(currentStep().WindowType()));
        onControl(w.PicMenu, show);
        skip([&] { w.MenuCSH(); });
    }
    // The pane number packs two choices: an odd one shows the toolbar, and half of it, rounded
    // down, picks the task pane. 5 gives the toolbar and pane 2, 4 gives pane 2 alone, 1 gives the
    // toolbar alone.
    if (currentStep().paneNumber() % 2 == 1) onControl(w.PicTool, show);
    const int pane = currentStep().paneNumber() / 2;
    if (pane != 0) {
        loadInterfacePicture(w.PicHui, w.ExamDataPath, taskPanePicture(pane));
        onControl(w.PicHui, show);
        skip([&] { w.HuiRenwuCSH(); });
    }
}

template <class W>
void takeDemoPath(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    if constexpr (d.readsDemoPath) {
        // On other action codes the path fields keep the zeros that resetScene gives them in its
        // demonstration branch.
        if (currentStep().ActionCode() != kPathClickCode) return;
        const ActionSlot path = demoPathSlot(currentStep());
        w.ZhuCode = path.HotSpotId();
        // Guarded one by one, so an index that cannot be read keeps its value while the others and
        // JumpStep are still taken.
        skip([&] { w.Idx1J = path.Idx1J(); });
        skip([&] { w.Idx2J = path.Idx2J(); });
        skip([&] { w.Idx3J = path.Idx3J(); });
        w.JumpStep = path.JumpStep();
    }
}

KET_FOR_SCENE_WINDOWS(showStartAndPanels);
KET_FOR_SCENE_WINDOWS(showChrome);
KET_FOR_SCENE_WINDOWS(takeDemoPath);

} // namespace ket::scene

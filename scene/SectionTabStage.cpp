// The tab stage and the back-button stage.  A tab step lays the headers of
// its template over the host slot's picture; until the target tab is chosen
// the host shows the shown tab's page, the target box is a point and the
// hint names the tab to choose.  A "Q" step puts the back button at the drop
// point, over the dialog button a tab step may have placed.
#include "common/Numbers.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/SceneDifferences.h"
#include "core/scene/TabLayout.h"
#include "core/scene/TabTemplates.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"
#include "scene/TabDialog.h"

namespace ket::scene {

namespace {

constexpr QStringView kNoBackButton = u"NONO";

// Where the host slot's picture lies, in whole window twips.
template <class W>
void takeHostPlace(W &w) {
    onImageSlot(w, w.WinMode, [&](auto &c) { w.HostX = toInt16(c.Left()); });
    onImageSlot(w, w.WinMode, [&](auto &c) { w.HostY = toInt16(c.Top()); });
}

template <class W>
void layOutDialog(W &w, int shownTab) {
    const TabDialogLayout d = layOutTabDialog(w.TabTemplate, w.HostX, w.HostY, shownTab, sceneScale());
    w.TabCount = static_cast<std::int16_t>(d.tabCount);
    for (int i = 1; i < static_cast<int>(d.headers.size()); ++i) skip([&] { placeAt(w.LblXXK[i], d.headers[i]); });
    if (d.frontRow) w.FrontRow = static_cast<std::int16_t>(*d.frontRow);
    placeAt(w.LblXXK[0], d.button);
    skip([&] { w.LblXXK[0].setCaption(QString()); });
}

template <class W>
void buildTabDialog(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    if constexpr (d.hidesSourceFrameOnTabs) onControl(w.Shape4, hide);
    const int shown = tabNumber(currentStep().TabShown());
    w.TabIdx = static_cast<std::int16_t>(tabNumber(currentStep().TabTarget()));
    skip([&] { w.WinMode = toInt16(val(currentStep().TabHost())); });
    skip([&] { w.LHelp.setCaption(chooseTabHint(w.TabIdx)); });
    // An unknown letter goes on with the last tab step's template.
    if (const QString t = tabTemplate(currentStep().TabLetter()); !t.isEmpty()) w.TabTemplate = t;
    if (isHostSlot(w.WinMode)) {
        takeHostPlace(w);
        if (shown != w.TabIdx) showTabPage(w, shown);
    }
    layOutDialog(w, shown);
    if (shown == w.TabIdx) enterTargetTab(w);
    else leaveTargetTab(w);
}

template <class W>
void placeBackButton(W &w) {
    if (!currentStep().hasBackButton()) {
        w.BackCode = kNoBackButton.toString();
        return;
    }
    w.BackCode = currentStep().BackCode();
    const Rect size = backButtonRect(0, 0, sceneScale());
    skip([&] { w.LblXXK[0].setHeight(size.height); });
    skip([&] { w.LblXXK[0].setWidth(size.width); });
    skip([&] { w.LblXXK[0].setLeft(scaledX(currentStep().DropX())); });
    skip([&] { w.LblXXK[0].setTop(scaledY(currentStep().DropY())); });
    skip([&] { w.LblXXK[0].setCaption(QString()); });
}

} // namespace

template <class W>
void buildTabStage(W &w) {
    if (currentStep().isTabStep()) buildTabDialog(w);
    else fitFrame(w.Shape1, w.Label1);
    placeBackButton(w);
}

KET_FOR_SCENE_WINDOWS(buildTabStage);

} // namespace ket::scene

#pragma once
// The two states of a tab step, shared by the build's tab stage, the click
// on a tab header and the demonstration's arrival at the target tab.
//  - On the target tab the step's target box has its full size, the hint is
//    the step's own text and the red frame lies on the target box.
//  - On any other tab the target box is a point nobody can hit, and the red
//    frame lies on the target tab's header.
// Every statement is guarded on its own.
#include "core/scene/CurrentStep.h"
#include "core/scene/TabLayout.h"
#include "core/scene/TabTemplates.h"
#include "scene/SectionControls.h"

namespace ket::scene {

template <class W>
void enterTargetTab(W &w) {
    skip([&] { w.Label1.setHeight(scaledY(w.Lbl1H)); });
    skip([&] { w.Label1.setWidth(scaledX(w.Lbl1W)); });
    skip([&] { w.LHelp.setCaption(w.HelpText); });
    fitFrame(w.Shape1, w.Label1);
}

template <class W>
void leaveTargetTab(W &w) {
    shrinkToPoint(w.Label1);
    skip([&] { fitFrame(w.Shape1, w.LblXXK.at(w.TabIdx)); });
}

inline bool isHostSlot(int slot) { return slot >= 1 && slot <= 5; }

// The page of tab `tab` of the window's template in the host slot.  A tab the
// template has no page for (0, or beyond its count) loads nothing.
template <class W>
void showTabPage(W &w, int tab) {
    if (!isHostSlot(w.WinMode)) return;
    const QString page = tabPicture(w.TabTemplate, tab);
    if (!page.isEmpty()) loadSlotPicture(w, w.WinMode, page);
}

// The host slot's own picture, named by the current step record: the page of
// the target tab.
template <class W>
void showHostsOwnPicture(W &w) {
    if (isHostSlot(w.WinMode)) loadSlotPicture(w, w.WinMode, currentStep().ImagePicture(w.WinMode));
}

} // namespace ket::scene

// The masked box Text2 and the practice desktop's multi-line box Text3 take
// Text1's place and text on their steps; every other step hides them.
// Copying the text runs the box's own check on the desktop, which may
// complete the step inside this build.
#include "core/scene/CurrentStep.h"
#include "core/scene/TypingVariants.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {

TypingBox currentBox(layout::SceneWindow w) { return typingBoxFor(currentStep().ActionCode(), w); }

template <class W>
void showMaskedBox(W &w) {
    skip([&] { w.Text2.setText(w.Text1.Text()); });
    takePlaceOf(w.Text2, w.Text1);
    onControl(w.Text2, show);
    onControl(w.Text1, hide);
}

template <class W>
void showMultiLineBox(W &w) {
    onControl(w.Shape1, hide);
    onControl(w.Text3, [&](auto &t) { t.setText(w.Text1.Text()); });
    takePlaceOf(w.Text3, w.Text1);
    onControl(w.Text3, [&](auto &t) { t.setFontSize(w.Text1.FontSize()); });
    onControl(w.Text3, [&](auto &t) { t.setFontName(w.Text1.FontName()); });
    onControl(w.Text3, [&](auto &t) { t.setForeColor(w.Text1.ForeColor()); });
    onControl(w.Text3, [&](auto &t) { t.setBackColor(w.Text1.BackColor()); });
    onControl(w.Text3, [&](auto &t) { t.setFontBold(w.Text1.FontBold()); });
    onControl(w.Text3, show);
    onControl(w.Text1, hide);
}

} // namespace

template <class W>
void buildTypingVariants(W &w) {
    if (currentBox(W::kSceneWindow) == TypingBox::Text2) showMaskedBox(w);
    else onControl(w.Text2, hide);
    if (currentBox(W::kSceneWindow) == TypingBox::Text3) showMultiLineBox(w);
    else onControl(w.Text3, hide);
}

KET_FOR_SCENE_WINDOWS(buildTypingVariants);

} // namespace ket::scene

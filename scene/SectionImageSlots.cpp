// Image slots 1 to 6 and the drop point.  A hidden slot keeps its place and
// picture for a later "888888"; a shown one always takes the record's place,
// "888888" keeping only the picture.
#include "common/Numbers.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {
constexpr int kDragSlot = 5;

template <class W>
void buildImageSlot(W &w, int k) {
    if (currentStep().imageSlotHidden(k)) {
        onImageSlot(w, k, hide);
        return;
    }
    onImageSlot(w, k, [&](auto &c) { c.setLeft(scaledX(currentStep().ImageX(k))); });
    onImageSlot(w, k, [&](auto &c) { c.setTop(scaledY(currentStep().ImageY(k))); });
    if (k == kDragSlot) {
        // The drag works in window twips: at a screen factor of 1 these are
        // the design values themselves.
        skip([&] { w.DragPicX = toInt32(scaledX(currentStep().ImageX(k))); });
        skip([&] { w.DragPicY = toInt16(scaledY(currentStep().ImageY(k))); });
    }
    if (currentStep().ImagePicture(k) != kKeepPicture) loadSlotPicture(w, k, currentStep().ImagePicture(k));
    onImageSlot(w, k, show);
}
} // namespace

template <class W>
void buildImageSlots(W &w) {
    for (int k = 1; k <= Field::kImageSlots; ++k) buildImageSlot(w, k);
    skip([&] { w.DropX = currentStep().DropX(); });
    skip([&] { w.DropY = currentStep().DropY(); });
}

KET_FOR_SCENE_WINDOWS(buildImageSlots);

} // namespace ket::scene

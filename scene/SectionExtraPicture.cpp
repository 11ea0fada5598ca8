// The practice desktop's extra picture of an "S" step lies over the target
// box, empty until the examinee's mouse-up loads its picture; "S6" stands at
// a fixed left.
#include "core/scene/CurrentStep.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {
constexpr QStringView kExtraPicture = u"S"; // ObjectType
constexpr QStringView kFixedLeftCode = u"S6";
constexpr double kFixedLeft = 780;           // design twips
} // namespace

template <class W>
void buildExtraPicture(W &w) {
    if (currentStep().ObjectType() != kExtraPicture) {
        onControl(w.ImgElse, hide);
        return;
    }
    placeAt(w.ImgElse, rectOf(w.Label1));
    onControl(w.ImgElse, show);
    if (currentStep().ObjectCode() == kFixedLeftCode) onControl(w.ImgElse, [](auto &c) { c.setLeft(scaledX(kFixedLeft)); });
}

KET_FOR_SCENE_WINDOWS(buildExtraPicture);

} // namespace ket::scene

// The last word on the red frame (never around a hidden or flat target box)
// and the target box's mouse pointer from the cursor slot.
#include "core/scene/CurrentStep.h"
#include "core/scene/CursorSlot.h"
#include "platform/Services.h"
#include "scene/PictureCache.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {

constexpr double kFlatTarget = 10; // twips, unscaled

template <class W>
void checkFrame(W &w) {
    skip([&] {
        if (!w.Label1.Visible() || w.Label1.Height() <= kFlatTarget) w.Shape1.setVisible(false);
    });
}

// A cursor file that cannot be read leaves the default pointer: a custom
// pointer without its picture would show nothing the examinee can aim with.
template <class W>
void setTargetPointer(W &w) {
    skip([&] { w.Label1.setMousePointer(forms::vbDefault); });
    const PointerChoice p = targetPointer(currentStep().CursorSlot());
    switch (p.kind) {
    case PointerKind::Stock:
        if (stockPointerShape(p.stockNumber)) skip([&] { w.Label1.setMousePointer(p.stockNumber); });
        break;
    case PointerKind::CursorFile:
        skip([&] {
            w.Label1.setMouseIcon(loadScenePicture(platform::services().program->folder() + u'/' + p.cursorFile));
            w.Label1.setMousePointer(forms::vbCustom);
        });
        break;
    case PointerKind::Default: break;
    }
}

} // namespace

template <class W>
void checkFrameAndCursor(W &w) {
    checkFrame(w);
    setTargetPointer(w);
}

KET_FOR_SCENE_WINDOWS(checkFrameAndCursor);

} // namespace ket::scene

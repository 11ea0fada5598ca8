// The typing phrases around the hint: what to type, and where to press or
// click afterwards.  The caption they wrap is the one the hint, tab and
// action-code sections left.
#include "core/scene/CurrentStep.h"
#include "core/scene/HintText.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

template <class W>
void buildTypingHint(W &w) {
    const TypingHint h = typingHint(currentStep().ActionCode(), w.LHelp.Caption(), W::kSceneWindow);
    skip([&] { w.LHelp.setCaption(h.caption); });
    if (h.clearSelection) skip([&] { w.Text1.setSelLength(0); });
    switch (h.frame) {
    case FrameRule::Hidden: onControl(w.Shape1, hide); break;
    case FrameRule::FollowHint: frameFollowsHint(w); break;
    case FrameRule::Unchanged: break;
    }
}

KET_FOR_SCENE_WINDOWS(buildTypingHint);

} // namespace ket::scene

#pragma once
// What the demonstration's tests on hand-made steps share: the question's
// end record and the window started as the panel's hand-over starts it.
#include "../layout_windows/LayoutFixture.h"

#include "core/scene/StepRecordBuilder.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"

namespace ket::test {

inline scene::StepRecordBuilder questionEnd() {
    scene::StepRecordBuilder b = record();
    b.set(scene::Field::ActionCode, u"9999");
    return b;
}

inline FrmYanShi &startDemo() {
    ModData.DemoRunning = kTrue;
    ModData.StepNo = 1;
    return *FrmYanShi_;
}

} // namespace ket::test

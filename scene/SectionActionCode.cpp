// The action-code section: ActionNo, the AutoNext timer, the picture-drag
// shrink of the boxes and the question's end record.
#include "core/scene/ActionCode.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/QuestionEnd.h"
#include "core/scene/SceneDifferences.h"
#include "core/scene/StepNavigation.h"
#include "scene/QuestionPanel.h"
#include "scene/SceneFrame.h"
#include "scene/SceneStatements.h"
#include "scene/SceneWindows.h"

namespace ket::scene {

namespace {
constexpr double kPointBox = 1; // twips, unscaled: a box that takes no clicks

bool atQuestionEnd() { return currentStep().isQuestionEnd(); }

template <class W>
void endQuestionOnDesktop(W &w) {
    // Declared outside the guard because the panel statements below need it; a text that is not
    // set leaves its panel label as it was.
    PanelTexts texts;
    skip([&] { texts = markQuestionEnd(ModData); });
    onControl(w.Shape1, hide);
    // In an exam no success label appears, and the hint keeps the visibility buildHint gave it.
    if (ModData.RunMode != state::kExam) {
        onControl(w.LblSuccess, show);
        onControl(w.LHelp, hide);
    }
    if (texts.LblUnit) skip([&] { questionPanel().setUnfinished(*texts.LblUnit); });
    if (texts.LblBiao) skip([&] { questionPanel().setTitle(*texts.LblBiao); });
}
} // namespace

// Returns false only at a question end on a window whose endsBuildAtQuestionEnd is set; otherwise
// true.
template <class W>
bool applyActionCode(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    // Set before the timer statement, which may compare it with kAutoNext; if this read fails, the
    // comparison uses the previous number.
    skip([&] { w.ActionNo = currentStep().actionNumber(); });
    if constexpr (d.timer3IsAutoNext) skip([&] { w.Timer3.setEnabled(w.ActionNo == state::kAutoNext); });
    else skip([&] { w.Timer3.setEnabled(false); });
    // Must follow buildSourceBox, which would set a present source box back to full size. Shape4
    // was fitted there and keeps that size here. Label1 at height 1 is below the limit of 10 in
    // checkFrameAndCursor, so Shape1 ends up hidden even if the hint is visible.
    if (shrinksBoxes(currentStep().ActionCode())) {
        const auto toPoint = [](auto &box) {
            skip([&] { box.setWidth(kPointBox); });
            skip([&] { box.setHeight(kPointBox); });
        };
        toPoint(w.Label1);
        toPoint(w.Label4);
    }
    if (!atQuestionEnd()) {
        skip([&] { w.Shape1.setVisible(w.LHelp.Visible()); });
        return true;
    }
    if constexpr (d.endsBuildAtQuestionEnd) {
        skip([&] { w.LHelp.setCaption(kSuccessCaption.toString()); });
        onControl(w.Shape1, hide);
        onControl(w.TimEnd, [](auto &t) { t.setEnabled(true); });
        return false;
    } else {
        endQuestionOnDesktop(w);
        return true;
    }
}

template bool applyActionCode<FrmMain>(FrmMain &);
template bool applyActionCode<FrmYanShi>(FrmYanShi &);

} // namespace ket::scene

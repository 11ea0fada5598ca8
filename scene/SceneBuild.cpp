/*
 * Runs the sections of a scene build in a fixed order over the shared ModData and step record, and
 * jumps to a named step by setting StepNo and building again. A build can start another from
 * inside itself, so one counter shared by both windows' builds limits the nesting.
 */
#include "scene/SceneBuild.h"

#include "core/scene/BranchCode.h"
#include "core/scene/SceneDifferences.h"
#include "core/state/ModData.h"
#include "forms/Guard.h"
#include "scene/SceneFrame.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"

#include <QtDebug>

namespace ket::scene {

namespace {
int depth = 0;

struct NestedBuild {
    NestedBuild() { ++depth; }
    ~NestedBuild() { --depth; }
    NestedBuild(const NestedBuild &) = delete;
    NestedBuild &operator=(const NestedBuild &) = delete;
    // The constructor has already counted this build, so with a bound of 64 the 65th is the first
    // refused.
    bool refused() const { return depth > kMaxNestedBuilds; }
};
} // namespace

int runningBuilds() { return depth; }

template <class W>
void buildScene(W &w) {
    NestedBuild nested;
    if (nested.refused()) {
        qWarning("scene build of question %d step %d refused: %d builds nested, each completed by its own record",
                 ModData.QuestionNo, ModData.StepNo, kMaxNestedBuilds);
        return;
    }
    openBuild(w);
    setExerciseFiles();
    resetScene(w);
    readStepRecord();
    resetTabHeaders(w);
    showBackground(w);
    buildImageSlots(w);
    buildInputBox(w);
    buildHint(w);
    buildTargetBox(w);
    buildTabStage(w);
    buildSourceBox(w);
    // Leaving here skips closeBuild too; nested's destructor still lowers depth.
    if (!applyActionCode(w)) return;
    buildTypingVariants(w);
    buildTypingHint(w);
    buildCellStrip(w);
    buildListBox(w);
    checkFrameAndCursor(w);
    showStartAndPanels(w);
    buildExtraPicture(w);
    showChrome(w);
    takeDemoPath(w);
    breakHintLines(w);
    closeBuild(w);
}

template <class W>
void goStep(W &w, const QString &cStep) {
    std::optional<std::int16_t> step;
    // A code on which branchStep fails leaves step empty, and is then ignored like "0".
    forms::skip([&] { step = branchStep(cStep); });
    if (!step) return;
    ModData.StepNo = *step;
    forms::skip([&] { w.setData(); });
}

KET_FOR_SCENE_WINDOWS(buildScene);
template void goStep<FrmMain>(FrmMain &, const QString &);
template void goStep<FrmYanShi>(FrmYanShi &, const QString &);

} // namespace ket::scene

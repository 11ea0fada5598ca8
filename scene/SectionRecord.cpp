// The exercise's files, the step record and the background picture.
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/PictureNames.h"
#include "core/scene/StepNavigation.h"
#include "scene/PictureCache.h"
#include "scene/SceneFrame.h"
#include "scene/SceneStatements.h"
#include "scene/SceneWindows.h"

#include <QtDebug>

namespace ket::scene {

namespace {
}

void setExerciseFiles() {
    skip([] {
        // Both paths are worked out before either is stored, so a failure here leaves the old pair
        // together, not a mix of two exercises.
        const ExerciseFiles files = exerciseFiles(ModData.BankPath, ModData.FileBase, ModData.SetIndex, ModData.FileExt);
        ModData.StepFilePath = files.stepFile;
        ModData.QuestionListPath = files.questionList;
    });
}

void readStepRecord() {
    // Outside the try block, so an error from stepLine would go to the caller. StepFilePath must
    // already be set by setExerciseFiles.
    const std::int16_t line = stepLine(ModData.StepStart, ModData.QuestionNo, ModData.StepNo);
    try {
        readTextLine(ModData.StepFilePath, line, ModData.StepRecord);
    } catch (const RuntimeError &e) {
        // The scene of the previous record is drawn again; say why.
        qWarning("step record not read, the previous one is built again: %s", qPrintable(e.message()));
    }
}

template <class W>
void showBackground(W &w) {
    // The window keeps the background of an earlier step; a picture that fails to load below has
    // the same effect.
    if (currentStep().BackPicture() == kKeepPicture) return;
    skip([&] {
        w.setPicture(loadScenePicture(bankPicturePath(ModData.BankPath, currentStep().BackPicture(), ModData.FileExt)));
    });
}

KET_FOR_SCENE_WINDOWS(showBackground);

} // namespace ket::scene

#pragma once
#include "core/scene/StepRecord.h"
#include "core/state/ModData.h"

namespace ket::scene {

// The record of the current step as it stands now.  Call it at each use: a
// nested build may have replaced ModData.StepRecord since the last call.
inline StepRecord currentStep() { return StepRecord(ModData.StepRecord); }

} // namespace ket::scene

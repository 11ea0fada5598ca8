/*
 * Joins the units built elsewhere into one freshly built vector.
 */
#include "Units.h"

namespace sample {

std::vector<Unit> sampleUnits() { return {desktopUnit(), filesUnit(), settingsUnit(), scenesUnit(), panelsUnit(), actionsUnit()}; }

} // namespace sample

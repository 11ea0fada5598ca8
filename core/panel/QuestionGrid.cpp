/*
 * Picks a grid button's colour with the mark tested before the status, so a marked question is red
 * even when completed.
 */
#include "core/panel/QuestionGrid.h"

#include "core/state/ModData.h"

namespace ket::panel {

std::optional<OleColor> gridColour(int status, bool marked) {
    if (marked) return vbRed;
    switch (status) {
    case state::kNotVisited: return vbButtonFace;
    case state::kVisited:
    case state::kCompleted: return vbGreen;
    default: return std::nullopt;
    }
}

} // namespace ket::panel

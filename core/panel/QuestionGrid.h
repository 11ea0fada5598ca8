#pragma once
#include "common/OleColor.h"

#include <optional>

namespace ket::panel {

// A grid button's back colour: red for a marked question, else by status:
// the button face for one not visited, green for one visited or completed;
// another status leaves the button as it is.
std::optional<OleColor> gridColour(int status, bool marked);

} // namespace ket::panel

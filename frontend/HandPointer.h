#pragma once
#include "forms/Picture.h"

namespace ket {

// The pointing hand the cover and the about box show over their links and
// buttons (a pointer of the program's own, hot spot at the fingertip).
const forms::Picture &handPointer();

} // namespace ket

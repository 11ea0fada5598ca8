#pragma once
#include "common/Descriptor.h"

namespace ket {

// The module descriptor of the program folder into the exercise state:
// ModuleNo, ModuleName, ModuleTitle and BankPath, in that order; the
// program folder becomes the module folder that writes stay inside.  Not
// guarded: a missing "ver.txt" throws RuntimeError naming it and changes
// nothing.  Returns the descriptor for what each window adds of its own.
ModuleInfo readModuleInfo();

} // namespace ket

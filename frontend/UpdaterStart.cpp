#include "frontend/UpdaterStart.h"

#include "core/frontend/DataFiles.h"
#include "core/frontend/UpdaterLaunch.h"
#include "core/state/ModData.h"
#include "platform/Services.h"

namespace ket {

void FentorExe() {
    if (fentorExe(platform::services().program->folder(), ModData.BankPath)) startUpdater();
}

// The updater is built beside this program; it finds the module for itself
// (KETRANO_HOME is passed on to it).
void startUpdater() {
    platform::services().shell->startProgram(updaterProgram(platform::services().program->executableFolder()));
}

} // namespace ket

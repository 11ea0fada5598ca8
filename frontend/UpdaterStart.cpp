#include "frontend/UpdaterStart.h"

#include "core/frontend/DataFiles.h"
#include "core/frontend/UpdaterLaunch.h"
#include "core/state/ModData.h"
#include "platform/Services.h"

namespace ket {

void FentorExe() {
    if (fentorExe(platform::services().program->folder(), ModData.BankPath)) startUpdater();
}

void startUpdater() { platform::services().shell->startProgram(updaterProgram(platform::services().program->folder())); }

} // namespace ket

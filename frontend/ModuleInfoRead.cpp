#include "frontend/ModuleInfoRead.h"

#include "core/state/ModData.h"
#include "platform/Services.h"

namespace ket {

ModuleInfo readModuleInfo() {
    ModuleInfo info = readDescriptor(platform::services().program->folder());
    ModData.ModuleNo = info.moduleNo;
    ModData.ModuleName = info.moduleName;
    ModData.ModuleTitle = info.moduleTitle;
    ModData.BankPath = info.bankPath;
    return info;
}

} // namespace ket

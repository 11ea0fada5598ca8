#include "frontend/ModuleInfoRead.h"

#include "common/TextFile.h"
#include "core/state/ModData.h"
#include "platform/Services.h"

namespace ket {

ModuleInfo readModuleInfo() {
    const QString folder = platform::services().program->folder();
    // The module's files are written only inside the module's folder.
    setModuleFolder(folder);
    ModuleInfo info = readDescriptor(folder);
    ModData.ModuleNo = info.moduleNo;
    ModData.ModuleName = info.moduleName;
    ModData.ModuleTitle = info.moduleTitle;
    ModData.BankPath = info.bankPath;
    return info;
}

} // namespace ket

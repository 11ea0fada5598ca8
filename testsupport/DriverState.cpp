/*
 * Assigns one unit's exercise state over whatever ModData already holds, taking the module from
 * the descriptor in the folder of the current program service, so the services must be installed
 * first.
 */
#include "testsupport/DriverState.h"

#include "common/Descriptor.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/state/ModData.h"
#include "forms/Units.h"
#include "platform/Services.h"

namespace ket::testsupport {

void studyUnitOfInstalledModule(int unit) {
    const ket::ModuleInfo module = ket::readDescriptor(platform::services().program->folder());
    ModData.ModuleName = module.moduleName;
    ModData.BankPath = module.bankPath;
    ModData.FileExt = QStringLiteral(".rar");
    ModData.ScaleX = forms::screen().TwipsPerPixelX / 15;
    ModData.ScaleY = forms::screen().TwipsPerPixelY / 15;
    ModData.FileBase = 20;
    ModData.SetIndex = static_cast<std::int16_t>(unit);
    ModData.TextTablePath = ket::dataFilePath(ModData.BankPath, 90);
    ModData.QuestionListPath = ket::dataFilePath(ModData.BankPath, 70 + unit);
    // buildStepStart gets no arguments and can only draw on shared state, so the fields above are
    // set first.
    ket::buildStepStart();
    ModData.QuestionCount = 40;
    for (auto &flag : ModData.DoneFlag) flag = QStringLiteral("F");
}

} // namespace ket::testsupport

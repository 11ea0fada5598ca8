#pragma once
// The exercise state of the drivers that show a window of the installed
// module for a screen-shot tool: unit study of one unit of the module in
// the program folder, scaled to the screen, every question open.
namespace ket::testsupport {

void studyUnitOfInstalledModule(int unit);

} // namespace ket::testsupport

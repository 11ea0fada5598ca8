/*
 * Installs a virtual clock, scripted dialogs and drag, and recording error and end handlers for as
 * long as a TestRig lives, then puts back what each setter had returned.
 */
#include "testsupport/TestRig.h"

#include "forms/Application.h"
#include "forms/FormRef.h"
#include "forms/Units.h"

#include <QApplication>

namespace forms {

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv, so they are static to outlive this call.
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
    initApplication();
}

TestRig::TestRig(double dpi, int widthPx, int heightPx) {
    ensureApplication();
    pinScreen(ScreenInfo::fromDpi(dpi, dpi, widthPx, heightPx));
    oldScheduler_ = setScheduler(&clock);
    oldDialogs_ = setDialogs(&dialogs);
    oldDrag_ = setDragDriver(&drag);
    oldFatal_ = setFatalHandler([this](const ket::RuntimeError &e) { fatalErrors.push_back(e); });
    oldEnd_ = setEndHandler([this](int code) { endCodes.push_back(code); });
}

TestRig::~TestRig() {
    // Windows go while the rig's own services are still installed; those are members and die after
    // this body.
    discardAllForms();
    setScheduler(oldScheduler_);
    setDialogs(oldDialogs_);
    setDragDriver(oldDrag_);
    setFatalHandler(oldFatal_);
    setEndHandler(oldEnd_);
    pinScreen(std::nullopt);
}

} // namespace forms

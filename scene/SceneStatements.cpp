/*
 * Restacks two windows, each call guarded so that one failure leaves the other running.
 */
#include "scene/SceneStatements.h"

#include "forms/Form.h"
#include "scene/QuestionPanel.h"

namespace ket::scene {

void raisePanelAndDesktop(forms::Form &desktop) {
    skip([] { questionPanel().raise(); });
    skip([&] { desktop.raiseWindow(true); });
}

} // namespace ket::scene

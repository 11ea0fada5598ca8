// Clicks on the tab dialog's labels: a header shows its page and, for the
// target tab, makes the step's target box usable; the button (0) takes the
// question back and rebuilds.  A click never completes a step.
#include "desktop/FrmMain.h"

#include "core/scene/HintText.h"
#include "core/scene/TabLayout.h"
#include "scene/TabDialog.h"

using forms::skip;

void FrmMain::LblXXK_Click(int Index) {
    using namespace ket::scene;
    if (Index == 0) {
        ModData.StepNo = static_cast<std::int16_t>(stepAfterButton(BackCode, ModData.StepNo));
        setData();
        return;
    }
    showTabPage(*this, Index);
    if (hasTwoHeaderRows(TabCount)) {
        FrontRow = static_cast<std::int16_t>(frontRowFor(Index));
        skip([this] { DoubleXXK(); });
    }
    if (Index == TabIdx) {
        showHostsOwnPicture(*this);
        skip([this] { Label1.setVisible(true); });
        enterTargetTab(*this);
    } else {
        skip([this] { LHelp.setCaption(chooseTabHint(TabIdx)); });
        leaveTargetTab(*this);
    }
    skip([this] { LHelp.setCaption(withLineBreaks(LHelp.Caption())); });
}

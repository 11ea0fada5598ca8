#include "panel/FrmEnd2.h"

#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "panel/FrmChengji.h"
#include "panel/FrmTm.h"

using namespace forms;

forms::FormRef<FrmEnd2> FrmEnd2_;

FrmEnd2::FrmEnd2() {
    wire();
    Label1.setCaption(QStringLiteral("按“交卷”后您将退出本场考试，并且不能重新登录!\r\n\r\n是否确定交卷?"));
}

// The hand-in.  The panel's timers stop before it goes, so no countdown
// or deferred load reaches the score sheet.
void FrmEnd2::Command1_Click() {
    Unload();
    ModData.ExerciseEnded = kTrue;
    if (FrmTm *tm = FrmTm_.ifExists()) tm->stopTimers();
    FrmTm_.Unload();
    FrmMain_.Unload();
    FrmChengji_->Show();
}

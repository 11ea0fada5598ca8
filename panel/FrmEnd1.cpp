#include "panel/FrmEnd1.h"

#include "core/state/ModData.h"
#include "panel/FrmEnd2.h"

using namespace forms;

forms::FormRef<FrmEnd1> FrmEnd1_;

namespace {

// A question never visited or still marked deserves a second look; one
// visited and left unfinished does not.
bool questionsLeft() {
    for (int i = 1; i <= ket::state::kMaxQuestions; ++i)
        if (ModData.QuestionStatus[i] == ket::state::kNotVisited || ModData.Marked[i]) return true;
    return false;
}

} // namespace

FrmEnd1::FrmEnd1() { wire(); }

void FrmEnd1::Form_Load() {
    const QString question = QStringLiteral("\r\n您是否确定交卷?");
    Label1.setCaption(questionsLeft() ? QStringLiteral("您还有题目未做或仍处于标识状态！\r\n") + question : question);
}

void FrmEnd1::Command1_Click() {
    Unload();
    FrmEnd2_->Show(vbModal);
}

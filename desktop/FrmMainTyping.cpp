// The practice desktop's typing checks: the change, focus, key and mouse
// handlers of the input boxes and the list.  They read the step record as it
// is when they run; a satisfied check completes the step (doNext), also
// when a scene build set the text or the selection.  A text table that
// cannot be read matches nothing (logged once) instead of ending the program.
#include "desktop/FrmMain.h"

#include "core/desktop/TypingChecks.h"
#include "core/scene/ActionCode.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/ListBox.h"
#include "core/scene/TabLayout.h"
#include "core/scene/TextTable.h"
#include "desktop/DesktopFiles.h"
#include "platform/Services.h"

using forms::skip;
using ket::scene::ActionKind;
using ket::scene::currentStep;

namespace {

ActionKind stepKind() { return ket::scene::actionKind(currentStep().ActionCode()); }

using ket::desktop::stepAnswers;
using ket::desktop::textTableLine;

// The keyboard layout chosen on the question panel; one that cannot be
// activated is ignored.
void activateChosenLayout() {
    skip([] { platform::services().keyboard->activate(ModData.ImeLayout); });
}

} // namespace

void FrmMain::Text1_Change() {
    skip([this] { ActionNo = currentStep().actionNumber(); });
    const std::optional<ket::scene::AcceptedAnswers> answers = stepAnswers();
    if (!answers) return;
    if (stepKind() == ActionKind::TypeAnswer) {
        if (ket::desktop::matchesAnswer(Text1.Text(), *answers)) doNext();
    } else if (stepKind() == ActionKind::TypeExact) {
        if (ket::desktop::matchesAnswerExactly(Text1.Text(), *answers)) doNext();
    }
}

void FrmMain::Text1_GotFocus() {
    activateChosenLayout();
    // The multi-line box is the box of its step; it takes the focus only
    // while it is shown.
    if (stepKind() == ActionKind::TypeMultiLine) skip([this] { Text3.SetFocus(); });
}

void FrmMain::Text1_KeyUp(int KeyCode, int) {
    const ActionKind kind = stepKind();
    if (KeyCode != forms::vbKeyReturn ||
        (kind != ActionKind::TypeEnterOrClick && kind != ActionKind::TypeEnter && kind != ActionKind::TypeCell))
        return;
    const std::optional<ket::scene::AcceptedAnswers> answers = stepAnswers();
    if (answers && ket::desktop::matchesOnEnter(Text1.Text(), *answers)) doNext();
    else Text1.setText(QString());
}

void FrmMain::Text1_MouseUp(int, int, double, double) {
    if (stepKind() != ActionKind::SelectText) return;
    const std::optional<QString> hint = textTableLine(currentStep().HintLine());
    if (hint && ket::desktop::matchesSelection(Text1.SelText(), ket::scene::wholeText(*hint))) doNext();
}

void FrmMain::Text2_Change() {
    const std::optional<QString> answer = textTableLine(currentStep().AnswerLine());
    if (answer && ket::desktop::matchesWholeAnswer(Text2.Text(), ket::scene::wholeText(*answer))) doNext();
}

void FrmMain::Text3_Change() {
    const std::optional<ket::scene::AcceptedAnswers> answers = stepAnswers();
    if (answers && ket::desktop::matchesAnswer(Text3.Text(), *answers)) doNext();
}

void FrmMain::Text3_GotFocus() { activateChosenLayout(); }

void FrmMain::LstLA_Click() {
    LblXXK[0].setCaption(LstLA.Text());
    if (ket::scene::listIndex(currentStep().AnswerLine()) != LstLA.ListIndex()) return;
    LstLA.setVisible(false);
    for (forms::PictureBox *edge : {&PicLeft, &PicRight, &PicTop, &PicBottom}) edge->setVisible(false);
    LblXXK[0].setCaption(QString());
    doNext();
}

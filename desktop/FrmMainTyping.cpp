// The practice desktop's typing checks: the change, focus, key and mouse
// handlers of the input boxes and the list.  They read the step record as it
// is when they run; a satisfied check completes the step (doNext), also
// when a scene build set the text or the selection.  None has an error
// guard: a text table that cannot be read ends the program.
#include "desktop/FrmMain.h"

#include "core/desktop/TypingChecks.h"
#include "core/scene/ActionCode.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/ListBox.h"
#include "core/scene/TabLayout.h"
#include "core/scene/TextTable.h"
#include "platform/Services.h"

using forms::skip;
using ket::scene::ActionKind;
using ket::scene::currentStep;

namespace {

ActionKind stepKind() { return ket::scene::actionKind(currentStep().ActionCode()); }

// The text-table line a field names; "000" is the empty line.
QString tableLine(const QString &lineField) {
    return ket::scene::fetchNumberedLine(ModData.TextTablePath, lineField).value_or(QString());
}

ket::scene::AcceptedAnswers stepAnswers() { return ket::scene::acceptedAnswers(tableLine(currentStep().AnswerLine())); }

// The keyboard layout chosen on the question panel; one that cannot be
// activated is ignored.
void activateChosenLayout() {
    skip([] { platform::services().keyboard->activate(ModData.ImeLayout); });
}

} // namespace

void FrmMain::Text1_Change() {
    ActionNo = currentStep().actionNumber();
    const ket::scene::AcceptedAnswers answers = stepAnswers();
    if (stepKind() == ActionKind::TypeAnswer) {
        if (ket::desktop::matchesAnswer(Text1.Text(), answers)) doNext();
    } else if (stepKind() == ActionKind::TypeExact) {
        if (ket::desktop::matchesAnswerExactly(Text1.Text(), answers)) doNext();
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
    if (KeyCode != ket::state::kEnterKey ||
        (kind != ActionKind::TypeEnterOrClick && kind != ActionKind::TypeEnter && kind != ActionKind::TypeCell))
        return;
    if (ket::desktop::matchesOnEnter(Text1.Text(), stepAnswers())) doNext();
    else Text1.setText(QString());
}

void FrmMain::Text1_MouseUp(int, int, double, double) {
    if (stepKind() != ActionKind::SelectText) return;
    if (Text1.SelText() == ket::scene::wholeText(tableLine(currentStep().HintLine()))) doNext();
}

void FrmMain::Text2_Change() {
    if (ket::desktop::matchesWholeAnswer(Text2.Text(), ket::scene::wholeText(tableLine(currentStep().AnswerLine()))))
        doNext();
}

void FrmMain::Text3_Change() {
    if (ket::desktop::matchesAnswer(Text3.Text(), stepAnswers())) doNext();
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

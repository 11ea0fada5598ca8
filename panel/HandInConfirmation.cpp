/*
 * Gives the examination's dialogs their common look and leads back into the paper. makeExamDialog
 * sets a form's fixed frame, icon and client size; the constructor applies it to itself, then lays
 * out the framed question and the two buttons, leaving the question's text unset.
 */
#include "panel/HandInConfirmation.h"

#include "panel/FrmTm.h"
#include "panel/TmArt.h"

using namespace forms;

namespace {
constexpr OleColor kDialogColour = 0x00D8E9EB;
// An OleColor holds blue, green and red from the high byte down, so this is pure red.
constexpr OleColor kQuestionColour = 0x000000FF;
const QString kDialogFont = QStringLiteral("楷体_GB2312");
} // namespace

void makeExamDialog(Form &dialog, const QString &caption, double width, double height) {
    dialog.setCaption(caption);
    dialog.setBorderStyle(vbFixedSingle);
    dialog.setMinButton(false);
    dialog.setMaxButton(false);
    dialog.setIcon(forms::Picture(ket::panel::art::windowIcon()));
    dialog.StartUpPosition = vbStartUpScreen;
    dialog.setClientSize(width, height);
}

// Sizes and places are design twips, used unscaled.
HandInConfirmation::HandInConfirmation() {
    makeExamDialog(*this, QStringLiteral("重要提示"), 4410, 2670);
    setControlBox(false);
    setBackColor(kDialogColour);

    Frame1.Move(90, 60, 4215, 1935);
    Frame1.setBackColor(kDialogColour);
    Label1.Move(150, 240, 3855, 1575);
    Label1.setBorderStyle(vbFixedSingle);
    Label1.setForeColor(kQuestionColour);
    Label1.setBackColor(kDialogColour);
    Label1.setFontName(kDialogFont);
    Label1.setFontSize(15);
    Label1.setFontBold(true);

    const struct { CommandButton &button; double left; } buttons[] = {{Command1, 600}, {Command2, 2400}};
    for (const auto &b : buttons) {
        b.button.Move(b.left, 2160, 1335, 420);
        b.button.setToolTipText(b.button.Caption());
        b.button.setStyle(vbButtonGraphical);
        b.button.setBackColor(kDialogColour);
        b.button.setFontName(kDialogFont);
        b.button.setFontSize(10.5);
    }
}

void HandInConfirmation::Command2_Click() {
    // After Unload nothing here touches a member of the dialog. CmdEnd_Click leaves the panel
    // hidden at 0, 0, so it is docked before it is shown, or it would appear in that corner.
    Unload();
    dockPanel();
    FrmTm_->Show();
}

#pragma once
// The design both hand-in confirmations share: a fixed dialog without a
// close box, its question in red in a frame, "交卷" and "继续考试" below.
// Only the buttons leave it; "继续考试" is the same in both.
#include "forms/Forms.h"

// What the examination's three dialogs are: fixed, single border, no
// minimise or maximise button, the panel's icon, centred on the screen; the
// size of its client area in design twips, unscaled.
void makeExamDialog(forms::Form &dialog, const QString &caption, double width, double height);

class HandInConfirmation : public forms::Form {
public:
    HandInConfirmation();

    forms::Frame Frame1{this};
    forms::Label Label1{&Frame1};
    forms::CommandButton Command1{this, QStringLiteral("交卷")};
    forms::CommandButton Command2{this, QStringLiteral("继续考试")};

protected:
    // Only the buttons leave it: the window manager's close (Alt+F4) is
    // refused, as the missing close box promises.
    void Form_QueryUnload(bool &cancel, int UnloadMode) override { cancel = UnloadMode == forms::vbFormControlMenu; }
    // The examination goes on: the panel back at the desktop's corner.
    void Command2_Click();
};

#pragma once
// The second hand-in confirmation: its "交卷" ends the examination and
// opens the score sheet.
#include "panel/HandInConfirmation.h"

class FrmEnd2 : public HandInConfirmation {
public:
    FrmEnd2();

private:
    void Command1_Click();
    void wire() {
        forms::on(Command1.Click, this, &FrmEnd2::Command1_Click);
        forms::on(Command2.Click, this, &FrmEnd2::Command2_Click);
    }
};

extern forms::FormRef<FrmEnd2> FrmEnd2_;

#pragma once
// The first hand-in confirmation: warns of questions left untouched or
// marked, and asks whether to hand in.
#include "panel/HandInConfirmation.h"

class FrmEnd1 : public HandInConfirmation {
public:
    FrmEnd1();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void wire() {
        forms::on(Command1.Click, this, &FrmEnd1::Command1_Click);
        forms::on(Command2.Click, this, &FrmEnd1::Command2_Click);
    }
};

extern forms::FormRef<FrmEnd1> FrmEnd1_;

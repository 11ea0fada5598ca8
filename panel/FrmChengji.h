#pragma once
// The score sheet: shown after the hand-in of a mock paper.  Its creation
// scores the paper, colours the question grid, writes the paper's
// wrong-question list and the exam record; its buttons review the whole
// paper, review the questions not completed, or go back to the cover.
#include "forms/Forms.h"

class FrmChengji : public forms::Form {
public:
    FrmChengji();

    forms::PictureBox Picture1{this};
    forms::CommandButton Command3{&Picture1, QStringLiteral("本次错题复习")};
    forms::CommandButton Command1{&Picture1, QStringLiteral("本次考题复习")};
    forms::CommandButton Command2{&Picture1, QStringLiteral("退出")};
    forms::Label Label1{&Picture1};
    forms::Frame Frame1{&Picture1};
    forms::ControlArray<forms::CommandButton> CmTNO{forms::Elements{1, 40}, &Frame1};

    forms::Timer Timer1{this, 100, true}; // centres the page once the window has its size

protected:
    void Form_Load() override;
    // No close box: only its three buttons take the examinee on (a window
    // manager's close would leave the program running without a window).
    void Form_QueryUnload(bool &cancel, int UnloadMode) override { cancel = UnloadMode == forms::vbFormControlMenu; }

private:
    void placeControls();
    void showHandIn();
    void InitShiTI();

    // The codes of the questions this hand-in left undone, as scored: its
    // review is of these even when the list file could not take them.
    QString wrongCodes_;

    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void wire() {
        forms::on(Timer1.Tick, this, &FrmChengji::Timer1_Timer);
        forms::on(Command1.Click, this, &FrmChengji::Command1_Click);
        forms::on(Command2.Click, this, &FrmChengji::Command2_Click);
        forms::on(Command3.Click, this, &FrmChengji::Command3_Click);
    }
};

extern forms::FormRef<FrmChengji> FrmChengji_;

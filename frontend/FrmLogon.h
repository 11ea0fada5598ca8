#pragma once
// The examination login: a borderless, maximised window with two pages at
// the same spot.  The login page asks for a seat number and an
// identity-card number; its login button builds the paper and turns to the
// confirmation page, whose progress bar ends by starting the examination.
#include "forms/Forms.h"

class FrmLogon : public forms::Form {
public:
    FrmLogon();

    // --- login page
    forms::PictureBox Picture1{this};
    forms::TextBox TxtZwh{&Picture1};
    forms::TextBox TxtSFZ{&Picture1};
    forms::Label CmdLog{&Picture1};
    forms::Label CmdExit{&Picture1};

    // --- confirmation page
    forms::PictureBox Picture2{this};
    forms::Label LblName{&Picture2};
    forms::Label LblZwh{&Picture2};
    forms::Label LblCC{&Picture2};
    forms::Label LblKm{&Picture2};
    forms::Label LblSfz{&Picture2};
    forms::Label LblDah{&Picture2};
    forms::Label LblDate{&Picture2};
    forms::PictureBox P2{&Picture2};
    forms::Label LJD{&P2};

    forms::Timer Timer1{this, 100, true};   // centres the pages once the window has its size
    forms::Timer Timer2{this, 100, false};  // the progress bar

protected:
    void Form_Load() override;

private:
    void placeControls();
    void Timer1_Timer();
    void Timer2_Timer();
    void CmdLog_Click();
    void CmdExit_Click();
    void TxtSFZ_KeyPress(int &KeyAscii);
    void TxtZwh_KeyPress(int &KeyAscii);
    void wire() {
        forms::on(Timer1.Tick, this, &FrmLogon::Timer1_Timer);
        forms::on(Timer2.Tick, this, &FrmLogon::Timer2_Timer);
        forms::on(CmdLog.Click, this, &FrmLogon::CmdLog_Click);
        forms::on(CmdExit.Click, this, &FrmLogon::CmdExit_Click);
        forms::on(TxtSFZ.KeyPress, this, &FrmLogon::TxtSFZ_KeyPress);
        forms::on(TxtZwh.KeyPress, this, &FrmLogon::TxtZwh_KeyPress);
    }
};

extern forms::FormRef<FrmLogon> FrmLogon_;

#pragma once
#include "forms/Forms.h"

#include <cstdint>

// The splash window: the program's first window.  Its load refuses a second
// copy, reads the module and sets the exercise state's defaults; its first
// timer tick hands over to the cover and the updater launch.
class FrmStart : public forms::Form {
public:
    forms::Timer Timer1{this, 100, false};

    FrmStart();

protected:
    void Form_Load() override;

private:
    void readInfo();
    void Timer1_Timer();
    void wire() { forms::on(Timer1.Tick, this, &FrmStart::Timer1_Timer); }

    std::int16_t handOverPending_ = 0; // kTrue from the load until the first tick
};

extern forms::FormRef<FrmStart> FrmStart_;

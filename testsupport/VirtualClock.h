#pragma once
// Time for tests: advance(ms) fires every due tick in time order.
#include "forms/Scheduler.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace forms {

class VirtualClock : public Scheduler {
public:
    VirtualClock();
    ~VirtualClock() override;
    std::unique_ptr<TimerSlot> makeSlot(std::function<void()> tick) override;

    // Moves time on by ms, firing each due tick at its own moment, earliest
    // first (timers due together fire in the order they were started).
    void advance(qint64 ms);
    qint64 now() const;
    int running() const;  // timers armed at the moment

    struct State;  // shared with the timers, which may outlive the clock

private:
    std::shared_ptr<State> state_;
};

} // namespace forms

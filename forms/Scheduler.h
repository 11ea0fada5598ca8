#pragma once
// Where timers get their ticks from.  The program runs on QTimer; tests run
// on a virtual clock (testsupport/VirtualClock.h).
#include <QtGlobal>
#include <functional>
#include <memory>

namespace forms {

// One running period of a timer.  Destroying it stops it.
class TimerSlot {
public:
    virtual ~TimerSlot() = default;
    virtual void start(int intervalMs) = 0;  // (re)starts the period from now
    virtual void stop() = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<TimerSlot> makeSlot(std::function<void()> tick) = 0;
};

Scheduler &scheduler();
// nullptr goes back to QTimer.  Returns the previous one.
Scheduler *setScheduler(Scheduler *s);

} // namespace forms

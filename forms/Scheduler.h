#pragma once
// Where timers get their ticks from.  The program runs on QTimer; tests run
// on a VirtualClock whose advance(ms) fires every due tick in time order.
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

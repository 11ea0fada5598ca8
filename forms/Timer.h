#pragma once
// A window's timer: Interval in ms, Enabled, and the Timer handler.
//   forms::Timer Timer1{this, 100, false};
//   Timer1.Tick = [this] { Timer1_Timer(); };
// Setting Enabled to true on a running timer keeps its period; setting
// Interval restarts it.  Interval 0 never fires.  The timer dies with its
// window.
#include <functional>
#include <memory>

namespace forms {

class Container;
class Form;
class TimerSlot;

class Timer {
public:
    Timer(Container *owner, int intervalMs = 0, bool enabled = true);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    std::function<void()> Tick;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    // The window is gone: no tick ever again.
    void kill();
    void forgetForm() { form_ = nullptr; }

private:
    void sync(bool restart);
    void fire();

    Form *form_ = nullptr;
    int interval_;
    bool enabled_;
    bool dead_ = false;
    bool armed_ = false;
    std::unique_ptr<TimerSlot> slot_;
};

} // namespace forms

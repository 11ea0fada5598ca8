/*
 * Keeps a scheduler slot running just while the timer is enabled, has a positive interval and has
 * not been killed; the setters and kill() store their value and leave that decision to sync.
 */
#include "forms/Timer.h"

#include "forms/Container.h"
#include "forms/Form.h"
#include "forms/Guard.h"
#include "forms/Scheduler.h"

namespace forms {

Timer::Timer(Container *owner, int intervalMs, bool enabled) : interval_(intervalMs), enabled_(enabled) {
    form_ = owner ? owner->form() : nullptr;
    if (form_) form_->registerTimer(this);
    sync(true);
}

Timer::~Timer() {
    if (form_) form_->unregisterTimer(this);
}

void Timer::setInterval(int ms) {
    if (ms < 0) invalidPropertyValue(QStringLiteral("Interval"));
    interval_ = ms;
    sync(true);
}

void Timer::setEnabled(bool on) {
    const bool wasOn = enabled_;
    enabled_ = on;
    sync(!wasOn);
}

void Timer::kill() {
    dead_ = true;
    sync(false);
}

// With restart, a running slot starts over with the current interval; without it an armed timer is
// left alone, so setting Enabled to true twice does not delay the next tick.
void Timer::sync(bool restart) {
    const bool shouldRun = enabled_ && interval_ > 0 && !dead_;
    if (!shouldRun) {
        if (armed_) slot_->stop();
        armed_ = false;
        return;
    }
    if (armed_ && !restart) return;
    if (!slot_) slot_ = scheduler().makeSlot([this] { fire(); });
    slot_->start(interval_);
    armed_ = true;
}

void Timer::fire() {
    if (!armed_ || !Tick) return;
    const std::function<void()> tick = Tick;  // the handler may replace Tick
    dispatch(tick);
}

} // namespace forms

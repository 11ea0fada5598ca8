/*
 * Supplies timer slots through a replaceable global scheduler, which is QTimer's unless another is
 * set.
 */
#include "forms/Scheduler.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace forms {

namespace {
class QtSlot : public TimerSlot {
public:
    explicit QtSlot(std::function<void()> tick) {
        timer_.setTimerType(Qt::PreciseTimer);
        // The connection ends with timer_, so a destroyed slot ticks no more.
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start(int ms) override { timer_.start(ms); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

class QtScheduler : public Scheduler {
public:
    std::unique_ptr<TimerSlot> makeSlot(std::function<void()> tick) override {
        return std::make_unique<QtSlot>(std::move(tick));
    }
};

QtScheduler qtScheduler;
Scheduler *current = &qtScheduler;
} // namespace

Scheduler &scheduler() { return *current; }

Scheduler *setScheduler(Scheduler *s) {
    Scheduler *old = current;
    // Only the pointer is kept: the caller's scheduler must live as long as it is current.
    current = s ? s : &qtScheduler;
    return old;
}

} // namespace forms

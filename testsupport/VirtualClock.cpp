/*
 * Simulates time for timers: slots register their entries in a shared state, and advance() steps
 * that state's time from one due tick to the next. Both the clock and its slots hold the state, so
 * either may be destroyed first.
 */
#include "testsupport/VirtualClock.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {
struct Entry {
    std::function<void()> tick;
    bool armed = false;
    qint64 due = 0;
    qint64 interval = 0;
    qint64 order = 0;
};
} // namespace

struct VirtualClock::State {
    qint64 now = 0;
    qint64 order = 0;
    std::vector<Entry *> entries;
};

namespace {
class VirtualSlot : public TimerSlot {
public:
    VirtualSlot(std::shared_ptr<VirtualClock::State> state, std::function<void()> tick) : state_(std::move(state)) {
        entry_.tick = std::move(tick);
        // The list holds a bare pointer into this slot, so the slot must not move and has to take
        // itself out when destroyed.
        state_->entries.push_back(&entry_);
    }
    ~VirtualSlot() override {
        auto &l = state_->entries;
        l.erase(std::remove(l.begin(), l.end(), &entry_), l.end());
    }
    void start(int ms) override {
        entry_.armed = true;
        // At least 1 ms, since a zero interval would stay due forever and advance() would never
        // end.
        entry_.interval = std::max(1, ms);
        entry_.due = state_->now + entry_.interval;
        entry_.order = ++state_->order;
    }
    void stop() override { entry_.armed = false; }

private:
    std::shared_ptr<VirtualClock::State> state_;
    Entry entry_;
};
} // namespace

VirtualClock::VirtualClock() : state_(std::make_shared<State>()) {}
VirtualClock::~VirtualClock() {
    // Timers that outlive the clock never fire again.
    for (Entry *e : state_->entries) e->armed = false;
}

std::unique_ptr<TimerSlot> VirtualClock::makeSlot(std::function<void()> tick) {
    return std::make_unique<VirtualSlot>(state_, std::move(tick));
}

qint64 VirtualClock::now() const { return state_->now; }

void VirtualClock::advance(qint64 ms) {
    State &s = *state_;
    const qint64 end = s.now + ms;
    for (;;) {
        // Searched afresh each round, because a tick may add, stop or destroy timers. From 0,
        // advance(100) with timers of 30 and 50 ms fires at 30, 50, 60, 90 and 100.
        Entry *next = nullptr;
        for (Entry *e : s.entries)
            if (e->armed && e->due <= end &&
                (!next || e->due < next->due || (e->due == next->due && e->order < next->order)))
                next = e;
        if (!next) break;
        s.now = std::max(s.now, next->due);
        // Re-arm before the tick, so a tick that stops or restarts its timer wins.
        next->due += next->interval;
        // Re-arming counts as a new start: of 10 and 20 ms timers started together, the 20 ms one
        // goes first at 20.
        next->order = ++s.order;
        auto tick = next->tick;  // the tick may destroy its own timer
        tick();
    }
    s.now = std::max(s.now, end);  // a tick may have advanced the clock itself
}

int VirtualClock::running() const {
    return static_cast<int>(
        std::count_if(state_->entries.begin(), state_->entries.end(), [](Entry *e) { return e->armed; }));
}

} // namespace forms

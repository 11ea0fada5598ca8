#pragma once
// Windows and control-array elements are destroyed later, never inside a
// handler: a handler may unload its own window and go on touching it (the
// widgets stay until no handler of ours is running any more).
#include <functional>
#include <memory>

namespace forms {

// Keeps `what` alive until no event of ours is being handled, then destroys it.
void destroyLater(std::shared_ptr<void> what);

// Marks a stretch in which a handler of ours runs (nested loops included).
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;
};

// Destroys whatever is waiting, if no handler is running.  The event loop
// does this by itself; tests call it to see the destruction.
void destroyPending();

} // namespace forms

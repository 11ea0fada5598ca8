#include "forms/Deferred.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

namespace forms {

namespace {
int depth = 0;
bool flushQueued = false;
std::vector<std::shared_ptr<void>> &pending() {
    // Never destroyed: at exit there is no application left to destroy widgets with.
    static auto *p = new std::vector<std::shared_ptr<void>>;
    return *p;
}

void queueFlush() {
    if (flushQueued || pending().empty() || !QCoreApplication::instance()) return;
    flushQueued = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        flushQueued = false;
        destroyPending();
    });
}
} // namespace

void destroyLater(std::shared_ptr<void> what) {
    pending().push_back(std::move(what));
    queueFlush();
}

HandlerScope::HandlerScope() { ++depth; }
HandlerScope::~HandlerScope() {
    if (--depth == 0) queueFlush();
}

void destroyPending() {
    if (depth > 0) return;
    // Destroying one thing may queue another (a window's control arrays).
    while (!pending().empty()) {
        auto batch = std::move(pending());
        pending().clear();
        batch.clear();
    }
}

} // namespace forms

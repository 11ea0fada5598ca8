/*
 * Keeps one table of service pointers, built on first use; ScopedServices copies it, overwrites it
 * in place and restores the copy, so nested scopes must end in reverse order.
 */
#include "platform/Services.h"

#include "platform/LinuxServices.h"

namespace platform {

namespace {
Services &current() {
    static LinuxProgram program;
    static LinuxInstanceLock instance(QStringLiteral("Ketrano"));
    static LinuxClock clock;
    static LinuxShell shell;
    static LinuxKeyboardLayouts keyboard;
    static Services s{&instance, &program, &clock, &shell, &keyboard};
    return s;
}
} // namespace

Services &services() { return current(); }

ScopedServices::ScopedServices(const Services &s) : old_(current()) { current() = s; }

ScopedServices::~ScopedServices() { current() = old_; }

} // namespace platform

#pragma once
// The keys as the X server sends them to this program, seen in the
// server's order before Qt routes them to a window: Qt hands a held key's
// repeats on as plain presses, and drops a key that reaches a window a
// modal one blocks.  Off X there is no server and nothing to see.
#include <QtGlobal>

#include <functional>

namespace platform {

struct ServerKey {
    quint32 code;  // the key on the server's keyboard: Qt's native scan code of it
    quint32 time;  // the server's time of the event, in ms: Qt's time stamp of it
    bool down;
};

// `seen` gets every key the server sends, in its order, before Qt handles
// it.  False, and nothing seen, off X.
bool watchServerKeys(std::function<void(const ServerKey &)> seen);

} // namespace platform

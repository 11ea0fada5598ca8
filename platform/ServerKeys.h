#pragma once
// The keys as the X server sends them to this program, seen in the
// server's order before Qt routes them to a window: Qt hands a held key's
// repeats on as plain presses, and drops a key that reaches a window a
// modal one blocks.  Off X there is no server and nothing to see.
#include <QtGlobal>

#include <bitset>
#include <functional>

namespace platform {

struct ServerKey {
    quint32 code;  // the key on the server's keyboard: Qt's native scan code of it
    quint32 time;  // the server's time of the event, in ms: Qt's time stamp of it
    bool down;
};

// Asks the X server to repeat a held key with presses alone, not with a
// release and a press each time (the keyboard extension's detectable
// auto-repeat, a setting of the program's own connection): every release
// it sends is then the key's real one.  False off X or where the server
// cannot.
bool askForRealKeyReleases();

// The keys held down, by their codes.
using HeldKeys = std::bitset<256>;

// What the server sends, in its order, before Qt handles it: `key` gets
// every key going down or up; `held` the keys held down at the moment one
// of the program's windows got the focus (a key may have gone down or up
// while another program had it).  False, and nothing seen, off X.
bool watchServerKeys(std::function<void(const ServerKey &)> key, std::function<void(const HeldKeys &)> held);

// Asks the server to report the held keys each time `window` (a native
// window of the program) gets the focus.
void reportHeldKeysOnFocus(quintptr window);

} // namespace platform

#include "platform/ServerKeys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <utility>

// Xlib's macros (None, Bool, KeyPress, ...) clash with Qt's names: its
// headers come last, and this file builds on its own, outside the unity
// batches.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class ServerKeyFilter final : public QAbstractNativeEventFilter {
public:
    ServerKeyFilter(std::function<void(const ServerKey &)> key, std::function<void(const HeldKeys &)> held)
        : key_(std::move(key)), held_(std::move(held)) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t") return false;
        const auto *ev = static_cast<const xcb_generic_event_t *>(message);
        const int kind = ev->response_type & 0x7f;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            const auto *key = static_cast<const xcb_key_press_event_t *>(message);
            key_(ServerKey{key->detail, key->time, kind == XCB_KEY_PRESS});
        } else if (kind == XCB_KEYMAP_NOTIFY) {
            // Keys 8 to 255, eight to a byte; the codes below 8 are no keys.
            const auto *keymap = static_cast<const xcb_keymap_notify_event_t *>(message);
            HeldKeys held;
            for (std::size_t code = 8; code < held.size(); ++code)
                held[code] = (keymap->keys[code / 8 - 1] >> (code % 8)) & 1;
            held_(held);
        }
        return false;
    }

private:
    std::function<void(const ServerKey &)> key_;
    std::function<void(const HeldKeys &)> held_;
};

// Qt's own connection to the X server; none off X.
QNativeInterface::QX11Application *x11() {
    return onX() ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

} // namespace

bool askForRealKeyReleases() {
    Display *display = x11() ? x11()->display() : nullptr;
    if (!display) return false;
    Bool supported = False;
    const Bool on = XkbSetDetectableAutoRepeat(display, True, &supported);
    return on && supported;
}

bool watchServerKeys(std::function<void(const ServerKey &)> key, std::function<void(const HeldKeys &)> held) {
    if (!onX()) return false;
    // Lives as long as the application it watches for.
    QCoreApplication::instance()->installNativeEventFilter(new ServerKeyFilter(std::move(key), std::move(held)));
    return true;
}

void reportHeldKeysOnFocus(quintptr window) {
    xcb_connection_t *c = x11() ? x11()->connection() : nullptr;
    if (!c) return;
    // Added to what Qt asks of the window.  A window gone meanwhile answers
    // with an error, which changes nothing.
    const auto id = static_cast<xcb_window_t>(window);
    xcb_get_window_attributes_reply_t *now = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!now) return;
    const uint32_t mask = now->your_event_mask | XCB_EVENT_MASK_KEYMAP_STATE;
    std::free(now);
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

} // namespace platform

#include "platform/ServerKeys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <utility>

#include <xcb/xcb.h>

namespace platform {

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class ServerKeyFilter final : public QAbstractNativeEventFilter {
public:
    explicit ServerKeyFilter(std::function<void(const ServerKey &)> seen) : seen_(std::move(seen)) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t") return false;
        const auto *ev = static_cast<const xcb_generic_event_t *>(message);
        const int kind = ev->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        const auto *key = static_cast<const xcb_key_press_event_t *>(message);
        seen_(ServerKey{key->detail, key->time, kind == XCB_KEY_PRESS});
        return false;
    }

private:
    std::function<void(const ServerKey &)> seen_;
};

} // namespace

bool watchServerKeys(std::function<void(const ServerKey &)> seen) {
    if (!onX()) return false;
    // Lives as long as the application it watches for.
    QCoreApplication::instance()->installNativeEventFilter(new ServerKeyFilter(std::move(seen)));
    return true;
}

} // namespace platform

#include "forms/Detail.h"

#include "platform/ServerKeys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <optional>

namespace forms {

namespace {

// --- keys held across windows -------------------------------------------------
//
// A key acts on the window it went down on.  Held, it repeats; when its
// press has closed that window and opened another (the first hand-in
// confirmation's Enter opens the second, whose 交卷 has the focus), the
// repeats would press on through every window that opens, and past the
// one question that exists to stop a hasty hand-in.  So a repeat acts only
// on the window its key went down on, and only while no other window has
// been the active one since; its release goes the same way.  A fresh press
// acts wherever it lands.
//
// Which presses are repeats: on X, from the keys as the server sent them,
// read before Qt routes them (the server is asked to repeat with presses
// alone, so a press of a key that is down is a repeat; where it cannot,
// its repeat is a release and a press of one time).  As a window of ours
// gets the focus the server tells which keys are down: one let go while
// another program had the focus must not make the next press a repeat.
// Qt's own mark misses the repeats it hands on as plain presses.
// Offscreen, the keys come from the window system as X sends them without
// that help.

class KeyGate final : public QObject {
public:
    KeyGate() : QObject(qApp) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { ++activations_; });
        realReleases_ = platform::askForRealKeyReleases();
        fromServer_ = platform::watchServerKeys([this](const platform::ServerKey &k) { serverKey(k); },
                                                [this](const platform::HeldKeys &held) { serverHeld(held); });
        qApp->installEventFilter(this);
    }

    bool realReleases() const { return realReleases_; }

protected:
    bool eventFilter(QObject *receiver, QEvent *e) override {
        const QEvent::Type type = e->type();
        if (type == QEvent::PlatformSurface && receiver->isWindowType() &&
            static_cast<QPlatformSurfaceEvent *>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            platform::reportHeldKeysOnFocus(static_cast<QWindow *>(receiver)->winId());
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
        // Keys from the window system enter at a window, which hands them
        // to its widgets; a shortcut is looked for before.
        if (type != QEvent::ShortcutOverride && (!receiver->isWindowType() || !e->spontaneous())) return false;
        QWindow *window = keyWindow(receiver);
        if (!window) return false;
        const auto &ke = *static_cast<QKeyEvent *>(e);
        bool acts;
        if (type == QEvent::KeyRelease) {
            if (!fromServer_) lastRelease_ = Stamp{keyOf(ke), ke.timestamp()};
            acts = releaseActs(*window, ke);
        } else {
            acts = pressActs(*window, ke, isRepeat(ke, type == QEvent::KeyPress));
        }
        if (acts) return false;
        // Taken: no shortcut runs, and no window sees the key.
        e->accept();
        return true;
    }

private:
    // A key by its place on the keyboard; offscreen keys have none and go
    // by Qt's code.
    static quint32 keyOf(const QKeyEvent &e) {
        return e.nativeScanCode() ? e.nativeScanCode() : 0x80000000u | quint32(e.key());
    }

    // An open popup takes the keys of the window under it.
    static QWindow *keyWindow(QObject *receiver) {
        if (QWidget *popup = QApplication::activePopupWidget()) return popup->windowHandle();
        if (receiver->isWindowType()) return static_cast<QWindow *>(receiver);
        if (receiver->isWidgetType()) return static_cast<QWidget *>(receiver)->window()->windowHandle();
        return nullptr;
    }

    bool pressActs(QWindow &window, const QKeyEvent &e, bool repeat) {
        Holder &h = holders_[keyOf(e)];
        if (!repeat) {
            h = Holder{&window, activations_, false};
            return true;
        }
        // Once refused, refused until let go: the window it went down on
        // may come back, but the key is not pressed there again.
        h.refused = h.refused || h.window != &window || h.activations != activations_;
        return !h.refused;
    }

    bool releaseActs(QWindow &window, const QKeyEvent &e) const {
        const auto h = holders_.constFind(keyOf(e));
        return h != holders_.cend() && !h->refused && h->window == &window && h->activations == activations_;
    }

    // `take`: the press itself, not the shortcut check before it.
    bool isRepeat(const QKeyEvent &e, bool take) {
        if (fromServer_) return serverRepeat(e, take);
        const bool repeat = e.isAutoRepeat() || (lastRelease_ && e.timestamp() != 0 && lastRelease_->key == keyOf(e) &&
                                                 lastRelease_->time == e.timestamp());
        if (take) lastRelease_.reset();
        return repeat;
    }

    void serverKey(const platform::ServerKey &k) {
        const auto last = lastFromServer_.constFind(k.code);
        const bool repeat = k.down && last != lastFromServer_.cend() &&
                            (last->down || (!realReleases_ && last->time == k.time));
        lastFromServer_.insert(k.code, ServerState{k.down, k.time});
        if (!k.down) return;
        presses_.push_back(ServerPress{k.code, k.time, repeat});
        // Qt hands the presses on soon after; one it dropped is not kept for ever.
        if (presses_.size() > kPressesKept) presses_.pop_front();
    }

    // The keys held as a window of ours gets the focus: one let go while
    // another program had it is up, one pressed meanwhile is down (its
    // repeats are repeats).
    void serverHeld(const platform::HeldKeys &held) {
        for (auto k = lastFromServer_.begin(); k != lastFromServer_.end(); ++k)
            k->down = k.key() < held.size() && held[k.key()];
        for (std::size_t code = 0; code < held.size(); ++code)
            if (held[code]) lastFromServer_[quint32(code)].down = true;
    }

    // The server's press that Qt hands on as `e`; those before it that
    // never reached a window are done with too.
    bool serverRepeat(const QKeyEvent &e, bool take) {
        for (auto p = presses_.begin(); p != presses_.end(); ++p) {
            if (p->code != e.nativeScanCode() || p->time != quint32(e.timestamp())) continue;
            const bool repeat = p->repeat;
            if (take) presses_.erase(presses_.begin(), p + 1);
            return repeat;
        }
        return e.isAutoRepeat();
    }

    // Where a key went down last, and whether its repeats have been refused.
    struct Holder {
        QPointer<QWindow> window;
        quint64 activations = 0;
        bool refused = false;
    };
    QHash<quint32, Holder> holders_;
    quint64 activations_ = 0;  // each change of the active window counts one

    bool fromServer_ = false;
    bool realReleases_ = false;
    struct ServerState {
        bool down = false;
        quint32 time = 0;
    };
    QHash<quint32, ServerState> lastFromServer_;
    struct ServerPress {
        quint32 code;
        quint32 time;
        bool repeat;
    };
    std::deque<ServerPress> presses_;
    static constexpr std::size_t kPressesKept = 1024;

    struct Stamp {
        quint32 key;
        ulong time;
    };
    std::optional<Stamp> lastRelease_;
};

QPointer<KeyGate> gate;  // the application's child

} // namespace

void watchHeldKeys() {
    if (!gate) gate = new KeyGate;
}

bool keyReleasesAreReal() { return gate && gate->realReleases(); }

} // namespace forms

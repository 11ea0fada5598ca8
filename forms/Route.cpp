#include "forms/Deferred.h"
#include "forms/Detail.h"
#include "forms/Events.h"
#include "forms/Form.h"
#include "forms/Guard.h"
#include "forms/Keys.h"
#include "forms/Units.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace forms {

void EventSource::raise(const Handler &h) {
    if (!h) return;
    const Handler copy = h;  // the handler may replace itself
    copy();
}

void EventSource::raiseMouse(const MouseHandler &h, int button, int shift, QPoint clientPx) {
    if (!h) return;
    const MouseHandler copy = h;
    copy(button, shift, twipsX(clientPx.x()), twipsY(clientPx.y()));
}

namespace {
void callKey(const KeyHandler &h, int keyCode, int shift) {
    if (!h) return;
    int code = keyCode;
    const KeyHandler copy = h;
    copy(code, shift);
}
} // namespace

void EventSource::raiseKeyDown(int keyCode, int shift) {
    if (EventSource *p = previewSource()) callKey(p->KeyDown, keyCode, shift);
    callKey(KeyDown, keyCode, shift);
}

void EventSource::raiseKeyUp(int keyCode, int shift) {
    if (EventSource *p = previewSource()) callKey(p->KeyUp, keyCode, shift);
    callKey(KeyUp, keyCode, shift);
}

int EventSource::raiseKeyPress(int keyAscii) {
    for (EventSource *s : {previewSource(), this}) {
        if (!s || !s->KeyPress || keyAscii == 0) continue;
        const KeyPressHandler copy = s->KeyPress;
        copy(keyAscii);
    }
    return keyAscii;
}

bool EventSource::handlesKeys() const {
    const auto has = [](const EventSource *src) { return src && (src->KeyDown || src->KeyUp || src->KeyPress); };
    return has(this) || has(previewSource());
}

namespace {

QPoint clientPoint(EventSource &s, QWidget *receiver, QPointF pos) {
    QPoint p = pos.toPoint();
    if (receiver != s.widget()) p = receiver->mapTo(s.widget(), p);
    return p - s.clientOrigin();
}

bool inside(EventSource &s, QWidget *receiver, QPointF pos) {
    QPoint p = pos.toPoint();
    if (receiver != s.widget()) p = receiver->mapTo(s.widget(), p);
    return s.widget()->rect().contains(p);
}

bool clicksWith(ClickRule rule, int button) {
    switch (rule) {
    case ClickRule::AnyButton: return button == vbLeftButton || button == vbRightButton;
    case ClickRule::LeftButton: return button == vbLeftButton;
    case ClickRule::None: return false;
    }
    return false;
}

// Tab and Shift+Tab, which Qt's widget turns into a focus move.
bool isFocusKey(const QKeyEvent &ke) {
    return (ke.key() == Qt::Key_Tab || ke.key() == Qt::Key_Backtab) &&
           !(ke.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void routeMouse(EventSource &s, QWidget *receiver, QMouseEvent *me, const std::function<bool(QEvent *)> &base) {
    const int shift = shiftOf(me->modifiers());
    const QPoint at = clientPoint(s, receiver, me->position());
    const int button = buttonOf(me->button());
    switch (me->type()) {
    case QEvent::MouseButtonPress:
        dispatch([&] { s.raiseMouse(s.MouseDown, button, shift, at); });
        base(me);
        break;
    case QEvent::MouseButtonDblClick:
        // Windows: down, up, click, DblClick, up - the second press is the DblClick.
        if (button == vbLeftButton) {
            s.clickAfterDoubleClick_ = true;
            dispatch([&] { s.raise(s.DblClick); });
        } else {
            dispatch([&] { s.raiseMouse(s.MouseDown, button, shift, at); });
        }
        base(me);
        break;
    case QEvent::MouseButtonRelease: {
        const bool click = !s.clickAfterDoubleClick_ && clicksWith(s.clickRule(), button) && inside(s, receiver, me->position());
        s.clickAfterDoubleClick_ = false;
        dispatch([&] { s.raiseMouse(s.MouseUp, button, shift, at); });
        base(me);
        if (click) dispatch([&] { s.raise(s.Click); });
        break;
    }
    case QEvent::MouseMove:
        dispatch([&] { s.raiseMouse(s.MouseMove, buttonsOf(me->buttons()), shift, at); });
        base(me);
        break;
    default:
        base(me);
    }
    me->accept();
}

// --- key releases ------------------------------------------------------------
//
// A held key raises KeyDown with each repeat but KeyUp once, when it is let
// go: a step that a KeyUp completes does not complete while the key is
// still down, and a button that Space presses on its release is pressed
// once, however long it is held.  On X the server is asked to repeat with
// presses alone (forms/HeldKeys.cpp), and each release is the real one.
// Where it cannot be asked (offscreen, an X server without the keyboard
// extension), a repeat is a release and a press with one time stamp, which
// Qt marks as a repeat only when the press is already at hand as it reads
// the release.  So there a key's release is held back until the next key
// or button shows whether the press of a repeat follows; the control's own
// handling of the release waits with it.

struct HeldRelease {
    QPointer<QWidget> widget;
    EventSource *source = nullptr;  // lives as long as its widget
    int code = 0;
    int shift = 0;
    int key = 0;
    quint32 scanCode = 0;
    ulong time = 0;
    quint64 serial = 0;
    QPointer<QWidget> receiver;
    std::shared_ptr<QKeyEvent> event;            // a copy of the release
    std::function<bool(QEvent *)> base;          // the control's own handling
};
std::optional<HeldRelease> heldRelease;
quint64 releasesHeld = 0;

// On X the press of a repeat may still be on its way when Qt has handed the
// release over; offscreen, whatever follows is already there.  (Only an X
// server without the keyboard extension leaves this to the clock.)
int releaseHoldMs() { return QGuiApplication::platformName() == QLatin1String("xcb") ? 30 : 0; }

// The held release turns out to be the key's real one.
void raiseHeldRelease() {
    if (!heldRelease) return;
    const HeldRelease r = std::move(*heldRelease);
    heldRelease.reset();
    // A control that went away since has no key to let go.
    if (!r.widget || !r.widget->isVisible()) return;
    HandlerScope scope;
    dispatch([&] { r.source->raiseKeyUp(r.code, r.shift); });
    if (r.widget && r.receiver && r.base) r.base(r.event.get());
}

// A release and a press of the same key at the same moment are a repeat; an
// event without a time stamp tells nothing.
bool repeatsHeldRelease(const QKeyEvent &press) {
    const HeldRelease &r = *heldRelease;
    return r.time != 0 && press.timestamp() == r.time && press.key() == r.key && press.nativeScanCode() == r.scanCode;
}

void holdRelease(EventSource &s, QWidget *receiver, const QKeyEvent &ke, const std::function<bool(QEvent *)> &base) {
    raiseHeldRelease();
    const quint64 serial = ++releasesHeld;
    heldRelease = HeldRelease{s.widget(), &s, keyCodeOf(ke), shiftOf(ke.modifiers()),
                              ke.key(), ke.nativeScanCode(), ke.timestamp(), serial,
                              receiver, std::shared_ptr<QKeyEvent>(ke.clone()), base};
    QTimer::singleShot(releaseHoldMs(), qApp, [serial] {
        if (heldRelease && heldRelease->serial == serial) raiseHeldRelease();
    });
}

// Keys, buttons and the pointer: input that comes in order with the keys.
bool isInput(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

// What comes after a held release decides what it was.
void settleHeldRelease(QEvent *e) {
    if (!heldRelease || !isInput(e->type())) return;
    if (e->type() == QEvent::KeyPress && repeatsHeldRelease(*static_cast<QKeyEvent *>(e))) heldRelease.reset();
    else raiseHeldRelease();
}

} // namespace

bool routeEvent(EventSource &s, QWidget *receiver, QEvent *e, const std::function<bool(QEvent *)> &base) {
    HandlerScope scope;  // nothing of ours is destroyed while its event runs
    settleHeldRelease(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // A disabled control passes the mouse on to its container.
        if (!s.widget()->isEnabled()) return base(e);
        routeMouse(s, receiver, static_cast<QMouseEvent *>(e), base);
        return true;
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(e);
        const int shift = shiftOf(ke->modifiers());
        const int code = keyCodeOf(*ke);
        // Enter and Esc belong to the window's default and cancel buttons.
        if (Form *window = s.keyWindow(); window && window->takeDialogKey(code, shift, s)) {
            e->accept();
            return true;
        }
        dispatch([&] { s.raiseKeyDown(code, shift); });
        if (!s.typesText()) {
            if (const int ascii = keyAsciiOf(*ke)) dispatch([&] { s.raiseKeyPress(ascii); });
            // A Tab the handlers wait for stays with the focused control.
            if (isFocusKey(*ke) && s.handlesKeys()) {
                e->accept();
                return true;
            }
        }
        base(e);
        e->accept();
        return true;
    }
    case QEvent::KeyRelease: {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (keyReleasesAreReal()) {
            dispatch([&] { s.raiseKeyUp(keyCodeOf(*ke), shiftOf(ke->modifiers())); });
            base(e);
        } else if (ke->isAutoRepeat()) base(e);
        else holdRelease(s, receiver, *ke, base);
        e->accept();
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool in = e->type() == QEvent::FocusIn;
        const bool popup = static_cast<QFocusEvent *>(e)->reason() == Qt::PopupFocusReason;
        const bool result = base(e);
        if (!popup) dispatch([&] { s.raise(in ? s.GotFocus : s.LostFocus); });
        return result;
    }
    default:
        return base(e);
    }
}

} // namespace forms

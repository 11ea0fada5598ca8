#include "testsupport/XTestInput.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QStyleHints>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

// Xlib's macros (None, Bool, KeyPress, ...) clash with Qt's names: its
// headers come last, and this file builds on its own, outside the unity
// batches.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace ket::testsupport {

namespace {

// Keys that type nothing, by Qt key code; the keypad's own are apart.
KeySym keysymOfKey(int key) {
    static const QHash<int, KeySym> table{
        {Qt::Key_Shift, XK_Shift_L},      {Qt::Key_Control, XK_Control_L},  {Qt::Key_Alt, XK_Alt_L},
        {Qt::Key_Meta, XK_Super_L},       {Qt::Key_Tab, XK_Tab},            {Qt::Key_Backtab, XK_Tab},
        {Qt::Key_Return, XK_Return},      {Qt::Key_Enter, XK_Return},       {Qt::Key_Escape, XK_Escape},
        {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_Delete, XK_Delete},     {Qt::Key_Insert, XK_Insert},
        {Qt::Key_Home, XK_Home},          {Qt::Key_End, XK_End},            {Qt::Key_PageUp, XK_Prior},
        {Qt::Key_PageDown, XK_Next},      {Qt::Key_Left, XK_Left},          {Qt::Key_Right, XK_Right},
        {Qt::Key_Up, XK_Up},              {Qt::Key_Down, XK_Down},          {Qt::Key_Space, XK_space},
        {Qt::Key_CapsLock, XK_Caps_Lock}, {Qt::Key_NumLock, XK_Num_Lock},   {Qt::Key_Pause, XK_Pause},
        {Qt::Key_Print, XK_Print},        {Qt::Key_Menu, XK_Menu},
    };
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return XK_F1 + (key - Qt::Key_F1);
    if (const auto it = table.find(key); it != table.end()) return *it;
    // Letters and the other printable keys of a US keyboard: the Latin-1
    // key codes of Qt are the keysyms of their unshifted characters.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return static_cast<KeySym>(key);
    return NoSymbol;
}

KeySym keypadKeysym(int key) {
    static const QHash<int, KeySym> table{
        {Qt::Key_Asterisk, XK_KP_Multiply}, {Qt::Key_Plus, XK_KP_Add},     {Qt::Key_Minus, XK_KP_Subtract},
        {Qt::Key_Slash, XK_KP_Divide},      {Qt::Key_Period, XK_KP_Decimal}, {Qt::Key_Enter, XK_KP_Enter},
        {Qt::Key_Return, XK_KP_Enter},      {Qt::Key_Delete, XK_KP_Delete},
    };
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_KP_0 + (key - Qt::Key_0);
    if (const auto it = table.find(key); it != table.end()) return *it;
    return NoSymbol;
}

// The keysym of a typed character: Latin-1 ones are their own, the rest
// Unicode keysyms.
KeySym keysymOfText(const QString &text) {
    const QList<uint> ucs = text.toUcs4();
    if (ucs.size() != 1) return NoSymbol;
    const uint c = ucs.front();
    if (c == '\r' || c == '\n') return XK_Return;
    if (c == '\t') return XK_Tab;
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff)) return c;
    return 0x1000000 | c;
}

// Sees what reaches Qt's own connection: the buttons and keys (core or
// XInput 2 events) and the marker that settle() sends behind the input.
class ArrivalFilter : public QAbstractNativeEventFilter {
public:
    ArrivalFilter(xcb_atom_t marker, int xinputOpcode) : marker_(marker), xinputOpcode_(xinputOpcode) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t") return false;
        const auto *ev = static_cast<const xcb_generic_event_t *>(message);
        switch (ev->response_type & 0x7f) {
        case XCB_BUTTON_PRESS: {
            const auto *press = static_cast<const xcb_button_press_event_t *>(message);
            ++presses;
            pressesCame.push_back({press->event, QPoint(press->root_x, press->root_y), press->time});
            break;
        }
        case XCB_BUTTON_RELEASE: ++releases; break;
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: ++keys; break;
        case XCB_GE_GENERIC: {
            const auto *ge = static_cast<const xcb_ge_generic_event_t *>(message);
            if (ge->extension != xinputOpcode_) break;
            // Each press comes twice, from the test extension's own device
            // and from the master pointer it drives; Qt takes the master's
            // copy, which a window manager holding the pointer keeps back
            // until it lets go: that copy is the one that counts.
            if (!fromMasterDevice(message)) break;
            if (ge->event_type == kXIButtonPress) {
                ++presses;
                pressesCame.push_back(arrivalOf(message));
            }
            if (ge->event_type == kXIButtonRelease) ++releases;
            if (ge->event_type == kXIKeyPress || ge->event_type == kXIKeyRelease) ++keys;
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto *cm = static_cast<const xcb_client_message_event_t *>(message);
            if (cm->type != marker_) break;
            seen = cm->data.data32[0];
            return true;
        }
        default: break;
        }
        return false;
    }
    quint32 seen = 0;
    qint64 presses = 0, releases = 0, keys = 0;
    // The window each press came to, where on the screen and the server's
    // time on it, in order.
    struct Arrival {
        Window window;
        QPoint at;
        quint32 time;
    };
    std::vector<Arrival> pressesCame;

private:
    static Arrival arrivalOf(const void *message) {
        const auto *bytes = static_cast<const unsigned char *>(message);
        quint32 window = 0, time = 0;
        qint32 x = 0, y = 0;
        std::memcpy(&window, bytes + kEventWindowOffset, sizeof window);
        std::memcpy(&x, bytes + kRootXOffset, sizeof x);
        std::memcpy(&y, bytes + kRootYOffset, sizeof y);
        std::memcpy(&time, bytes + kTimeOffset, sizeof time);
        // The root's coordinates are fixed-point numbers, 16 bits a side.
        return {static_cast<Window>(window), QPoint(x >> 16, y >> 16), time};
    }
    // An XInput 2 device event names the device it is delivered for and
    // the physical one it came from; a master device's copy names two.
    static bool fromMasterDevice(const void *message) {
        const auto *bytes = static_cast<const unsigned char *>(message);
        quint16 device = 0, source = 0;
        std::memcpy(&device, bytes + kDeviceIdOffset, sizeof device);
        std::memcpy(&source, bytes + kSourceIdOffset, sizeof source);
        return device != source;
    }
    // Where the two ids sit in an XInput 2 device event as xcb hands it over.
    static constexpr int kDeviceIdOffset = 10, kSourceIdOffset = 56;
    // ... and its time, the window it is delivered to and the pointer on the
    // screen.
    static constexpr int kTimeOffset = 12, kEventWindowOffset = 24, kRootXOffset = 36, kRootYOffset = 40;
    // The event types of XInput 2.
    static constexpr int kXIKeyPress = 2, kXIKeyRelease = 3, kXIButtonPress = 4, kXIButtonRelease = 5;
    xcb_atom_t marker_;
    int xinputOpcode_;
};

class XTestDevice : public InputDevice {
public:
    explicit XTestDevice(Display *dpy) : dpy_(dpy) {
        markerAtom_ = XInternAtom(dpy_, "_KET_INPUT_SETTLED", False);
        marker_.create();
        int opcode = -1, firstEvent = 0, firstError = 0;
        if (!XQueryExtension(dpy_, "XInputExtension", &opcode, &firstEvent, &firstError)) opcode = -1;
        filter_ = std::make_unique<ArrivalFilter>(static_cast<xcb_atom_t>(markerAtom_), opcode);
        QCoreApplication::instance()->installNativeEventFilter(filter_.get());
        XDisplayKeycodes(dpy_, &minKeycode_, &maxKeycode_);
        // Never mapped: a grab confined to it can only fail, and the window
        // manager answers for it what its frame would be.
        unshown_ = XCreateWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
        XSelectInput(dpy_, unshown_, PropertyChangeMask);
        requestExtentsAtom_ = XInternAtom(dpy_, "_NET_REQUEST_FRAME_EXTENTS", False);
        extentsAtom_ = XInternAtom(dpy_, "_NET_FRAME_EXTENTS", False);
        windowManager_ = windowManagerRuns();
    }
    ~XTestDevice() override {
        // Keys and buttons a failed test left down would stay down for the
        // next one on this display.
        for (KeyCode kc : held_) XTestFakeKeyEvent(dpy_, kc, False, CurrentTime);
        XSync(dpy_, False);
        QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
        XCloseDisplay(dpy_);
    }

    void pointerTo(QWidget &w, QPoint at) override {
        pointerToNative(nativeOnScreen(w, at));
        aim_ = w.window();
    }
    void pointerToScreen(QPoint global) override {
        pointerToNative(QPointF(global) * qApp->devicePixelRatio());
        aim_ = nullptr;
    }
    void buttonDown(Qt::MouseButton b) override { button(b, true); }
    void buttonUp(Qt::MouseButton b) override { button(b, false); }
    void doubleClick(Qt::MouseButton b) override {
        keepApart();
        // The four events go to the server at once: it stamps each with its
        // own time as it takes it in, so nothing that keeps this process (or
        // the program) from running can make two clicks of them.  Between
        // two of them the server hands on what it has taken in, waking the
        // program, which may then run in the server's place for tens of
        // milliseconds on a busy machine: a press on the root held by a grab
        // of our own keeps the pointer still from the first press on, and
        // the rest are taken in behind it; let go, that press goes on as if
        // the grab had never been, the rest with it.  A window manager that
        // holds the press in its turn (openbox does on a click in a window,
        // to activate it) hands the rest on only when it lets go of it, and
        // the server stamps them then.
        const bool held = grabNextPress(b);
        for (int i = 0; i < 2; ++i) {
            XTestFakeButtonEvent(dpy_, xButton(b), True, CurrentTime);
            XTestFakeButtonEvent(dpy_, xButton(b), False, CurrentTime);
        }
        if (held) {
            XUngrabButton(dpy_, xButton(b), AnyModifier, DefaultRootWindow(dpy_));
            XAllowEvents(dpy_, ReplayPointer, CurrentTime);
        }
        if (aimPress(2)) {
            pressesSent_ += 2;
            releasesSent_ += 2;
        }
        XFlush(dpy_);
    }
    void keyDown(int key, bool keypad, const QString &text) override { keyEvent(key, keypad, text, true); }
    void keyUp(int key, bool keypad, const QString &text) override { keyEvent(key, keypad, text, false); }
    // The server repeats a held key by itself.
    void holdKeys(int ms) override {
        XAutoRepeatOn(dpy_);
        XFlush(dpy_);
        waitUntil([] { return false; }, ms);
    }

    void settle() override {
        // A double click's grab that took its press only once it was to let
        // go (another client held the pointer then) lets go here.
        XUngrabPointer(dpy_, CurrentTime);
        // The server has taken the input in once a round trip returns; a
        // message sent behind it then arrives at Qt after the input did.  The
        // events of our own (a press our grab took) are not looked at.
        XSync(dpy_, False);
        XSync(dpy_, True);
        // The server has stamped the last press by now at the latest: the
        // next click's press keeps its distance from this moment.
        if (!apart_) sincePress_.start();
        const quint32 serial = ++serial_;
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = static_cast<Window>(marker_.winId());
        ev.xclient.message_type = markerAtom_;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = static_cast<long>(serial);
        XSendEvent(dpy_, ev.xclient.window, False, NoEventMask, &ev);
        XFlush(dpy_);
        // A settle nested in this one (a menu's event loop running while it
        // waits) may have seen a later marker already.
        waitUntil([&] { return filter_->seen >= serial; }, kArrivalMs);
        // Thrown, it would have to pass through the event loops of the
        // program's windows (a message box's, a menu's) that this may run in.
        if (filter_->seen < serial) ADD_FAILURE() << "the X input did not arrive within " << kArrivalMs << " ms";
        // But the window manager sees each press on a window first (a grab)
        // and hands it on in its own time, seconds on a busy machine: wait
        // for every press sent to a window of the program.  What follows a
        // press comes once it has; keys come straight, ahead of the marker.
        // A release may never come: the window manager keeps the one that
        // ends a move of a window by its caption.
        QElapsedTimer waited;
        waited.start();
        if (!waitWhileHeldBack([&] { return filter_->presses >= pressesSent_; }))
            ADD_FAILURE() << "a press on the program's window did not reach it within " << waited.elapsed() << " ms ("
                          << filter_->presses << " of " << pressesSent_ << " came; pressed on "
                          << (sent_.empty() ? std::string("?") : sent_.back().seen) << ", now at the pointer "
                          << describeWindow(ourWindowAt(pointer_)) << "; " << pointerState() << ")";
        waitUntil([&] { return filter_->releases >= releasesSent_ && filter_->keys >= keysSent_; }, 1000);
        accountForPresses();
        filter_->presses = pressesSent_ = 0;
        filter_->releases = releasesSent_ = 0;
        filter_->keys = keysSent_ = 0;
        apart_ = true;
        // What the platform plugin queued on the way is delivered now.
        // The program's answers to it (a window mapped, activated, focused)
        // go through the window manager and come back in their own time; a
        // person sees them before acting again.
        waitUntil([] { return false; }, kReactionMs);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QPoint onScreen(QWidget &w, QPoint at) override {
        return (nativeOnScreen(w, at) / w.devicePixelRatioF()).toPoint();
    }

    std::string lastPress() override {
        // A press still being settled (its click's handler asks) is the last.
        const std::vector<PressOutcome> unsettled = pressOutcomes(filter_->pressesCame);
        const std::string account = !unsettled.empty() ? unsettled.back().account : pressAccount_;
        return (account.empty() ? std::string("no press yet") : account) + "; now " + screenState();
    }

    std::string screenAt(QPoint global) override {
        const QPoint native = (QPointF(global) * qApp->devicePixelRatio()).toPoint();
        std::string windows;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !top->windowHandle()) continue;
            const std::optional<QRect> place = serverPlace(*top);
            windows += (windows.empty() ? "" : ", ") + describeWindow(top) + " shown " +
                       (place ? "at " + std::to_string(place->x()) + "," + std::to_string(place->y()) + " " +
                                    std::to_string(place->width()) + "x" + std::to_string(place->height())
                              : std::string("nowhere"));
        }
        return "at " + std::to_string(native.x()) + "," + std::to_string(native.y()) + " the screen shows " +
               serverWindowsAt(native) + ", " + describeWindow(ourWindowAt(native)) +
               "; the program's windows as the server shows them: " + (windows.empty() ? "none" : windows) + "; " +
               screenState();
    }

    QWidget *windowAt(QPoint global) override {
        // The screen as it shows what the program did last: a window just
        // moved, resized or shown goes there through the window manager, in
        // its own time on a busy machine.
        waitPlaced([this] { return everyWindowPlaced(); });
        QWidget *top = ourWindowAt((QPointF(global) * qApp->devicePixelRatio()).toPoint());
        return top && top->isVisible() ? top : nullptr;
    }

private:
    static constexpr int kReactionMs = 60;
    static constexpr int kArrivalMs = 10000;
    // How long the window manager is waited for while it holds a press or
    // places a window: far past what it needs on a busy machine.
    static constexpr int kHeldMs = 60000;
    static constexpr int kPlacingMs = 2000;

    // Waits for the windows to show where the program has put them: at once
    // when they do, else once the window manager has caught up with the
    // program, and a moment more, since Qt hears of the manager's placing,
    // which has the last word.
    void waitPlaced(const std::function<bool()> &placed) {
        if (placed()) return;
        windowManagerCaughtUp();
        waitUntil(placed, kPlacingMs);
    }

    // Returns once the window manager has handled whatever the program has
    // asked of it so far (a window shown, moved, raised): it answers a
    // question sent behind those requests only after them, seconds later
    // on a busy machine, or later still while a test holds it.
    void windowManagerCaughtUp() {
        if (!windowManager_) return;
        // The program's requests are on the server before the question: a
        // round trip on the program's own connection.
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = unshown_;
        ev.xclient.message_type = requestExtentsAtom_;
        ev.xclient.format = 32;
        XSendEvent(dpy_, DefaultRootWindow(dpy_), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XFlush(dpy_);
        bool answered = false;
        waitUntil([&] {
            XEvent got;
            while (!answered && XCheckTypedWindowEvent(dpy_, unshown_, PropertyNotify, &got))
                answered = got.xproperty.atom == extentsAtom_;
            return answered;
        }, kHeldMs);
        if (!answered) ADD_FAILURE() << "the window manager did not answer within " << kHeldMs << " ms";
    }

    // Waits for `done` up to kArrivalMs, and past that for as long as the
    // server shows the pointer held by another client (up to kHeldMs): the
    // press it holds, and whatever came behind it, are still to come, and
    // once it lets go they come as any input does.  Returns whether it is
    // done.
    bool waitWhileHeldBack(const std::function<bool()> &done) {
        const QDeadlineTimer bound(kHeldMs);
        waitUntil(done, kArrivalMs);
        while (!done() && !bound.hasExpired() && pointerHeldElsewhere()) {
            waitUntil([&] { return done() || !pointerHeldElsewhere(); }, int(bound.remainingTime()));
            waitUntil(done, kArrivalMs);
        }
        return done();
    }

    // Whether another client holds the pointer: a window manager that took
    // a press to see first, or the program itself.  A grab of ours confined
    // to a window never shown says so, and never takes the pointer.
    bool pointerHeldElsewhere() {
        const int grab = XGrabPointer(dpy_, DefaultRootWindow(dpy_), False, ButtonPressMask, GrabModeAsync,
                                      GrabModeAsync, unshown_, 0, CurrentTime);
        if (grab == GrabSuccess) XUngrabPointer(dpy_, CurrentTime);
        return grab == AlreadyGrabbed;
    }

    // A grab on the root that takes the next press of `b` and holds the
    // pointer still from then on; none when another client has such a grab.
    bool grabNextPress(Qt::MouseButton b) {
        static bool refused;
        refused = false;
        const auto previous = XSetErrorHandler([](Display *, XErrorEvent *) {
            refused = true;
            return 0;
        });
        XGrabButton(dpy_, xButton(b), AnyModifier, DefaultRootWindow(dpy_), False, ButtonPressMask, GrabModeSync,
                    GrabModeAsync, 0, 0);
        XSync(dpy_, False);
        XSetErrorHandler(previous);
        return !refused;
    }

    // Where `at` of `w` is on the screen in pixels, as a person sees it: a
    // window the program has just moved is waited for until the X server has
    // it where the program put it, but the server has the last word, since
    // the place Qt keeps of a window may lag behind the window manager's
    // placing of it.
    QPointF nativeOnScreen(QWidget &w, QPoint at) {
        QWidget *top = w.window();
        const QPointF local = QPointF(w.mapTo(top, at)) * w.devicePixelRatioF();
        const auto onServer = [&]() -> std::optional<QPointF> {
            int x = 0, y = 0;
            Window child = 0;
            if (!top->windowHandle() || !XTranslateCoordinates(dpy_, static_cast<Window>(top->winId()),
                                                               DefaultRootWindow(dpy_), qRound(local.x()),
                                                               qRound(local.y()), &x, &y, &child))
                return std::nullopt;
            return QPointF(x, y);
        };
        const auto placed = [&] { return QPointF(w.mapToGlobal(at)) * w.devicePixelRatioF(); };
        std::optional<QPointF> server;
        waitPlaced([&] { return !(server = onServer()) || *server == placed(); });
        return server.value_or(placed());
    }

    // The program's top-level window that the server has at a point of the
    // screen, shown or on its way out.
    QWidget *ourWindowAt(QPoint native) {
        QHash<Window, QWidget *> ours;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowHandle()) ours.insert(static_cast<Window>(top->winId()), top);
        // Down from the root through the window manager's frames, each time
        // to the child shown at the point.
        const Window root = DefaultRootWindow(dpy_);
        Window from = root, child = 0;
        int x = 0, y = 0;
        while (XTranslateCoordinates(dpy_, root, from, native.x(), native.y(), &x, &y, &child) && child) {
            if (QWidget *top = ours.value(child)) return top;
            from = child;
        }
        return nullptr;
    }

    // A press at the pointer comes to the program when one of its windows is
    // there, or when it holds the pointer (a popup menu is open, a window
    // has grabbed the mouse), and its release as a rule with it.  A press on
    // a window manager's frame (a title bar) never comes.  Returns whether
    // the `count` presses about to be sent go to the program, and keeps what
    // they were meant for.
    bool aimPress(int count) {
        // The server keeps the pointer on the screen.
        const QPoint at(std::clamp(pointer_.x(), 0, DisplayWidth(dpy_, DefaultScreen(dpy_)) - 1),
                        std::clamp(pointer_.y(), 0, DisplayHeight(dpy_, DefaultScreen(dpy_)) - 1));
        SentPress press{aim_, at, false, false, {}};
        QWidget *grab = QApplication::activePopupWidget();
        if (!grab) grab = QWidget::mouseGrabber();
        if (grab) {
            press.held = press.toUs = true;
            press.seen = "the holder of the pointer " + describeWindow(grab);
        } else {
            QWidget *top = ourWindowAt(pointer_);
            press.toUs = top;
            press.seen = top ? describeWindow(top) : "no window of the program (" + serverWindowsAt(pointer_) + ")";
        }
        for (int i = 0; i < count; ++i) sent_.push_back(press);
        return press.toUs;
    }

    // Where each press sent since the last settle went: the server hands a
    // press over where the pointer was sent, so the presses that came are
    // told apart by their place; one judged to go elsewhere than the
    // program went there.
    struct PressOutcome {
        std::string account;
        bool misdirected;
    };
    std::vector<PressOutcome> pressOutcomes(std::vector<ArrivalFilter::Arrival> came) {
        const bool released = filter_->releases >= releasesSent_;
        std::vector<PressOutcome> outcomes;
        std::optional<quint32> stampedBefore;  // the server's time on the press that came before
        for (const SentPress &press : sent_) {
            const auto arrival = std::find_if(came.begin(), came.end(), [&](const auto &a) { return a.at == press.at; });
            QWidget *got = nullptr;
            std::string to = press.toUs ? "nowhere yet" : press.seen;
            if (arrival != came.end()) {
                got = ourWindowOf(arrival->window);
                to = got ? describeWindow(got) : "X window " + hex(arrival->window);
                // The times that make two clicks one double click, or not.
                if (stampedBefore)
                    to += ", stamped " + std::to_string(arrival->time - *stampedBefore) + " ms after the press before";
                stampedBefore = arrival->time;
                came.erase(arrival);
            }
            outcomes.push_back(
                {"pressed at " + std::to_string(press.at.x()) + "," + std::to_string(press.at.y()) + " meant for " +
                     (press.aim ? describeWindow(press.aim) : "a point of the screen") + ", the screen had " +
                     press.seen + " there; it came to " + to + (released ? "" : ", its release had not come"),
                 press.aim && !press.held && (got ? got != press.aim : !press.toUs)});
        }
        return outcomes;
    }

    // Each press went to the window it was meant for, or the test hears
    // where it went: a click that lands on another window (one that covers
    // the window meant, or none of the program's) would otherwise do
    // nothing the test can see but the missing outcome.  A press that a
    // popup menu or a grab holds goes to the holder, as meant.
    void accountForPresses() {
        for (const PressOutcome &outcome : pressOutcomes(std::move(filter_->pressesCame))) {
            if (outcome.misdirected)
                ADD_FAILURE() << "a press went to another window than the one meant: " << outcome.account << "; "
                              << screenState();
            pressAccount_ = outcome.account;
        }
        filter_->pressesCame.clear();
        sent_.clear();
    }

    // The program's windows as the server stacks them, and which is active.
    std::string screenState() {
        std::string stack;
        for (QWidget *top : stackedWindows()) stack += (stack.empty() ? "" : ", ") + describeWindow(top);
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(dpy_, &focus, &revert);
        QWidget *modal = QApplication::activeModalWidget();
        return "the program's windows from the top: " + (stack.empty() ? std::string("none") : stack) +
               "; active " + describeWindow(QApplication::activeWindow()) + ", the X input focus on " +
               (ourWindowOf(focus) ? describeWindow(ourWindowOf(focus)) : "X window " + hex(focus)) +
               (modal ? ", modal " + describeWindow(modal) : std::string()) + "; " + pointerState();
    }

    // Down from the root, the top-level windows of the program in the
    // server's stacking order, the top one first; a window manager's frame
    // stands for the window it holds.
    std::vector<QWidget *> stackedWindows() {
        std::vector<QWidget *> stacked;
        const std::function<void(Window, int)> walk = [&](Window parent, int depth) {
            Window root = 0, up = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(dpy_, parent, &root, &up, &children, &count)) return;
            for (unsigned i = count; i-- > 0;) {
                if (QWidget *top = ourWindowOf(children[i])) stacked.push_back(top);
                else if (depth < 3) walk(children[i], depth + 1);
            }
            if (children) XFree(children);
        };
        walk(DefaultRootWindow(dpy_), 0);
        return stacked;
    }

    // The server's windows at a point of the screen, the root's child first.
    std::string serverWindowsAt(QPoint native) {
        const Window root = DefaultRootWindow(dpy_);
        std::string chain;
        Window from = root, child = 0;
        int x = 0, y = 0;
        while (XTranslateCoordinates(dpy_, root, from, native.x(), native.y(), &x, &y, &child) && child) {
            chain += (chain.empty() ? "X window " : " > ") + hex(child);
            from = child;
        }
        return chain.empty() ? "the root window" : chain;
    }

    QWidget *ourWindowOf(Window id) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowHandle() && static_cast<Window>(top->winId()) == id) return top;
        return nullptr;
    }

    static std::string hex(Window id) { return QStringLiteral("0x%1").arg(id, 0, 16).toStdString(); }

    // Whether another client holds the pointer, or has it frozen.
    std::string pointerState() {
        const Window root = DefaultRootWindow(dpy_);
        Window r = 0, c = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(dpy_, root, &r, &c, &rx, &ry, &wx, &wy, &mask);
        const int grab = XGrabPointer(dpy_, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime);
        if (grab == GrabSuccess) XUngrabPointer(dpy_, CurrentTime);
        XSync(dpy_, False);
        const char *grabs[] = {"free", "grabbed by another client", "invalid time", "not viewable", "frozen"};
        return "pointer at " + std::to_string(rx) + "," + std::to_string(ry) + " buttons " + std::to_string(mask >> 8) +
               ", " + (grab >= 0 && grab <= 4 ? grabs[grab] : "?");
    }

    // Every window of the program that shows is on the server where and as
    // large as the program has it; the window manager has the last word,
    // since Qt hears of its answer too.
    bool everyWindowPlaced() {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->isMinimized() || !top->windowHandle()) continue;
            const qreal ratio = top->devicePixelRatioF();
            const QRect placed(QPointF(QPointF(top->geometry().topLeft()) * ratio).toPoint(),
                               QSizeF(QSizeF(top->geometry().size()) * ratio).toSize());
            if (serverPlace(*top) != placed) return false;
        }
        return true;
    }

    // Where the server shows a window of the program, in pixels of the
    // screen; none while it does not show it.
    std::optional<QRect> serverPlace(QWidget &top) {
        const auto id = static_cast<Window>(top.winId());
        XWindowAttributes a{};
        int x = 0, y = 0;
        Window child = 0;
        if (!XGetWindowAttributes(dpy_, id, &a) || a.map_state != IsViewable ||
            !XTranslateCoordinates(dpy_, id, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child))
            return std::nullopt;
        return QRect(x, y, a.width, a.height);
    }

    void pointerToNative(QPointF global) {
        pointer_ = global.toPoint();
        XTestFakeMotionEvent(dpy_, -1, qRound(global.x()), qRound(global.y()), CurrentTime);
        XFlush(dpy_);
    }

    static void waitUntil(const std::function<bool()> &done, int ms) {
        const QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (!done()) QThread::msleep(1);
        }
    }

    static unsigned xButton(Qt::MouseButton b) { return b == Qt::RightButton ? 3 : b == Qt::MiddleButton ? 2 : 1; }

    // Presses on either side of a settle are two clicks: a press too soon
    // after the last one, near it, would make a double click of them.
    void keepApart() {
        if (apart_ && sincePress_.isValid() && (pointer_ - lastPress_).manhattanLength() <= kNearPx) {
            const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20;
            if (sincePress_.elapsed() < interval) waitUntil([] { return false; }, int(interval - sincePress_.elapsed()));
        }
        sincePress_.start();
        lastPress_ = pointer_;
        apart_ = false;
    }

    void button(Qt::MouseButton b, bool down) {
        if (down) {
            keepApart();
            pressesToUs_.setFlag(b, aimPress(1));
        }
        if (pressesToUs_.testFlag(b)) ++(down ? pressesSent_ : releasesSent_);
        if (!down) pressesToUs_.setFlag(b, false);
        XTestFakeButtonEvent(dpy_, xButton(b), down ? True : False, CurrentTime);
        XFlush(dpy_);
        // A window manager that takes a press to activate the window hands
        // it on to us a moment later; were we to handle the activation
        // first (settling between down and up), the press would be lost.
        // A person's press lasts longer than this.
        if (down) QThread::msleep(20);
    }

    void keyEvent(int key, bool keypad, const QString &text, bool down) {
        KeySym sym = keypad ? keypadKeysym(key) : NoSymbol;
        if (sym == NoSymbol && !keypad) {
            // A printable key types its text (a capital is the letter's key
            // at the shifted level); other keys, and any key with Ctrl or
            // Alt held, go by their name.
            const KeySym named = keysymOfKey(key);
            const bool printable = !text.isEmpty() && text.at(0).isPrint() && !ctrlOrAltHeld();
            sym = printable ? keysymOfText(text) : named;
            if (sym == NoSymbol) sym = named;
        }
        if (sym == NoSymbol) throw std::invalid_argument("no X keysym for Qt key " + std::to_string(key));
        if (keypad) lockNumLock();
        bool shifted = false;
        const KeyCode kc = keycodeOf(sym, keypad, shifted);
        // A character on the shifted level gets a Shift of its own unless
        // the caller holds one already.
        const bool ownShift = shifted && !shiftHeld_;
        const KeyCode shiftKc = XKeysymToKeycode(dpy_, XK_Shift_L);
        if (down && ownShift) XTestFakeKeyEvent(dpy_, shiftKc, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, kc, down ? True : False, CurrentTime);
        keysSent_ += ownShift ? 2 : 1;
        if (!down && ownShift) XTestFakeKeyEvent(dpy_, shiftKc, False, CurrentTime);
        if (sym == XK_Shift_L) shiftHeld_ = down;
        if (down) held_.insert(kc);
        else held_.remove(kc);
        XFlush(dpy_);
    }

    bool ctrlOrAltHeld() const {
        return held_.contains(XKeysymToKeycode(dpy_, XK_Control_L)) || held_.contains(XKeysymToKeycode(dpy_, XK_Alt_L));
    }

    // The keypad's digits are its keys' NumLock level.
    void lockNumLock() {
        const unsigned mask = XkbKeysymToModifiers(dpy_, XK_Num_Lock);
        XkbStateRec state{};
        XkbGetState(dpy_, XkbUseCoreKbd, &state);
        if (mask && !(state.locked_mods & mask)) XkbLockModifiers(dpy_, XkbUseCoreKbd, mask, mask);
    }

    KeyCode keycodeOf(KeySym sym, bool keypad, bool &shifted) {
        if (const KeyCode kc = XKeysymToKeycode(dpy_, sym)) {
            shifted = !keypad && XkbKeycodeToKeysym(dpy_, kc, 0, 0) != sym && XkbKeycodeToKeysym(dpy_, kc, 0, 1) == sym;
            return kc;
        }
        // Not on the keyboard (a Chinese character): lent a key no keysym
        // uses, as xdotool does, taking turns among the free ones.
        shifted = false;
        return borrowKeycode(sym);
    }

    KeyCode borrowKeycode(KeySym sym) {
        if (free_.isEmpty()) findFreeKeycodes();
        if (free_.isEmpty()) throw std::runtime_error("no free X key code to type a character on");
        const KeyCode kc = free_.at(nextFree_++ % free_.size());
        KeySym syms[2] = {sym, sym};
        XChangeKeyboardMapping(dpy_, kc, 2, syms, 1);
        XSync(dpy_, False);
        return kc;
    }

    void findFreeKeycodes() {
        int perCode = 0;
        const int count = maxKeycode_ - minKeycode_ + 1;
        KeySym *map = XGetKeyboardMapping(dpy_, static_cast<KeyCode>(minKeycode_), count, &perCode);
        for (int i = 0; i < count; ++i) {
            bool empty = true;
            for (int j = 0; j < perCode; ++j) empty = empty && map[i * perCode + j] == NoSymbol;
            if (empty) free_.append(static_cast<KeyCode>(minKeycode_ + i));
        }
        XFree(map);
    }

    Display *dpy_;
    Window unshown_ = 0;
    Atom requestExtentsAtom_ = 0, extentsAtom_ = 0;
    bool windowManager_ = false;
    static constexpr int kNearPx = 16;
    QPoint pointer_, lastPress_;
    QElapsedTimer sincePress_;
    bool apart_ = true;
    Atom markerAtom_ = 0;
    QWindow marker_;
    std::unique_ptr<ArrivalFilter> filter_;
    // Clicks and keys on their way to the program since the last settle.
    qint64 pressesSent_ = 0, releasesSent_ = 0, keysSent_ = 0;
    // The buttons down whose press went to the program.
    Qt::MouseButtons pressesToUs_;
    // The presses sent since the last settle, and what they were meant for.
    struct SentPress {
        QPointer<QWidget> aim;  // the program's window; none for a point of the screen
        QPoint at;              // on the screen, in pixels
        bool toUs = false;      // the screen had a window of the program there
        bool held = false;      // a popup menu or a grab held the pointer
        std::string seen;       // what the screen had there
    };
    std::vector<SentPress> sent_;
    QPointer<QWidget> aim_;  // the window the pointer was last sent to
    std::string pressAccount_;  // where the last press went
    quint32 serial_ = 0;
    int minKeycode_ = 8, maxKeycode_ = 255;
    QList<KeyCode> free_;
    int nextFree_ = 0;
    QSet<KeyCode> held_;
    bool shiftHeld_ = false;
};

} // namespace

std::unique_ptr<InputDevice> makeXTestDevice() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        XCloseDisplay(dpy);
        return nullptr;
    }
    return std::make_unique<XTestDevice>(dpy);
}

bool windowManagerRuns() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    const bool named = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &items, &after, &data) == Success &&
                       items == 1;
    if (data) XFree(data);
    XCloseDisplay(dpy);
    return named;
}

} // namespace ket::testsupport

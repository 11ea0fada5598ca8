#include "testsupport/Input.h"

#include "forms/Host.h"
#include "testsupport/XTestInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

namespace ket::testsupport {

namespace {

// The modifier keys and the state they stand for.
struct ModifierKey {
    int key;
    Qt::KeyboardModifier modifier;
};
constexpr ModifierKey kModifierKeys[] = {{Qt::Key_Control, Qt::ControlModifier},
                                         {Qt::Key_Shift, Qt::ShiftModifier},
                                         {Qt::Key_Alt, Qt::AltModifier},
                                         {Qt::Key_Meta, Qt::MetaModifier}};

Qt::KeyboardModifier modifierOfKey(int key) {
    for (const ModifierKey &m : kModifierKeys)
        if (m.key == key) return m.modifier;
    return Qt::NoModifier;
}

// The keys of a US keyboard that type another character with Shift, as the
// window system's layout has them.
constexpr char16_t kUnshifted[] = u"`1234567890-=[]\\;',./";
constexpr char16_t kShifted[] = u"~!@#$%^&*()_+{}|:\"<>?";

QChar shiftedOf(QChar c) {
    const qsizetype at = QStringView(kUnshifted).indexOf(c);
    return at >= 0 ? QChar(kShifted[at]) : c;
}

// A key as the window system reports it: the layout applies Shift, Ctrl
// turns a letter into its control character, Shift+Tab is the back-tab.
struct ReportedKey {
    int key;
    QString text;
};
ReportedKey reportedKey(int key, const QString &text, Qt::KeyboardModifiers held) {
    if (key == Qt::Key_Tab && (held & Qt::ShiftModifier)) return {Qt::Key_Backtab, text};
    if (text.size() != 1) return {key, text};
    QChar c = text[0];
    if (held & Qt::ShiftModifier) {
        c = c.isLetter() ? c.toUpper() : shiftedOf(c);
        if (c != text[0] && !c.isLetter()) key = c.unicode();  // Qt's code for the symbol is its character
    }
    if ((held & Qt::ControlModifier) && c.toUpper() >= u'A' && c.toUpper() <= u'Z')
        c = QChar(c.toUpper().unicode() - u'A' + 1);
    return {key, QString(c)};
}

// A click-to-focus window manager activates the window clicked, unless a
// popup holds the pointer, a modal window blocks it or the window keeps out
// of the manager's hands.
bool takesFocusOnClick(const QWidget &top) {
    if (QApplication::activePopupWidget() || top.windowType() == Qt::Popup || top.windowType() == Qt::ToolTip ||
        top.testAttribute(Qt::WA_ShowWithoutActivating) || top.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ||
        top.windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == &top;
}

// QTest's way into the window system, offscreen: each event enters through
// the window's QWindow and goes the way a platform plugin's event goes.
class WindowSystemDevice final : public InputDevice {
public:
    void pointerTo(QWidget &w, QPoint at) override { movePointer(w.mapToGlobal(at), w.window()); }
    void pointerToScreen(QPoint global) override { movePointer(global, QApplication::topLevelAt(global)); }

    void buttonDown(Qt::MouseButton b) override {
        if (!window_) return;
        if (!buttons_) activateForClick();
        pressed_ = top_;
        pressedAt_ = global_;
        buttons_ |= b;
        send(QEvent::MouseButtonPress, b);
    }

    void buttonUp(Qt::MouseButton b) override {
        buttons_ &= ~Qt::MouseButtons(b);
        send(QEvent::MouseButtonRelease, b);
    }

    void doubleClick(Qt::MouseButton b) override {
        for (int i = 0; i < 2; ++i) {
            buttonDown(b);
            buttonUp(b);
        }
    }

    void keyDown(int key, bool keypad, const QString &text) override {
        sendKey(QEvent::KeyPress, key, keypad, text, time_ += kEventMs);
        held_ |= modifierOfKey(key);
        // The keyboard repeats the key pressed last, never a modifier.
        if (modifierOfKey(key) == Qt::NoModifier) repeating_ = HeldKey{key, keypad, text};
    }

    void keyUp(int key, bool keypad, const QString &text) override {
        sendKey(QEvent::KeyRelease, key, keypad, text, time_ += kEventMs);
        held_ &= ~Qt::KeyboardModifiers(modifierOfKey(key));
        if (repeating_ && repeating_->key == key) repeating_.reset();
    }

    // X's own repeat: after a delay, a release and a press with one time
    // stamp at each interval, neither marked as a repeat (as Qt hands them
    // over when the press had not yet arrived with the release).
    void holdKeys(int ms) override {
        const ulong end = time_ + static_cast<ulong>(ms);
        if (repeating_) {
            for (ulong at = time_ + kRepeatDelayMs; at <= end; at += kRepeatIntervalMs) {
                sendKey(QEvent::KeyRelease, repeating_->key, repeating_->keypad, repeating_->text, at);
                sendKey(QEvent::KeyPress, repeating_->key, repeating_->keypad, repeating_->text, at);
                QCoreApplication::processEvents();
            }
        }
        time_ = end;
    }

    // A person pauses between actions: presses on either side of a settle
    // are never one double click.
    void settle() override {
        QCoreApplication::processEvents();
        time_ += static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
    }

    QPoint onScreen(QWidget &w, QPoint at) override { return w.mapToGlobal(at); }
    QWidget *windowAt(QPoint global) override { return QApplication::topLevelAt(global); }
    std::string screenAt(QPoint global) override {
        return "at " + std::to_string(global.x()) + "," + std::to_string(global.y()) + " the program has " +
               describeWindow(QApplication::topLevelAt(global));
    }
    std::string lastPress() override {
        if (!pressed_) return "no press yet";
        return "pressed at " + std::to_string(pressedAt_.x()) + "," + std::to_string(pressedAt_.y()) + " into " +
               describeWindow(pressed_);
    }

private:
    void movePointer(QPoint global, QWidget *top) {
        global_ = global;
        // While a button is held the window pressed keeps the pointer, as the
        // X server's implicit grab has it.
        if (!buttons_) {
            top_ = top;
            window_ = top ? top->windowHandle() : nullptr;
        }
        // The program asks QCursor where the pointer is (popup menus).
        QCursor::setPos(global_);
        send(QEvent::MouseMove, Qt::NoButton);
    }

    void activateForClick() {
        if (!top_ || QGuiApplication::focusWindow() == window_ || !takesFocusOnClick(*top_)) return;
        window_->requestActivate();
        QCoreApplication::processEvents();
    }

    void send(QEvent::Type type, Qt::MouseButton b) {
        if (!window_) return;
        time_ += kEventMs;
        qt_handleMouseEvent(window_, window_->mapFromGlobal(global_), global_, buttons_, b, type, held_,
                            static_cast<int>(time_));
    }

    void sendKey(QEvent::Type type, int key, bool keypad, const QString &text, ulong time) {
        // Keys go to the window with the focus, whatever the pointer is over.
        QWindow *window = QGuiApplication::focusWindow();
        if (!window) return;
        const ReportedKey k = reportedKey(key, text, held_);
        // The state before the key, as X reports it; Qt adds the key's own.
        // Each key has a time of its own: one time for a release and a press
        // is the mark of a repeat.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, time, type, k.key, held_ | (keypad ? Qt::KeypadModifier : Qt::NoModifier), k.text);
    }

    struct HeldKey {
        int key;
        bool keypad;
        QString text;
    };
    static constexpr ulong kEventMs = 16;
    // An X server's repeat, unless told otherwise.
    static constexpr ulong kRepeatDelayMs = 660, kRepeatIntervalMs = 40;
    std::optional<HeldKey> repeating_;
    QPointer<QWidget> top_, pressed_;
    QPointer<QWindow> window_;
    QPoint global_, pressedAt_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers held_;
    ulong time_ = 1'000'000'000;  // far from the times of any other source of presses
};

std::unique_ptr<InputDevice> platformDevice() {
    if (QGuiApplication::platformName() == u"xcb") {
        if (auto device = makeXTestDevice()) return device;
        qWarning("No input through the X server's test extension: input goes through Qt's window system alone");
    }
    return std::make_unique<WindowSystemDevice>();
}

// The widget that Qt gave the last press of the kit to, whichever device
// sent it: the first to see it, the one under the pointer, before it goes on
// to the containers.  A press that a modal window blocks reaches none.
class PressTaker : public QObject {
public:
    PressTaker() { qApp->installEventFilter(this); }
    void pressing() {
        taker = nullptr;
        taken = false;
    }
    QPointer<QWidget> taker;
    bool taken = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (press && !taken && o->isWidgetType()) {
            taker = static_cast<QWidget *>(o);
            taken = true;
        }
        return false;
    }
};

PressTaker &pressTaker() {
    // Never destroyed, as the device.
    static PressTaker *const taker = new PressTaker;
    return *taker;
}

// The class a widget stands for: its window's or control's (FrmTm), else Qt's.
QString classOf(const QWidget &w) {
    if (const auto *host = dynamic_cast<const forms::Host<QWidget> *>(&w); host && host->source()) {
        const forms::EventSource &source = *host->source();
        int status = 0;
        const std::unique_ptr<char, void (*)(void *)> name(
            abi::__cxa_demangle(typeid(source).name(), nullptr, nullptr, &status), std::free);
        if (status == 0 && name) return QString::fromLatin1(name.get());
    }
    return QString::fromLatin1(w.metaObject()->className());
}

std::string describeWidget(const QWidget &w) {
    const auto *button = qobject_cast<const QAbstractButton *>(&w);
    const QRect place(w.mapTo(w.window(), QPoint()), w.size());
    return QStringLiteral("%1%2 (%3x%4 at %5,%6 of its window%7%8)")
        .arg(classOf(w),
             button ? QStringLiteral(" \"%1\"").arg(button->text()) : QString())
        .arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y())
        .arg(w.isEnabled() ? QString() : QStringLiteral(", disabled"))
        .arg(w.isVisible() ? QString() : QStringLiteral(", hidden"))
        .toStdString();
}

} // namespace

std::string describeWindow(const QWidget *w) {
    if (!w) return "no window of the program";
    const QRect g = w->geometry();
    return QStringLiteral("%1 \"%2\" (0x%3, %4x%5 at %6,%7%8)")
        .arg(classOf(*w), w->windowTitle())
        .arg(w->windowHandle() ? w->winId() : 0, 0, 16)
        .arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y())
        .arg(w->isVisible() ? QString() : QStringLiteral(", hidden"))
        .toStdString();
}

InputDevice &inputDevice() {
    // Never destroyed: it holds a window and a filter of the application,
    // which outlives the statics' destructors in a test program.
    static InputDevice *const device = platformDevice().release();
    return *device;
}

namespace input {

namespace {

QPoint middleOr(QWidget &w, std::optional<QPoint> at) { return at.value_or(w.rect().center()); }

// The modifier keys of `mods`, down in a person's order and up in reverse.
void holdModifiers(InputDevice &d, Qt::KeyboardModifiers mods) {
    for (const ModifierKey &m : kModifierKeys)
        if (mods & m.modifier) d.keyDown(m.key, false, {});
}
void releaseModifiers(InputDevice &d, Qt::KeyboardModifiers mods) {
    for (auto m = std::rbegin(kModifierKeys); m != std::rend(kModifierKeys); ++m)
        if (mods & m->modifier) d.keyUp(m->key, false, {});
}

// What a key types by itself, before the layout applies any modifier.
QString textOfKey(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(key - Qt::Key_A + u'a'));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return keypad ? QString() : QStringLiteral("\x7f");
    default: return {};
    }
}

// The device, once what the program did last has reached the screen: a
// person acts on the windows as they see them, after a new window has
// taken the focus.
InputDevice &readyDevice() {
    InputDevice &d = inputDevice();
    d.settle();
    return d;
}

void keyStroke(InputDevice &d, int key, bool keypad, const QString &text) {
    d.keyDown(key, keypad, text);
    d.keyUp(key, keypad, text);
}

} // namespace

void moveTo(QWidget &w, std::optional<QPoint> at) {
    InputDevice &d = readyDevice();
    d.pointerTo(w, middleOr(w, at));
    d.settle();
}

namespace {
enum ButtonMotion { kDown = 1, kUp = 2 };

// Runs the program until `done`, for at most `ms`: a window manager maps and
// activates windows in its own time, and a person waits to see it happen.
// Offscreen, windows show and activate at once: there is nothing to wait for.
void waitFor(const std::function<bool()> &done, int ms) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A window just shown is clicked once it is on the screen.
void waitShown(QWidget &w) {
    QWidget *top = w.window();
    waitFor([top] { return !top->isVisible() || (top->windowHandle() && top->windowHandle()->isExposed()); }, 5000);
}

// Whether a window has been the active one since the watch began: a click
// may activate the window clicked and its handler another one at once (the
// panel's buttons give the desktop back its activation).
class ActivationWatch {
public:
    explicit ActivationWatch(QWidget &w) : top_(w.window()) {
        connection_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this](QWindow *focused) {
            if (top_ && focused && focused == top_->windowHandle()) seen_ = true;
        });
    }
    ~ActivationWatch() { QObject::disconnect(connection_); }
    ActivationWatch(const ActivationWatch &) = delete;
    ActivationWatch &operator=(const ActivationWatch &) = delete;

    // The window clicked has become the active one once the window manager
    // has carried out the activation.
    void wait() {
        waitFor([this] { return seen_ || !top_ || !top_->isVisible() || QApplication::activePopupWidget() ||
                                (QApplication::activeModalWidget() && QApplication::activeModalWidget() != top_) ||
                                QApplication::activeWindow() == top_; },
                2000);
    }

private:
    QPointer<QWidget> top_;
    QMetaObject::Connection connection_;
    bool seen_ = false;
};

// The pointer to `at` of `w` and the button down, up or both; the modifiers
// go down before a press and stay held until after the release.
void workButton(QWidget &w, std::optional<QPoint> at, Qt::MouseButton b, Qt::KeyboardModifiers mods, int motion) {
    InputDevice &d = readyDevice();
    waitShown(w);
    ActivationWatch activation(w);
    const bool activates = (motion & kDown) && takesFocusOnClick(*w.window());
    if (motion & kDown) holdModifiers(d, mods);
    d.pointerTo(w, middleOr(w, at));
    if (motion & kDown) {
        pressTaker().pressing();
        d.buttonDown(b);
    }
    if (motion & kUp) {
        d.buttonUp(b);
        releaseModifiers(d, mods);
    }
    d.settle();
    if (activates) activation.wait();
}
} // namespace

void moveTo(QPoint global) {
    InputDevice &d = readyDevice();
    d.pointerToScreen(global);
    d.settle();
}

void release(QPoint global, Qt::MouseButton b) {
    InputDevice &d = readyDevice();
    d.pointerToScreen(global);
    d.buttonUp(b);
    d.settle();
}

void press(QWidget &w, std::optional<QPoint> at, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    workButton(w, at, b, mods, kDown);
}

void release(QWidget &w, std::optional<QPoint> at, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    workButton(w, at, b, mods, kUp);
}

void click(QWidget &w, std::optional<QPoint> at, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    workButton(w, at, b, mods, kDown | kUp);
}

void doubleClick(QWidget &w, std::optional<QPoint> at) {
    InputDevice &d = readyDevice();
    waitShown(w);
    d.pointerTo(w, middleOr(w, at));
    pressTaker().pressing();
    d.doubleClick(Qt::LeftButton);
    d.settle();
}

void drag(QWidget &from, QPoint fromAt, QWidget &to, QPoint toAt, Qt::KeyboardModifiers mods, int moves) {
    InputDevice &d = readyDevice();
    waitShown(from);
    holdModifiers(d, mods);
    d.pointerTo(from, fromAt);
    pressTaker().pressing();
    d.buttonDown(Qt::LeftButton);
    d.settle();
    // The way from the press to the drop, in points of `to`.
    const QPoint start = to.mapFromGlobal(from.mapToGlobal(fromAt));
    for (int i = 1; i <= moves; ++i) d.pointerTo(to, start + (toAt - start) * i / std::max(moves, 1));
    d.buttonUp(Qt::LeftButton);
    releaseModifiers(d, mods);
    d.settle();
}

void key(int qtKey, Qt::KeyboardModifiers mods) {
    InputDevice &d = readyDevice();
    const bool keypad = mods.testFlag(Qt::KeypadModifier);
    holdModifiers(d, mods);
    keyStroke(d, qtKey, keypad, textOfKey(qtKey, keypad));
    releaseModifiers(d, mods);
    d.settle();
}

void holdKey(int qtKey, Qt::KeyboardModifiers mods, int ms, const std::function<void()> &whileHeld) {
    InputDevice &d = readyDevice();
    const bool keypad = mods.testFlag(Qt::KeypadModifier);
    const QString text = textOfKey(qtKey, keypad);
    holdModifiers(d, mods);
    d.keyDown(qtKey, keypad, text);
    d.holdKeys(ms);
    d.settle();
    if (whileHeld) whileHeld();
    d.keyUp(qtKey, keypad, text);
    releaseModifiers(d, mods);
    d.settle();
}

void type(const QString &text) {
    InputDevice &d = readyDevice();
    for (QChar c : text) {
        // A capital or a shifted symbol is typed with Shift held, as a
        // person types it on a US keyboard.
        const qsizetype shifted = QStringView(kShifted).indexOf(c);
        const bool shift = (c >= u'A' && c <= u'Z') || shifted >= 0;
        const QChar plain = shifted >= 0 ? QChar(kUnshifted[shifted]) : shift ? c.toLower() : c;
        const int qtKey = plain >= u'a' && plain <= u'z' ? plain.toUpper().unicode() : plain.unicode();
        if (shift) d.keyDown(Qt::Key_Shift, false, {});
        keyStroke(d, qtKey, false, QString(plain));
        if (shift) d.keyUp(Qt::Key_Shift, false, {});
    }
    d.settle();
}

QWidget *coveringWindow(QWidget &w, std::optional<QPoint> at) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    InputDevice &d = inputDevice();
    QWidget *top = d.windowAt(d.onScreen(w, middleOr(w, at)));
    return top && top != w.window() ? top : nullptr;
}

QPoint onScreen(QWidget &w, std::optional<QPoint> at) { return inputDevice().onScreen(w, middleOr(w, at)); }

std::string screenAt(QWidget &w, std::optional<QPoint> at) {
    InputDevice &d = inputDevice();
    return d.screenAt(d.onScreen(w, middleOr(w, at)));
}

std::string lastPress() {
    const PressTaker &t = pressTaker();
    const std::string taken = t.taker   ? describeWidget(*t.taker) + " in " + describeWindow(t.taker->window())
                              : t.taken ? std::string("a widget gone since")
                                        : std::string("no widget (none took it, or a modal window blocked it)");
    return inputDevice().lastPress() + "; Qt gave it to " + taken;
}

OpenWindowDeadline::OpenWindowDeadline(int ms, std::string what) : timer_(std::make_unique<QTimer>()) {
    // Checked from whichever event loop runs: the box's or the menu's own.
    QObject::connect(timer_.get(), &QTimer::timeout, [this, deadline = QDeadlineTimer(ms), what = std::move(what)] {
        if (!deadline.hasExpired()) return;
        QWidget *popup = QApplication::activePopupWidget();
        QWidget *modal = QApplication::activeModalWidget();
        if (!popup && !modal) return;
        if (!expired_) ADD_FAILURE() << what << " (" << (popup ? popup : modal)->metaObject()->className() << " open)";
        expired_ = true;
        if (popup) popup->close();
        else if (auto *dialog = qobject_cast<QDialog *>(modal)) dialog->done(QDialog::Rejected);
        else modal->close();
    });
    timer_->start(100);
}

OpenWindowDeadline::~OpenWindowDeadline() = default;

} // namespace input
} // namespace ket::testsupport

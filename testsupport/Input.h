#pragma once
// Input as the window system delivers it, for tests, benchmarks and the
// shots tool: every event enters through a window of the window system, never
// straight into a widget, so activation, focus on click, popups and their
// grabs, the mouse capture and shortcut override happen as they do for a
// user.  Offscreen the device is QTest's window-system path (`QTest` on the
// widget's `QWindow`); on a real X display it is the X server's test
// extension, and the window manager is in the loop.
//
//   using namespace ket::testsupport;
//   input::click(*FrmTm_->CmdNext.widget());             // its middle
//   input::click(*desk.widget(), {40, 300}, Qt::RightButton);
//   input::key(Qt::Key_C, Qt::ControlModifier);          // to the active window
//   input::type(u"abc"_s);
//
// Points are pixels of the widget named (its own rect, as `mapTo` gives).
#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;
class QWidget;

namespace ket::testsupport {

// What a device can do; the kit below composes it into user actions.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    // The pointer to `at` of `w` (any widget; the device finds its window).
    virtual void pointerTo(QWidget &w, QPoint at) = 0;
    // The pointer to a point of the screen, whatever lies there.
    virtual void pointerToScreen(QPoint global) = 0;
    virtual void buttonDown(Qt::MouseButton b) = 0;
    virtual void buttonUp(Qt::MouseButton b) = 0;
    // Both clicks of a double click, sent as one: the window system sees
    // them within its double-click time however long the sender is kept
    // from running between them.  (A window manager that holds the first
    // press back before it hands it on, as one that activates the window
    // clicked may, lets the rest go only then.)
    virtual void doubleClick(Qt::MouseButton b) = 0;
    // A key down or up.  `key` is a Qt key code of the key as it is marked
    // (modifier keys included: Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt;
    // Qt::Key_1, not Qt::Key_Exclam); `keypad` is true for the keypad's keys;
    // `text` is what the key types alone, if anything ("1", "a").  The held
    // modifiers and the keyboard's layout make of it what the window gets.
    virtual void keyDown(int key, bool keypad, const QString &text) = 0;
    virtual void keyUp(int key, bool keypad, const QString &text) = 0;
    // `ms` pass with the keys that are down held: the keyboard repeats the
    // last one pressed, as the window system does, the program running
    // meanwhile.
    virtual void holdKeys(int ms) = 0;
    // Returns once everything sent so far has been delivered and handled.
    // The actions settle before and after: presses on either side of a
    // settle are two clicks, not one double click.
    virtual void settle() = 0;
    // Where `at` of `w` is on the screen, as the window system has the
    // window now.
    virtual QPoint onScreen(QWidget &w, QPoint at) = 0;
    // The top-level window of the program that the window system shows at
    // `global`, above all others there; none when no window of the program is
    // there.
    virtual QWidget *windowAt(QPoint global) = 0;
    // What the window system shows at `global`, and where it shows each
    // window of the program, as a test's message tells it.
    virtual std::string screenAt(QPoint global) = 0;
    // Where the last press was sent, what it was meant for and which window
    // it came to, as the window system tells.
    virtual std::string lastPress() = 0;
};

// A window of the program as the tests' messages name it: its class, title,
// native id, size and place, and whether it is hidden.
std::string describeWindow(const QWidget *w);

// The device of this platform: QTest's offscreen, the X server's test
// extension on "xcb".
InputDevice &inputDevice();

namespace input {

// Each action holds its modifiers as a person does: the modifier keys go
// down first and up last.
void moveTo(QWidget &w, std::optional<QPoint> at = {});
// A press holds `mods` until the release given the same.
void press(QWidget &w, std::optional<QPoint> at = {}, Qt::MouseButton b = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier);
void release(QWidget &w, std::optional<QPoint> at = {}, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier);
void click(QWidget &w, std::optional<QPoint> at = {}, Qt::MouseButton b = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier);
// The pointer moved to, or the button let go at, a point of the screen: a
// window manager that moves a window by its caption follows the pointer on
// the screen, wherever the window is meanwhile.
void moveTo(QPoint global);
void release(QPoint global, Qt::MouseButton b = Qt::LeftButton);
void doubleClick(QWidget &w, std::optional<QPoint> at = {});
// Pressed at `from`, moved in `moves` steps, released at `to`.
void drag(QWidget &from, QPoint fromAt, QWidget &to, QPoint toAt, Qt::KeyboardModifiers mods = Qt::NoModifier,
          int moves = 8);
// A key to whatever window is active, with its modifiers held around it.
void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The same, the key held down for `ms` while the keyboard repeats it;
// `whileHeld` runs just before it is let go.
void holdKey(int qtKey, Qt::KeyboardModifiers mods, int ms, const std::function<void()> &whileHeld = {});
// Text typed key by key on a US keyboard, Shift held for capitals and the
// shifted symbols; other characters are keys of their own.
void type(const QString &text);
// The program's window that a click at `at` of `w` would reach instead of
// `w`'s own, as windows stack on the screen; none offscreen, where input
// enters the window it is meant for.
QWidget *coveringWindow(QWidget &w, std::optional<QPoint> at = {});
// Where `at` of `w` (its middle by default) is on the screen as a person sees
// it; the window system may have placed a window where the program does not
// know it yet.
QPoint onScreen(QWidget &w, std::optional<QPoint> at = {});
// What the screen shows at `at` of `w` (its middle by default) and where it
// shows each window of the program, for the message of a test that found
// the screen otherwise than it set it up.
std::string screenAt(QWidget &w, std::optional<QPoint> at = {});
// Where the last press went, for the message of a test whose click did not
// do what it should: the window it came to, and the widget there that Qt
// gave it to.
std::string lastPress();

// A deadline for the popup menus and modal boxes that a test's input opens
// and must close again: one still open once it has passed fails the test
// with `what` and is closed, so that an input that missed ends the test
// instead of leaving it in the window's own event loop for ever.
class OpenWindowDeadline {
public:
    OpenWindowDeadline(int ms, std::string what);
    ~OpenWindowDeadline();
    OpenWindowDeadline(const OpenWindowDeadline &) = delete;
    OpenWindowDeadline &operator=(const OpenWindowDeadline &) = delete;
    bool expired() const { return expired_; }

private:
    std::unique_ptr<QTimer> timer_;
    bool expired_ = false;
};

} // namespace input
} // namespace ket::testsupport

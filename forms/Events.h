#pragma once
// The events a window or control raises, as std::function members that the
// window sets in its constructor or load:
//   LblZHU[i].MouseUp = [this, i](int Button, int Shift, double X, double Y) { ... };
// X and Y are twips from the control's top-left corner (inside its border).
// KeyDown/KeyUp get the virtual-key code; KeyPress may change the typed
// character or cancel it by setting KeyAscii to 0.
#include <QPoint>
#include <functional>

class QEvent;
class QWidget;

namespace forms {

using MouseHandler = std::function<void(int Button, int Shift, double X, double Y)>;
using KeyHandler = std::function<void(int &KeyCode, int Shift)>;
using KeyPressHandler = std::function<void(int &KeyAscii)>;
using Handler = std::function<void()>;

// Which button releases count as a click.
enum class ClickRule {
    AnyButton,   // images, picture boxes, frames, the window itself
    LeftButton,  // labels: a right release is only a MouseUp
    None,        // buttons, check boxes, lists: their own widget raises Click
};

class EventSource {
public:
    virtual ~EventSource() = default;

    Handler Click, DblClick, Change, GotFocus, LostFocus;
    MouseHandler MouseDown, MouseMove, MouseUp;
    KeyHandler KeyDown, KeyUp;
    KeyPressHandler KeyPress;

    // What the router needs to know of the source.
    virtual QWidget *widget() const = 0;
    virtual QPoint clientOrigin() const { return {}; }
    virtual EventSource *previewSource() const { return nullptr; }  // a window that sees keys first
    virtual ClickRule clickRule() const { return ClickRule::AnyButton; }
    virtual bool typesText() const { return false; }  // KeyPress raised by the text path
    // The window whose default and cancel buttons take Enter and Esc.
    virtual class Form *keyWindow() const { return nullptr; }
    // A source with key handlers (its own or its previewing window's) keeps
    // Tab as a key instead of letting it move the focus.
    bool handlesKeys() const;

    // Raise an event from code (inside a setter): failures reach the caller.
    void raise(const Handler &h);
    void raiseMouse(const MouseHandler &h, int button, int shift, QPoint clientPx);
    // Key events: the previewing window first, then this source.
    void raiseKeyDown(int keyCode, int shift);
    void raiseKeyUp(int keyCode, int shift);
    // Returns the character after the handlers (0: cancelled).
    int raiseKeyPress(int keyAscii);

    bool clickAfterDoubleClick_ = false;  // router state: the release after DblClick is no click
};

// The one place where Qt's events become the windows' events.  `base` is the
// widget's own handling; the source's handlers run before it for presses and
// keys, around it for releases.  Mouse and key events never travel on to the
// container, as they would in Qt.
bool routeEvent(EventSource &source, QWidget *receiver, QEvent *e, const std::function<bool(QEvent *)> &base);

} // namespace forms

#pragma once
// Moving a borderless window with the mouse, from a MouseDown handler:
//   void FrmTm::LblMove_MouseDown(int Button, int Shift, double X, double Y) {
//       forms::dragWindow(*this, Button);   // returns when the button is up
//       restoreDesktop();                   // runs after the drop
//   }
// Nothing happens unless Button is exactly the left button.  Timers keep
// firing while the window moves.  Tests replace the pointer with a path.
#include <QPoint>
#include <functional>
#include <vector>

namespace forms {

class Form;

void dragWindow(Form &window, int Button);

// Where the pointer goes during a drag.
class DragDriver {
public:
    virtual ~DragDriver() = default;
    // Moves `window` with the pointer until the button is released.
    virtual void run(Form &window) = 0;
};

DragDriver *setDragDriver(DragDriver *d);  // nullptr: the real mouse

// The window's place for a pointer that moved by `offsetPx` since the press.
void followPointer(Form &window, double startLeft, double startTop, QPoint offsetPx);

} // namespace forms

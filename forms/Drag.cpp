/*
 * Moves a window along with the mouse and returns to the caller once the left button is up.
 * dragWindow hands the window to the current driver. The mouse driver filters the application's
 * events inside a local loop and gives each pointer offset to followPointer, which sets the
 * window's place.
 */
#include "forms/Drag.h"

#include "forms/Form.h"
#include "forms/Keys.h"
#include "forms/Units.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace forms {

namespace {

// The real mouse: a local loop that eats the mouse until the button is up.
class MouseDrag : public DragDriver, public QObject {
public:
    void run(Form &window) override {
        // With the button already up, no release would come to end the loop.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;  // already released
        window_ = &window;
        start_ = QCursor::pos();
        // Each move is worked out from these starting values, so rounding does not add up over a
        // drag.
        left_ = window.Left();
        top_ = window.Top();
        QEventLoop loop;
        loop_ = &loop;
        qApp->installEventFilter(this);
        // The grab keeps mouse events coming when the pointer leaves the window.
        if (QWidget *w = window.widget()) w->grabMouse();
        loop.exec();  // timers keep firing in here
        if (QWidget *w = window.widget()) w->releaseMouse();
        qApp->removeEventFilter(this);
        loop_ = nullptr;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        switch (e->type()) {
        case QEvent::MouseMove:
            followPointer(*window_, left_, top_, static_cast<QMouseEvent *>(e)->globalPosition().toPoint() - start_);
            return true;
        case QEvent::MouseButtonRelease:
            // Releases of other buttons are swallowed too, but do not end the drag.
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && loop_) loop_->quit();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

private:
    Form *window_ = nullptr;
    QEventLoop *loop_ = nullptr;
    QPoint start_;
    double left_ = 0, top_ = 0;
};

MouseDrag mouseDrag;
DragDriver *driver = &mouseDrag;

} // namespace

void followPointer(Form &window, double startLeft, double startTop, QPoint offsetPx) {
    window.Move(startLeft + twipsX(offsetPx.x()), startTop + twipsY(offsetPx.y()));
}

void dragWindow(Form &window, int Button) {
    if (Button != vbLeftButton) return;
    driver->run(window);
}

DragDriver *setDragDriver(DragDriver *d) {
    DragDriver *old = driver;
    driver = d ? d : &mouseDrag;
    return old;
}

} // namespace forms

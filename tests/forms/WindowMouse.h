#pragma once
// The mouse as the window system sends it: the event goes to the topmost
// widget under the pointer, through the application's own delivery (which
// drops bare moves for widgets that do not track the mouse).
#include "forms/Form.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace forms::test {

// `at` in pixels of the window's client area.
inline void mouse(Form &f, QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget *top = f.widget();
    at += f.clientOrigin();
    QWidget *target = top->childAt(at);
    if (!target) target = top;
    QMouseEvent e(type, target->mapFrom(top, at), top->mapToGlobal(at), b, held, mods);
    QCoreApplication::sendEvent(target, &e);
}

inline void click(Form &f, QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    mouse(f, QEvent::MouseButtonPress, at, b, b, mods);
    mouse(f, QEvent::MouseButtonRelease, at, b, Qt::NoButton, mods);
}

// What Qt sends for a double click: press, release, double-click press, release.
inline void doubleClick(Form &f, QPoint at) {
    click(f, at);
    mouse(f, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    mouse(f, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

} // namespace forms::test

#pragma once
// The viewer's input on the demonstration window, as the window system
// delivers it: to the topmost widget under the pointer.
#include "forms/Form.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ket::test {

inline void mouseAt(forms::Form &f, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QWidget *top = f.widget();
    QWidget *target = top->childAt(at);
    if (!target) target = top;
    QMouseEvent e(type, target->mapFrom(top, at), top->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// Pixels of the window.
inline void doubleClickAt(forms::Form &f, QPoint at) {
    mouseAt(f, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouseAt(f, QEvent::MouseButtonRelease, at, Qt::NoButton);
    mouseAt(f, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouseAt(f, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

} // namespace ket::test

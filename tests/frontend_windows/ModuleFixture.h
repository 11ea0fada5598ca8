#pragma once
// The start-up's and the cover's tests on the small module each test writes
// into a program folder of its own (ExerciseFolder::writeSmallModule).
#include "core/frontend/DataFiles.h"
#include "forms/Forms.h"
#include "testsupport/ExerciseFolder.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace ket::test {

class ModuleTest : public ::testing::Test, public ExerciseFolder {
protected:
    explicit ModuleTest(double dpi = 96) : ExerciseFolder(dpi) {}
    void SetUp() override { writeSmallModule(); }
};

// The mouse as the window system delivers it: to the topmost widget under
// the pointer, `at` in pixels of the window.
inline void mouse(forms::Form &f, QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QWidget *top = f.widget();
    QWidget *target = top->childAt(at);
    if (!target) target = top;
    const bool press = type == QEvent::MouseButtonPress;
    QMouseEvent e(type, target->mapFrom(top, at), top->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : b,
                  press ? Qt::MouseButtons(b) : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

inline void click(forms::Form &f, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    mouse(f, QEvent::MouseButtonPress, at, b);
    mouse(f, QEvent::MouseButtonRelease, at, b);
}

inline void hover(forms::Form &f, QPoint at) { mouse(f, QEvent::MouseMove, at); }

} // namespace ket::test

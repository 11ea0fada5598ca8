#pragma once
// The start-up's and the cover's tests on the small module each test writes
// into a program folder of its own (ExerciseFolder::writeSmallModule).
#include "core/frontend/DataFiles.h"
#include "forms/Forms.h"
#include "testsupport/ExerciseFolder.h"
#include "testsupport/Input.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace ket::test {

class ModuleTest : public ::testing::Test, public ExerciseFolder {
protected:
    explicit ModuleTest(double dpi = 96) : ExerciseFolder(dpi) {}
    void SetUp() override { writeSmallModule(); }
};

// The mouse through the window system, `at` in pixels of the window.
inline void mouse(forms::Form &f, QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QWidget &w = *f.widget();
    if (type == QEvent::MouseButtonPress) testsupport::input::press(w, at, b);
    else if (type == QEvent::MouseButtonRelease) testsupport::input::release(w, at, b);
    else testsupport::input::moveTo(w, at);
}

inline void click(forms::Form &f, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    testsupport::input::click(*f.widget(), at, b);
}

inline void hover(forms::Form &f, QPoint at) { testsupport::input::moveTo(*f.widget(), at); }

} // namespace ket::test

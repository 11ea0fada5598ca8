// The title-bar buttons a window asks the window manager for: exactly those
// of its design (border style, ControlBox, MinButton, MaxButton).
#include "forms/Form.h"
#include "testsupport/TestRig.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmDialog : Form {};

constexpr Qt::WindowFlags kButtons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

TEST(WindowButtons, AWindowAsksForTheTitleBarButtonsOfItsDesign) {
    TestRig rig;
    const struct {
        const char *window;
        int border;
        bool controlBox, minButton, maxButton;
        Qt::WindowFlags buttons;
    } cases[] = {
        {"hand-in confirmation: no control box", vbFixedSingle, false, false, false, {}},
        {"tips dialog, updater: close box only", vbFixedSingle, true, false, false,
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
        {"a sizable window with every button", vbSizable, true, true, true, kButtons},
        {"no control box takes the other buttons with it", vbSizable, false, true, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        FrmDialog f;
        f.setBorderStyle(c.border);
        f.setControlBox(c.controlBox);
        f.setMinButton(c.minButton);
        f.setMaxButton(c.maxButton);
        f.Show();
        const Qt::WindowFlags flags = f.widget()->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the buttons are the window's own choice";
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(flags & kButtons, c.buttons);
        f.Unload();
    }
}

} // namespace

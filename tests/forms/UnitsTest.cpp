/*
 * Checks how twips, the unit of form and control sizes, turn into widget pixels, and how Qt key
 * events turn into Windows key codes, shift masks and characters. The layout tests set sizes in
 * twips, then read back widget geometry or the form's own values. There a TestRig comes first,
 * since it fixes the DPI and screen size the conversions use.
 */
#include "forms/Form.h"
#include "forms/Detail.h"
#include "forms/Keys.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Units.h"
#include "testsupport/TestRig.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmStart : Form {
    PictureBox PicMenu{this};
    // A child of the picture box, so its position is relative to PicMenu and not to the form.
    Label Label1{&PicMenu};
};

TEST(Twips, DesignSizesScaleToTheSamePixelsAtAnyDpi) {
    // An inch has 1440 twips: 1440 / 96 = 15 and 1440 / 120 = 12.
    struct Case { double dpi; double twipsPerPixel; } cases[] = {{96, 15}, {120, 12}};
    for (const Case &c : cases) {
        TestRig rig(c.dpi, 800, 600);
        EXPECT_DOUBLE_EQ(screen().TwipsPerPixelX, c.twipsPerPixel);
        EXPECT_DOUBLE_EQ(screen().Width, 800 * c.twipsPerPixel);
        // At 120 DPI the factor is 12 / 15 = 0.8: 6600 becomes 5280 twips, and 5280 / 12 is again
        // 440 pixels.
        const double scaleX = screen().TwipsPerPixelX / 15, scaleY = screen().TwipsPerPixelY / 15;
        FrmStart f;
        f.setBorderStyle(vbBSNone);
        f.Move(0, 0, 6600 * scaleX, 1485 * scaleY);
        f.Show();
        EXPECT_EQ(f.widget()->size(), QSize(440, 99)) << c.dpi;
        EXPECT_DOUBLE_EQ(f.Width(), 6600 * scaleX);  // read back as set
        // An unscaled value changes size with the DPI.
        f.PicMenu.setBorderStyle(0);
        f.PicMenu.Move(0, 0, 3240, 285);
        // 3240 twips make 216 pixels at 96 DPI but 270 at 120.
        EXPECT_EQ(f.PicMenu.widget()->width(), qRound(3240 / c.twipsPerPixel));
    }
}

TEST(Twips, ControlsInABorderedPictureBoxMeasureFromInsideTheBorder) {
    TestRig rig;
    FrmStart f;
    f.PicMenu.Move(150, 150, 3000, 3000);
    f.Label1.Move(150, 300, 600, 300);
    EXPECT_EQ(f.Label1.widget()->geometry(), QRect(2 + 10, 2 + 20, 40, 20));
    f.PicMenu.setBorderStyle(0);
    // The label follows the border's removal without a new Move: its twips stay, and the 2 pixel
    // inset goes.
    EXPECT_EQ(f.Label1.widget()->geometry(), QRect(10, 20, 40, 20));
    EXPECT_THROW(f.Label1.setWidth(-1), ket::RuntimeError);
}

TEST(Twips, CentredOnFirstShowUnlessPlacedByCode) {
    TestRig rig(96, 1024, 768);
    FrmStart a;
    a.StartUpPosition = vbStartUpScreen;
    a.setBorderStyle(vbBSNone);
    a.setWidth(6600);
    a.setHeight(1485);
    a.Show();
    EXPECT_DOUBLE_EQ(a.Left(), (1024 * 15 - 6600) / 2.0);
    // (11520 - 1485) / 2 is 5017.5, so the position keeps a fraction that whole pixels or twips
    // would lose.
    EXPECT_DOUBLE_EQ(a.Top(), (768 * 15 - 1485) / 2.0);

    FrmStart b;
    b.setWindowState(vbMaximized);
    b.setLeft(0);
    EXPECT_DOUBLE_EQ(b.Width(), 1024 * 15);  // maximised: the whole screen
    b.setWindowState(vbNormal);
    b.Move(1680, 1260, 12000, 9000);
    EXPECT_DOUBLE_EQ(b.Left(), 1680);
}

TEST(Keys, QtKeysBecomeVirtualKeyCodes) {
    // A shifted "!" gives 49, the code of the 1 key, and the keypad modifier makes 5 give 101.
    struct Case { int key; Qt::KeyboardModifiers mods; int vk; } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32}, {Qt::Key_A, Qt::ControlModifier, 65}, {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48}, {Qt::Key_Exclam, Qt::ShiftModifier, 49}, {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123}, {Qt::Key_Delete, Qt::NoModifier, 46}, {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Down, Qt::NoModifier, 40}, {Qt::Key_Tab, Qt::NoModifier, 9}, {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {Qt::Key_Alt, Qt::AltModifier, 18},
    };
    for (const Case &c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(keyCodeOf(e), c.vk) << c.key;
    }
    // The mask adds Shift 1, Ctrl 2 and Alt 4.
    EXPECT_EQ(shiftOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    // Ctrl+V carries the control character 22 as its text; F1 carries no text and gives 0.
    EXPECT_EQ(keyAsciiOf(QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16")), 22);
    EXPECT_EQ(keyAsciiOf(QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier)), 0);
}

} // namespace

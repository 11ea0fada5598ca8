// Keys on a real display: a window receives them when none of its controls
// holds the focus, and a hidden or disabled control never holds it, also
// when it hid or went grey while another window was the active one.
#include "RealScreenFixture.h"

#include "forms/Forms.h"

using namespace ket::test;
using namespace ket::testsupport;

namespace {

class KeyWindow : public forms::Form {
public:
    forms::TextBox Box{this};
    forms::Label Spot{this};
    std::vector<int> keyUps;

    KeyWindow() {
        Box.Move(150, 150, 1500, 300);
        Spot.Move(150, 1500, 1500, 900);
        Spot.setBackStyle(forms::vbTransparent);
        KeyUp = [this](int &code, int) { keyUps.push_back(code); };
        Move(1500, 1500, 4500, 3600);
    }
};

class OtherWindow : public forms::Form {
public:
    forms::CommandButton Button{this, QStringLiteral("OK")};
    OtherWindow() {
        Button.Move(150, 150, 1500, 450);
        Move(7500, 1500, 3000, 2400);
    }
};

class RealFocus : public RealScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(RealFocus, TheWindowGetsTheKeysAfterItsBoxWentAwayWhileAnotherWindowWasActive) {
    const bool hide = GetParam();
    KeyWindow desk;
    OtherWindow panel;
    desk.Show();
    waitExposed(desk);
    // The box takes the focus, as an answer box does.
    click(desk.Box);
    ASSERT_TRUE(desk.Box.widget()->hasFocus()) << input::lastPress();
    panel.Show();
    waitExposed(panel);
    click(panel.Button);
    ASSERT_EQ(QApplication::activeWindow(), panel.widget()) << input::lastPress();
    // The box goes away while the other window is the active one.
    if (hide) desk.Box.setVisible(false);
    else desk.Box.setEnabled(false);
    click(desk.Spot);
    ASSERT_EQ(QApplication::activeWindow(), desk.widget()) << input::lastPress();
    input::key(Qt::Key_F2);
    input::key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(desk.keyUps, (std::vector<int>{forms::vbKeyF2, forms::vbKeyC, forms::vbKeyControl}));
}

INSTANTIATE_TEST_SUITE_P(HiddenOrDisabled, RealFocus, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Hidden" : "Disabled"; });

} // namespace

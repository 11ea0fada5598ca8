// Enter and Esc on a window with a default and a cancel button.
#include "forms/Forms.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;
namespace input = ket::testsupport::input;

namespace {

// Each button logs its caption in `clicked`, so a key that presses a button shows which one.
// `keysDown` holds what reached Text1's own KeyDown, that is, the keys no button took while the
// text box had the focus.
struct FrmAsk : Form {
    TextBox Text1{this};
    CommandButton CmdYes{this, QStringLiteral("是")};
    CommandButton CmdNo{this, QStringLiteral("否")};
    CommandButton CmdOther{this, QStringLiteral("另")};
    std::vector<QString> clicked;
    std::vector<int> keysDown;

    FrmAsk() {
        // `b` is captured by value because the loop variable is gone by the time a handler runs.
        for (CommandButton *b : {&CmdYes, &CmdNo, &CmdOther})
            b->Click = [this, b] { clicked.push_back(b->Caption()); };
        Text1.KeyDown = [this](int &KeyCode, int) { keysDown.push_back(KeyCode); };
        CmdYes.setDefault(true);
        CmdNo.setCancel(true);
        // Apart, so that each takes its own clicks.
        Text1.Move(0, 0, 1500, 300);
        CmdYes.Move(0, 450, 900, 375);
        CmdNo.Move(1050, 450, 900, 375);
        CmdOther.Move(2100, 450, 900, 375);
    }
};

// A focused button takes Enter ahead of the default one: on CmdOther, Return gives 另 and not 是.
// Esc goes to the cancel button wherever the focus is, and Return with Ctrl held clicks nothing.
TEST(DialogKeys, EnterAndEscClickTheDefaultAndCancelButtons) {
    TestRig rig;
    FrmAsk f;
    f.Show();
    const struct {
        QWidget *at;
        int key;
        Qt::KeyboardModifiers mods;
        std::vector<QString> clicked;
    } cases[] = {
        {f.Text1.widget(), Qt::Key_Return, Qt::NoModifier, {"是"}},
        {f.Text1.widget(), Qt::Key_Enter, Qt::KeypadModifier, {"是"}},
        {f.Text1.widget(), Qt::Key_Escape, Qt::NoModifier, {"否"}},
        {nullptr, Qt::Key_Escape, Qt::NoModifier, {"否"}},  // after a click on the window's bare ground
        {f.CmdOther.widget(), Qt::Key_Return, Qt::NoModifier, {"另"}},  // the focused button
        {f.CmdOther.widget(), Qt::Key_Escape, Qt::NoModifier, {"否"}},
        {f.Text1.widget(), Qt::Key_Return, Qt::ControlModifier, {}},
    };
    for (const auto &c : cases) {
        if (c.at) input::click(*c.at);
        else input::click(*f.widget(), f.widget()->rect().bottomRight() - QPoint(2, 2));
        // The click that placed the focus may itself have logged a caption (on CmdOther it logs
        // 另), so the log is emptied before the key is sent.
        f.clicked.clear();
        input::key(c.key, c.mods);
        EXPECT_EQ(f.clicked, c.clicked) << c.key;
    }
    // The loop never clears `keysDown`, so this covers all the rows together: only the last one,
    // Ctrl+Return in the text box, leaves anything, first the Ctrl press and then the Return.
    EXPECT_EQ(f.keysDown, (std::vector<int>{vbKeyControl, vbKeyReturn})) << "only the keys no button took";
}

TEST(DialogKeys, AnUnusableOrReplacedButtonTakesNoKey) {
    TestRig rig;
    FrmAsk f;
    f.Show();
    // CmdYes is still the default and CmdNo still the cancel button, but one is disabled and the
    // other hidden, so both keys fall through to the text box.
    f.CmdYes.setEnabled(false);
    f.CmdNo.setVisible(false);
    input::click(*f.Text1.widget());
    input::key(Qt::Key_Return);
    input::key(Qt::Key_Escape);
    EXPECT_TRUE(f.clicked.empty());
    EXPECT_EQ(f.keysDown, (std::vector<int>{vbKeyReturn, vbKeyEscape}));

    // A window has one default button at a time: setting it here takes the mark from CmdYes. The
    // focus is still in Text1, so the 另 below comes from the default mark and not from the focus.
    f.CmdOther.setDefault(true);
    EXPECT_FALSE(f.CmdYes.Default());
    input::key(Qt::Key_Return);
    EXPECT_EQ(f.clicked, std::vector<QString>{"另"});
}

// Without a default or a cancel button (the hand-in confirmations have
// none), a focused button takes Enter as it takes Space; on anything else
// Enter is a key like any other.
TEST(DialogKeys, WithoutADefaultButtonEnterPressesTheFocusedButton) {
    TestRig rig;
    FrmAsk f;
    f.CmdYes.setDefault(false);
    f.CmdNo.setCancel(false);
    f.Show();
    // The rows depend on their order, as each starts with the focus where the one before left it:
    // Text1, CmdYes, CmdNo, then CmdOther, where the rows with an empty `focus` stay.
    const struct {
        const char *given;
        std::function<void()> focus;
        int key;
        Qt::KeyboardModifiers mods;
        std::vector<QString> clicked;
    } cases[] = {
        {"opened on the text box", [] {}, Qt::Key_Return, Qt::NoModifier, {}},
        {"Tab to the first button", [] { input::key(Qt::Key_Tab); }, Qt::Key_Return, Qt::NoModifier, {"是"}},
        {"Tab to the second", [] { input::key(Qt::Key_Tab); }, Qt::Key_Enter, Qt::KeypadModifier, {"否"}},
        {"the third clicked", [&] { input::click(*f.CmdOther.widget()); }, Qt::Key_Return, Qt::NoModifier, {"另"}},
        {"Space", [] {}, Qt::Key_Space, Qt::NoModifier, {"另"}},
        {"Ctrl held", [] {}, Qt::Key_Return, Qt::ControlModifier, {}},
        {"no cancel button", [] {}, Qt::Key_Escape, Qt::NoModifier, {}},
    };
    for (const auto &c : cases) {
        c.focus();
        f.clicked.clear();
        input::key(c.key, c.mods);
        EXPECT_EQ(f.clicked, c.clicked) << c.given;
    }
    // The Return is from the first row and the Tab from the second, which Text1 hears before the
    // focus moves on. After that a button has the focus and Text1 hears nothing more.
    EXPECT_EQ(f.keysDown, (std::vector<int>{vbKeyReturn, vbKeyTab})) << "the text box's keys are its own";
}

} // namespace

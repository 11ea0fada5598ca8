// Enter and Esc on a window with a default and a cancel button.
#include "forms/Forms.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmAsk : Form {
    TextBox Text1{this};
    CommandButton CmdYes{this, QStringLiteral("是")};
    CommandButton CmdNo{this, QStringLiteral("否")};
    CommandButton CmdOther{this, QStringLiteral("另")};
    std::vector<QString> clicked;
    std::vector<int> keysDown;

    FrmAsk() {
        for (CommandButton *b : {&CmdYes, &CmdNo, &CmdOther})
            b->Click = [this, b] { clicked.push_back(b->Caption()); };
        Text1.KeyDown = [this](int &KeyCode, int) { keysDown.push_back(KeyCode); };
        CmdYes.setDefault(true);
        CmdNo.setCancel(true);
    }
};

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
        {f.widget(), Qt::Key_Escape, Qt::NoModifier, {"否"}},
        {f.CmdOther.widget(), Qt::Key_Return, Qt::NoModifier, {"另"}},  // the focused button
        {f.CmdOther.widget(), Qt::Key_Escape, Qt::NoModifier, {"否"}},
        {f.Text1.widget(), Qt::Key_Return, Qt::ControlModifier, {}},
    };
    for (const auto &c : cases) {
        f.clicked.clear();
        pressKey(c.at, c.key, c.mods);
        EXPECT_EQ(f.clicked, c.clicked) << c.key;
    }
    EXPECT_EQ(f.keysDown, std::vector<int>{vbKeyReturn}) << "only the key no button took";
}

TEST(DialogKeys, AnUnusableOrReplacedButtonTakesNoKey) {
    TestRig rig;
    FrmAsk f;
    f.Show();
    f.CmdYes.setEnabled(false);
    f.CmdNo.setVisible(false);
    pressKey(f.Text1.widget(), Qt::Key_Return);
    pressKey(f.Text1.widget(), Qt::Key_Escape);
    EXPECT_TRUE(f.clicked.empty());
    EXPECT_EQ(f.keysDown, (std::vector<int>{vbKeyReturn, vbKeyEscape}));

    f.CmdOther.setDefault(true);
    EXPECT_FALSE(f.CmdYes.Default());
    pressKey(f.Text1.widget(), Qt::Key_Return);
    EXPECT_EQ(f.clicked, std::vector<QString>{"另"});
}

} // namespace

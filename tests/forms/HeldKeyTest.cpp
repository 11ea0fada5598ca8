// A key held down as X reports it: the server repeats it as a release and a
// press with one time stamp, which Qt passes on as plain keys when the press
// comes a moment after the release.  KeyDown repeats; KeyUp comes once, when
// the key is really let go.
#include "forms/Forms.h"
#include "forms/MessageBox.h"
#include "testsupport/Input.h"
#include "testsupport/TestRig.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

using namespace forms;
namespace input = ket::testsupport::input;

namespace {

struct FrmHeld : Form {
    PictureBox PicTable{this};
    int downs = 0;
    std::vector<std::string> ups;

    FrmHeld() {
        Move(0, 0, 4500, 4500);
        PicTable.Move(0, 0, 3000, 3000);
        PicTable.KeyDown = [this](int &, int) { ++downs; };
        PicTable.KeyUp = [this](int &k, int sh) { ups.push_back(std::to_string(k) + " s" + std::to_string(sh)); };
    }
};

TEST(HeldKey, KeyDownRepeatsAndKeyUpComesOnceAtTheRealRelease) {
    TestRig rig;
    FrmHeld f;
    f.Show();
    input::click(*f.PicTable.widget());
    // Repeats after 660 ms, then every 40 ms, as an X server has them.
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers mods;
        int holdMs;
        int downs;
        std::vector<std::string> ups;
    } cases[] = {
        {"Ctrl+Z held a second", Qt::Key_Z, Qt::ControlModifier, 1000, 1 + 1 + 9, {"90 s2", "17 s0"}},
        {"F2 held", Qt::Key_F2, Qt::NoModifier, 800, 1 + 4, {"113 s0"}},
        {"F2 let go before it repeats", Qt::Key_F2, Qt::NoModifier, 300, 1, {"113 s0"}},
    };
    for (const auto &c : cases) {
        f.downs = 0;
        f.ups.clear();
        std::vector<std::string> upsWhileHeld;
        input::holdKey(c.key, c.mods, c.holdMs, [&] { upsWhileHeld = f.ups; });
        EXPECT_EQ(upsWhileHeld, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(f.downs, c.downs) << c.name;
        EXPECT_EQ(f.ups, c.ups) << c.name;
    }
}

TEST(HeldKey, AKeyTypedTwiceIsLetGoTwice) {
    TestRig rig;
    FrmHeld f;
    f.Show();
    input::click(*f.PicTable.widget());
    input::type(QStringLiteral("zz"));
    EXPECT_EQ(f.downs, 2);
    EXPECT_EQ(f.ups, (std::vector<std::string>{"90 s0", "90 s0"}));
}

// A window with its one button, 交卷, the default one: a click counts and
// runs `then`.
struct FrmButton : Form {
    CommandButton CmdOK{this, QStringLiteral("交卷")};
    int clicks = 0;
    std::function<void()> then;
    explicit FrmButton(int leftTwips = 0) {
        Move(leftTwips, leftTwips, 4500, 3000);
        CmdOK.Move(600, 600, 1200, 450);
        CmdOK.setDefault(true);
        CmdOK.Click = [this] {
            ++clicks;
            if (then) then();
        };
    }
};

// Space presses a focused button when it is let go: held, it presses the
// button once, not once for each repeat (a hand-in confirmation's focused
// 交卷 must not be pressed again on the next one by the same key).
TEST(HeldKey, SpaceHeldOnAFocusedButtonPressesItOnceWhenLetGo) {
    TestRig rig;
    FrmButton f;
    f.Show();
    input::click(*f.CmdOK.widget());
    f.clicks = 0;
    const struct { const char *name; int holdMs; } cases[] = {{"held a second", 1000}, {"a short press", 100}};
    for (const auto &c : cases) {
        f.clicks = 0;
        int clicksWhileHeld = -1;
        input::holdKey(Qt::Key_Space, Qt::NoModifier, c.holdMs, [&] { clicksWhileHeld = f.clicks; });
        EXPECT_EQ(clicksWhileHeld, 0) << c.name;
        EXPECT_EQ(f.clicks, 1) << c.name;
    }
}

// A key held down acts on the window it went down on: a window that opens
// while it is held takes nothing from its repeats (a hand-in confirmation's
// Enter must not press the next one's 交卷, nor the score sheet's button),
// and acts on the next fresh press as ever.  The windows that open: a
// confirmation with its default button, a window taking keys itself (the
// desktop, the panel), the old toolkit's message box.
struct FrmKeys : Form {
    int acted = 0;
    FrmKeys() {
        Move(600, 600, 4500, 3000);
        KeyDown = [this](int &, int) { ++acted; };
        KeyUp = [this](int &, int) { ++acted; };
        KeyPress = [this](int &) { ++acted; };
    }
};

TEST(HeldKey, AWindowThatOpensWhileAKeyIsHeldTakesNothingFromItsRepeats) {
    TestRig rig;
    FrmButton confirm(600);
    FrmKeys keys;
    MessageBox box(QMessageBox::NoIcon, QStringLiteral("重要提示"), QStringLiteral("是否确定交卷?"));
    QAbstractButton *boxYes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
    box.setDefaultButton(static_cast<QPushButton *>(boxYes));
    int boxActed = 0;
    QObject::connect(&box, &QMessageBox::buttonClicked, [&](QAbstractButton *) {
        ++boxActed;
        box.hide();
    });
    const struct {
        const char *name;
        std::function<void()> show;
        std::function<int()> acted;
        std::function<bool()> shows;
    } cases[] = {
        {"a confirmation", [&] { confirm.Show(); }, [&] { return confirm.clicks; }, [&] { return confirm.Visible(); }},
        {"a window's own keys", [&] { keys.Show(); }, [&] { return keys.acted; }, [&] { return keys.Visible(); }},
        {"a message box", [&] { box.show(); }, [&] { return boxActed; }, [&] { return box.isVisible(); }},
    };
    for (const auto &c : cases) {
        FrmButton first;
        first.then = [&] {
            first.Hide();
            c.show();
        };
        first.Show();
        input::click(*first.widget(), QPoint(2, 2));
        const int before = c.acted();
        input::holdKey(Qt::Key_Return, Qt::NoModifier, 1000);
        EXPECT_FALSE(first.Visible()) << c.name << ": the press acts where it went down";
        EXPECT_TRUE(c.shows()) << c.name;
        EXPECT_EQ(c.acted(), before) << c.name;
        input::key(Qt::Key_Return);
        EXPECT_GT(c.acted(), before) << c.name << ": a fresh press acts";
        confirm.Hide();
        keys.Hide();
        box.hide();
    }
}

} // namespace

// Who may close a window: the user's close (the close box, Alt+F4, the
// window manager) asks QueryUnload with vbFormControlMenu, the program's
// Unload with vbFormCode; a window without a close box ignores the user.
#include "forms/FormRef.h"
#include "testsupport/TestRig.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmPanel : Form {
    bool ExerciseEnded = false;
    std::vector<int> modes;

    void Form_QueryUnload(bool &cancel, int UnloadMode) override {
        modes.push_back(UnloadMode);
        cancel = UnloadMode == vbFormControlMenu || !ExerciseEnded;
    }
};
FormRef<FrmPanel> FrmPanel_;

// What the window system's close request becomes.
bool userCloses(Form &f) {
    QCloseEvent e;
    QCoreApplication::sendEvent(f.widget(), &e);
    return e.isAccepted();
}

TEST(Closing, UserCloseAndProgramUnloadTellQueryUnloadApart) {
    TestRig rig;
    FrmPanel_->Show();
    userCloses(*FrmPanel_);
    EXPECT_TRUE(FrmPanel_.exists());
    EXPECT_TRUE(FrmPanel_->Visible());
    EXPECT_FALSE(FrmPanel_.Unload());  // the exercise still runs
    FrmPanel_->ExerciseEnded = true;
    EXPECT_EQ(FrmPanel_->modes, (std::vector<int>{vbFormControlMenu, vbFormCode}));
    EXPECT_TRUE(FrmPanel_.Unload());
    EXPECT_FALSE(FrmPanel_.exists());
}

TEST(Closing, WindowsWithoutACloseBoxIgnoreTheUser) {
    TestRig rig;
    const struct {
        int borderStyle;
        bool controlBox;
        bool closes;
    } cases[] = {
        {vbFixedDialog, true, true},
        {vbFixedDialog, false, false},
        {vbSizable, false, false},
        {vbBSNone, true, false},
    };
    for (const auto &c : cases) {
        FormRef<Form> dialog;
        dialog->setBorderStyle(c.borderStyle);
        dialog->setControlBox(c.controlBox);
        dialog->Show();
        ket::testsupport::input::key(Qt::Key_Escape);
        EXPECT_TRUE(dialog->Visible()) << "Esc never closes";
        EXPECT_FALSE(userCloses(*dialog));  // Qt never closes a window on its own
        EXPECT_EQ(!dialog.exists(), c.closes) << c.borderStyle << c.controlBox;
        dialog.discard();
    }
}

} // namespace

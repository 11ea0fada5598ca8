#include "forms/Deferred.h"
#include "forms/FormRef.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

std::vector<QString> journal;

struct FrmPanel;
struct FrmDesk;
FormRef<FrmPanel> FrmPanel_;
FormRef<FrmDesk> FrmDesk_;

// The panel's load reaches the desktop, whose load reaches back to the panel:
// the second access must find the panel under construction, not make another.
struct FrmPanel : Form {
    Label LblBiao{this};
    int loads = 0;
    bool refuse = false;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, int) override { cancel = refuse; }
};

struct FrmDesk : Form {
    QString Tag;
    FrmPanel *panelSeen = nullptr;
    void Form_Load() override {
        journal.push_back("desk load");
        panelSeen = &*FrmPanel_;
        FrmPanel_->LblBiao.setCaption("set from desk");
    }
};

void FrmPanel::Form_Load() {
    ++loads;
    journal.push_back("panel load begins");
    FrmDesk_->Tag = "made by panel";
    journal.push_back("panel load ends");
}

class FormLifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    TestRig rig;
};

TEST_F(FormLifecycle, LoadRunsInsideFirstAccessAndSeesWindowUnderConstruction) {
    EXPECT_EQ(FrmPanel_.ifExists(), nullptr);
    journal.push_back("before access");
    FrmPanel &p = *FrmPanel_;
    journal.push_back("after access");

    EXPECT_EQ(journal, (std::vector<QString>{"before access", "panel load begins", "desk load", "panel load ends", "after access"}));
    EXPECT_EQ(FrmDesk_->panelSeen, &p);
    EXPECT_EQ(p.LblBiao.Caption(), "set from desk");
    EXPECT_EQ(p.loads, 1);
    EXPECT_EQ(&*FrmPanel_, &p);  // later accesses: the same window, no second load
    EXPECT_EQ(p.loads, 1);
}

TEST_F(FormLifecycle, IfExistsNeverCreates) {
    EXPECT_EQ(FrmDesk_.ifExists(), nullptr);
    if (auto *d = FrmDesk_.ifExists()) d->Hide();
    EXPECT_FALSE(FrmDesk_.exists());
    EXPECT_TRUE(FrmDesk_.Unload());  // closing a window that is not there creates nothing
    EXPECT_FALSE(FrmDesk_.exists());
    EXPECT_TRUE(journal.empty());
}

TEST_F(FormLifecycle, UnloadThenAccessCreatesAnewWithItsLoad) {
    FrmPanel *first = &*FrmPanel_;
    first->LblBiao.setCaption("old");
    ASSERT_TRUE(FrmPanel_.Unload());
    EXPECT_EQ(FrmPanel_.ifExists(), nullptr);
    FrmDesk_.Unload();

    journal.clear();
    FrmPanel &second = *FrmPanel_;
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(journal.front(), "panel load begins");
    EXPECT_EQ(second.LblBiao.Caption(), "set from desk");  // a fresh window, not the old one's caption
}

TEST_F(FormLifecycle, RefusedUnloadKeepsWindowAndItsState) {
    FrmPanel &p = *FrmPanel_;
    p.refuse = true;
    p.LblBiao.setCaption("kept");
    p.Show();
    EXPECT_FALSE(FrmPanel_.Unload());
    EXPECT_EQ(FrmPanel_.ifExists(), &p);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.LblBiao.Caption(), "kept");
    p.refuse = false;
    EXPECT_TRUE(FrmPanel_.Unload());
    EXPECT_FALSE(p.Visible());  // gone from the screen at once, destroyed later
}

// A handler that unloads its own window and goes on using it.
struct FrmSelfClosing : Form {
    Label LblClose{this};
    Timer Timer1{this, 100, true};
    QString afterUnload;
    FrmSelfClosing() {
        Timer1.Tick = [this] {
            Unload();
            LblClose.setCaption("still here");  // the widgets live until the handler is done
            afterUnload = LblClose.Caption();
        };
    }
};
FormRef<FrmSelfClosing> FrmSelfClosing_;

TEST_F(FormLifecycle, HandlerMayUnloadItsOwnWindowAndGoOn) {
    FrmSelfClosing &w = *FrmSelfClosing_;
    rig.clock.advance(100);
    EXPECT_FALSE(FrmSelfClosing_.exists());
    EXPECT_EQ(w.afterUnload, "still here");
    EXPECT_TRUE(rig.fatalErrors.empty());
    rig.clock.advance(1000);  // its timer died with it
    EXPECT_EQ(rig.clock.running(), 0);
}

// A window shown modally by code outside any handler, unloaded during its
// own modal run while pending windows are destroyed: it lives until Show
// has returned, which still touches it.
struct FrmModal : Form {
    bool *destroyed = nullptr;
    ~FrmModal() override {
        if (destroyed) *destroyed = true;
    }
};
FormRef<FrmModal> FrmModal_;

TEST_F(FormLifecycle, AWindowUnloadedDuringItsModalRunOutlivesTheRun) {
    bool destroyed = false;
    bool destroyedInsideTheRun = true;
    FrmModal_->destroyed = &destroyed;
    rig.dialogs.modals.push_back([&](Form &) {
        FrmModal_.Unload();
        destroyPending();
        destroyedInsideTheRun = destroyed;
    });
    FrmModal_->Show(vbModal);
    EXPECT_FALSE(destroyedInsideTheRun);
    destroyPending();
    EXPECT_TRUE(destroyed);
}

} // namespace

// The input-method menu: built from the installed layouts when the panel
// loads, popped up above LblIME, its choice kept for the desktop's typing
// boxes.
#include "PanelFixture.h"

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

constexpr std::int32_t kPlain = 0x04090409;

platform::KeyboardLayout ime(int n) { return {0x0E000804 + n, QStringLiteral("输入法%1").arg(n)}; }

class PanelIme : public PanelFixture {
protected:
    FrmTm &panelWith(std::vector<platform::KeyboardLayout> layouts) {
        fake.keyboard.layouts = std::move(layouts);
        return startUnit();
    }
    static QStringList shownItems(FrmTm &tm) {
        QStringList c;
        for (Menu *m : tm.mIme.visibleItems()) c << m->Caption();
        return c;
    }
    // Opens the menu with a click on LblIME and chooses the item `caption`.
    void choose(FrmTm &tm, const QString &caption) {
        rig.dialogs.popups.push_back([caption](Menu &menu) {
            for (Menu *m : menu.visibleItems())
                if (m->Caption() == caption) m->trigger();
        });
        click(tm.LblIME);
    }
};

TEST_F(PanelIme, MenuFromTheInstalledLayouts) {
    std::vector<platform::KeyboardLayout> twelve, seventeen;
    for (int n = 1; n <= 12; ++n) twelve.push_back(ime(n));
    for (int n = 1; n <= 16; ++n) seventeen.push_back(ime(n));
    seventeen.push_back({kPlain, QString()});
    QStringList ten{"英语（美国）"};
    for (int n = 1; n <= 10; ++n) ten << ime(n).description;
    struct Case {
        const char *what;
        std::vector<platform::KeyboardLayout> layouts;
        QStringList items;
        int nextItem;
    } cases[] = {
        {"one plain and two input methods", {{kPlain, ""}, ime(1), ime(2)}, {"英语（美国）", "输入法1", "输入法2"}, 3},
        {"an input method first", {ime(1), {kPlain, ""}}, {"英语（美国）", "输入法1"}, 2},
        {"no input method", {{kPlain, ""}}, {"英语（美国）"}, 1},
        {"twelve input methods", twelve, ten, 13},
        {"seventeen layouts", seventeen, ten, 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FrmTm &tm = panelWith(c.layouts);
        EXPECT_EQ(shownItems(tm), c.items);
        EXPECT_EQ(tm.ImeNextItem, c.nextItem);
        EXPECT_EQ(tm.LayoutList[1], c.layouts[0].handle);
        EXPECT_EQ(tm.LayoutList[16], c.layouts.size() >= 16 ? c.layouts[15].handle : 0);

        // The popup's right edge at the label, a row of 300 twips per item above it.
        rig.dialogs.popupCalls.clear();
        click(tm.LblIME);
        ASSERT_EQ(rig.dialogs.popupCalls.size(), 1u);
        const QPoint local(pixelsX(tm.LblIME.Left()), pixelsY(tm.LblIME.Top() + tm.FrmZhuYa.Top() - 300 * c.nextItem));
        EXPECT_EQ(rig.dialogs.popupCalls[0].at, tm.widget()->mapToGlobal(local));
        EXPECT_EQ(rig.dialogs.popupCalls[0].flags, vbPopupMenuRightAlign);

        ModData.ExerciseEnded = kTrue;
        FrmTm_.Unload();
        FrmMain_.Unload();
    }
}

TEST_F(PanelIme, ChoiceIsKeptAndActivatedByTheTypingBox) {
    FrmTm &tm = panelWith({ime(1), {kPlain, ""}, ime(2)});
    // A step without a typing box: the choice is kept, the desktop comes forward.
    FrmMain_->setWindowState(vbMinimized);
    choose(tm, ime(2).description);
    QCoreApplication::processEvents();
    EXPECT_EQ(ModData.ImeLayout, ime(2).handle);
    EXPECT_EQ(FrmMain_->WindowState(), vbNormal);
    EXPECT_TRUE(FrmMain_->Visible());
    EXPECT_TRUE(fake.keyboard.activated.empty());

    // With a typing box, its focus activates the layout at once.
    FrmMain_->Text1.setVisible(true);
    choose(tm, "英语（美国）");
    QCoreApplication::processEvents();  // the window system's activation, then the focus
    EXPECT_EQ(ModData.ImeLayout, kPlain) << "the plain layout, wherever it stands in the list";
    ASSERT_FALSE(fake.keyboard.activated.empty());
    EXPECT_EQ(fake.keyboard.activated.back(), kPlain);
    choose(tm, ime(1).description);
    QCoreApplication::processEvents();
    EXPECT_EQ(ModData.ImeLayout, ime(1).handle);
    EXPECT_EQ(QApplication::focusWidget(), FrmMain_->Text1.widget());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace

// The examinee's keys and list clicks as the old toolkit delivered them: a
// box that hides gives up the keyboard, and a click on a list entry raises
// Click with the entry already chosen.
#include "forms/Form.h"
#include "forms/ListBox.h"
#include "testsupport/TestRig.h"
#include "forms/TextBox.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace forms;
namespace input = ket::testsupport::input;

namespace {

struct FrmDesk : Form {
    TextBox Text1{this};
    ListBox LstLA{this};
    FrmDesk() { Move(0, 0, 6000, 6000); }
};

TEST(FocusAndList, AHiddenBoxKeepsNoFocus) {
    TestRig rig;
    FrmDesk f;
    f.Show();
    f.widget()->activateWindow();
    QCoreApplication::processEvents();
    f.Text1.SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.Text1.widget());
    f.Text1.setVisible(false);
    EXPECT_NE(QApplication::focusWidget(), f.Text1.widget());
}

TEST(FocusAndList, ClickOnAnEntryRaisesClickWithThatEntryChosen) {
    TestRig rig;
    FrmDesk f;
    f.LstLA.Move(0, 0, 2000, 3000);
    for (const char *item : {"a", "b", "c"}) f.LstLA.AddItem(item);
    std::vector<int> chosen;
    f.LstLA.Click = [&] { chosen.push_back(f.LstLA.ListIndex()); };
    f.Show();
    auto *list = static_cast<QListWidget *>(f.LstLA.widget());
    const QPoint at = list->visualItemRect(list->item(2)).center();
    input::click(*list->viewport(), at);
    EXPECT_EQ(chosen, std::vector<int>{2});
    input::key(Qt::Key_Up);
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

} // namespace

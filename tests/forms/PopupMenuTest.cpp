// Popup menus on the program's own dialog service: a real Qt menu whose
// chosen item's Click runs before PopupMenu returns, with the window's
// timers ticking while it is open.
#include "forms/ControlArray.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/Menu.h"
#include "testsupport/TestRig.h"
#include "forms/Timer.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmDesk : Form {
    Menu wm100{this};
    ControlArray<Menu> sTovkInde1{Elements{0, 0}, &wm100, "-"};
    Timer Timer3{this, 100, true};
    std::vector<QString> log;

    FrmDesk() {
        setBorderStyle(vbBSNone);
        Move(0, 0, 12000, 9000);
        Timer3.Tick = [this] { log.push_back("tick"); };
        for (int i = 1; i <= 10; ++i) sTovkInde1.Load(i);
        for (Menu &m : sTovkInde1) m.Click = [this, i = m.Index] { log.push_back(QStringLiteral("click %1").arg(i)); };
        // As the menu builder does: the rows of this menu only, captions set from code.
        wm100.Click = [this] {
            log.push_back("fill");
            for (Menu &m : sTovkInde1) {
                m.setCaption(QStringLiteral("行 %1").arg(m.Index));
                m.setVisible(m.Index >= 1 && m.Index <= 4 && m.Index != 2);
            }
        };
    }
};

class Popups : public ::testing::Test {
protected:
    Popups() : scripted_(setDialogs(nullptr)) {
        f.Show();
        QCoreApplication::processEvents();
    }
    ~Popups() override { setDialogs(scripted_); }

    // Runs `inside` once the menu is open, then PopupMenu; logs its return.
    void popup(const std::function<void(QMenu &)> &inside) {
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no menu open";
                return;
            }
            inside(*menu);
        });
        f.PopupMenu(f.wm100);
        f.log.push_back("returned");
    }

    // A key through the window system: the open menu takes it.
    static void press(QMenu &, int key) { ket::testsupport::input::key(key); }

    TestRig rig;
    FrmDesk f;

private:
    DialogService *scripted_;
};

QStringList shownCaptions(const QMenu &menu) {
    QStringList out;
    for (QAction *a : menu.actions())
        if (a->isVisible()) out << a->text();
    return out;
}

TEST_F(Popups, ChosenItemClicksBeforeTheCallReturnsAndTimersTickMeanwhile) {
    QStringList shown;
    popup([&](QMenu &menu) {
        shown = shownCaptions(menu);
        rig.clock.advance(250);
        for (QAction *a : menu.actions())
            if (a->text() == "行 3") menu.setActiveAction(a);
        press(menu, Qt::Key_Return);
    });
    EXPECT_EQ(shown, QStringList({"行 1", "行 3", "行 4"}));
    EXPECT_EQ(f.log, (std::vector<QString>{"fill", "tick", "tick", "click 3", "returned"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Popups, DismissedMenuReturnsWithoutAClick) {
    popup([&](QMenu &menu) { press(menu, Qt::Key_Escape); });
    EXPECT_EQ(f.log, (std::vector<QString>{"fill", "returned"}));
}

TEST_F(Popups, AMenuWithNothingToShowReturnsAtOnce) {
    f.wm100.Click = [this] {
        for (Menu &m : f.sTovkInde1) m.setVisible(false);
    };
    f.PopupMenu(f.wm100);  // would wait for a click on an empty menu
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A separator keeps "-" as its caption and shows as a plain line: the style
// would draw a separator's text at its left.
TEST_F(Popups, ASeparatorShowsAPlainLine) {
    f.wm100.Click = [this] {
        for (Menu &m : f.sTovkInde1) {
            m.setCaption(m.Index == 2 ? QStringLiteral("-") : QStringLiteral("行 %1").arg(m.Index));
            m.setVisible(m.Index >= 1 && m.Index <= 3);
        }
    };
    QStringList shown;
    int separators = 0;
    popup([&](QMenu &menu) {
        shown = shownCaptions(menu);
        for (QAction *a : menu.actions()) separators += a->isVisible() && a->isSeparator();
        press(menu, Qt::Key_Escape);
    });
    EXPECT_EQ(shown, QStringList({"行 1", "", "行 3"}));
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(f.sTovkInde1[2].Caption(), "-");
}

} // namespace

// The title-bar buttons a window shows: exactly those of its design (border
// style, ControlBox, MinButton, MaxButton), under any window manager.  A
// window with every button keeps the window manager's frame; one with fewer
// draws its own frame, whose caption moves the window and whose close button
// is the user's close.
#include "forms/DrawnFrame.h"
#include "forms/FormRef.h"
#include "forms/FormWidget.h"
#include "forms/Label.h"
#include "forms/Menu.h"
#include "forms/Units.h"
#include "testsupport/TestRig.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace ket::testsupport;

namespace {

struct FrmDialog : Form {
    Label Label1{this};
    Label Label2{this};
    Menu mnu{this, "菜单"};
    Menu mnuItem{&mnu, "项"};
    std::vector<int> *unloadModes = nullptr;  // outlives the window
    std::vector<QString> log;

    FrmDialog() {
        Label1.setBackStyle(vbTransparent);
        Label2.setBackStyle(vbTransparent);
        MouseDown = [this](int, int, double X, double Y) { log.push_back(QStringLiteral("down %1 %2").arg(X).arg(Y)); };
        Click = [this] { log.push_back(QStringLiteral("click")); };
        DblClick = [this] { log.push_back(QStringLiteral("dblclick")); };
    }
    void Form_QueryUnload(bool &, int UnloadMode) override {
        if (unloadModes) unloadModes->push_back(UnloadMode);
    }

    // The tips dialog's kind: a single border and a close box only.
    void designAsDialog(bool controlBox) {
        setBorderStyle(vbFixedSingle);
        setControlBox(controlBox);
        setMinButton(false);
        setMaxButton(false);
        setCaption(QStringLiteral("重要提示"));
    }
};

constexpr Qt::WindowFlags kButtons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

TitleBar *titleBar(const Form &f) { return static_cast<FormWidget *>(f.widget())->titleBar(); }

// Pressed at `at` of `w` and moved by `by` on the screen, whatever `w` does
// meanwhile (the window under the pointer moves with it).
void dragBy(QWidget &w, QPoint at, QPoint by) {
    InputDevice &d = inputDevice();
    const QPoint start = w.mapToGlobal(at);
    d.pointerTo(w, at);
    d.buttonDown(Qt::LeftButton);
    d.settle();
    for (int i = 1; i <= 4; ++i) d.pointerTo(w, w.mapFromGlobal(start + by * i / 4));
    d.buttonUp(Qt::LeftButton);
    d.settle();
}

TEST(WindowButtons, AWindowShowsTheTitleBarButtonsOfItsDesign) {
    TestRig rig;
    const struct {
        const char *window;
        int border;
        bool controlBox, minButton, maxButton;
        bool drawnFrame, closeButton;
    } cases[] = {
        {"hand-in confirmation: no control box", vbFixedSingle, false, false, false, true, false},
        {"tips dialog, updater: close box only", vbFixedSingle, true, false, false, true, true},
        {"no maximise button", vbFixedDialog, true, true, false, true, true},
        {"no control box takes the other buttons with it", vbSizable, false, true, true, true, false},
        {"a sizable window with every button", vbSizable, true, true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        FrmDialog f;
        f.setBorderStyle(c.border);
        f.setControlBox(c.controlBox);
        f.setMinButton(c.minButton);
        f.setMaxButton(c.maxButton);
        f.Show();
        const Qt::WindowFlags flags = f.widget()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.drawnFrame);
        TitleBar *bar = titleBar(f);
        ASSERT_EQ(bar && bar->isVisible(), c.drawnFrame);
        if (c.drawnFrame) {
            EXPECT_EQ(bar->closeButton()->isVisible(), c.closeButton);
        } else {
            // The window manager's frame, asked for exactly these buttons.
            EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
            EXPECT_EQ(flags & kButtons, kButtons);
        }
        f.Unload();
    }
}

TEST(WindowButtons, TheDrawnCloseButtonIsTheUsersClose) {
    TestRig rig;
    FormRef<FrmDialog> dialog;
    std::vector<int> unloadModes;
    dialog->unloadModes = &unloadModes;
    dialog->designAsDialog(true);
    dialog->Show();
    bool mouseSeen = false;
    dialog->MouseDown = [&](int, int, double, double) { mouseSeen = true; };
    ASSERT_TRUE(titleBar(*dialog));
    input::click(*titleBar(*dialog)->closeButton());
    EXPECT_FALSE(dialog.exists());
    EXPECT_EQ(unloadModes, std::vector<int>{vbFormControlMenu});
    EXPECT_FALSE(mouseSeen) << "the window's own mouse saw the click";

    // Without a control box there is no close button; a click where it
    // would be is a click on the caption.
    unloadModes.clear();
    dialog->unloadModes = &unloadModes;
    dialog->designAsDialog(false);
    dialog->Show();
    ASSERT_TRUE(titleBar(*dialog));
    TitleBar &bar = *titleBar(*dialog);
    input::click(bar, QPoint(bar.width() - 8, bar.height() / 2));
    ASSERT_TRUE(dialog.exists());
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(unloadModes.empty());
    EXPECT_TRUE(dialog->log.empty());
    dialog.discard();
}

TEST(WindowButtons, TheCaptionMovesTheWindowAndADoubleClickDoesNothing) {
    TestRig rig;
    FrmDialog f;
    f.designAsDialog(false);
    f.Move(1500, 1500, 4410, 2670);
    f.Show();
    ASSERT_TRUE(titleBar(f));
    TitleBar &bar = *titleBar(f);
    dragBy(bar, QPoint(60, bar.height() / 2), QPoint(40, 30));
    EXPECT_EQ(f.widget()->pos(), QPoint(140, 130));
    EXPECT_EQ(f.Left(), 1500 + 40 * 15);
    EXPECT_EQ(f.Top(), 1500 + 30 * 15);

    const QRect before = f.widget()->geometry();
    input::doubleClick(bar, QPoint(60, bar.height() / 2));
    EXPECT_EQ(f.widget()->geometry(), before);
    EXPECT_EQ(f.WindowState(), vbNormal);
    // Neither the caption nor the border is the window's client area.
    input::click(*f.widget(), QPoint(1, f.widget()->height() / 2));
    input::click(*f.widget(), QPoint(f.widget()->width() / 2, f.widget()->height() - 1));
    EXPECT_TRUE(f.log.empty()) << f.log.front().toStdString();
    f.Unload();
}

TEST(WindowButtons, ControlsMouseAndMenusMeasureFromTheClientArea) {
    TestRig rig;
    FrmDialog f;
    // As a window's constructor does: controls placed before the kind is set.
    f.Label1.Move(0, 0, 300, 300);
    f.Label2.Move(3000 - 150, 2000 - 150, 150, 150);
    f.designAsDialog(false);
    f.setClientSize(3000, 2000);
    f.Show();
    QWidget &window = *f.widget();
    const QPoint origin = f.clientOrigin();
    ASSERT_TRUE(titleBar(f));
    const TitleBar &bar = *titleBar(f);
    const int border = bar.x();
    EXPECT_GT(border, 0);
    EXPECT_GT(origin.y(), bar.geometry().bottom());
    EXPECT_EQ(f.Label1.widget()->pos(), origin) << "a control at (0, 0) sits at the client area's corner";
    // The design's far corner is the client area's, inside the border.
    const QRect corner = f.Label2.widget()->geometry();
    EXPECT_EQ(corner.right() + 1 + border, window.width());
    EXPECT_EQ(corner.bottom() + 1 + border, window.height());
    EXPECT_EQ(window.size(), QSize(pixelsX(f.Width()), pixelsY(f.Height())));

    input::click(window, origin + QPoint(50, 60));
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.front(), QStringLiteral("down 750 900"));

    f.PopupMenu(f.mnu, vbPopupMenuLeftAlign, 300, 450);
    ASSERT_EQ(rig.dialogs.popupCalls.size(), 1u);
    EXPECT_EQ(rig.dialogs.popupCalls.back().at, window.mapToGlobal(origin + QPoint(20, 30)));
    f.Unload();
}

} // namespace

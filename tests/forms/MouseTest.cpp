/*
 * Sends mouse presses, releases and clicks to a form at pixel positions and checks which control
 * answers, in what order and with which twip coordinates. The desk form's handlers append text to
 * one shared log, so a test acts, then compares the log with the expected lines. The later tests
 * use the same form for control array bounds and stock or custom pointers, and a second form for
 * the order and clicks of menu arrays. Positions go in as pixels and come out as twips, 15 to the
 * pixel.
 */
#include "forms/ControlArray.h"
#include "forms/CursorFile.h"
#include "forms/Detail.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Menu.h"
#include "forms/PictureBox.h"
#include "forms/Pointers.h"
#include "forms/Shape.h"
#include "testsupport/TestRig.h"
#include "WindowMouse.h"
#include "tools/mksample/CursorWriter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace forms;
using forms::test::click;
using forms::test::doubleClick;
using forms::test::mouse;

namespace {

// A picture box filling most of the form, with two transparent labels on it as hot spots. Members
// are constructed in the order they are declared, so PicTable exists before the controls that take
// it as their parent.
struct FrmDesk : Form {
    PictureBox PicTable{this};
    Image ImgTable{&PicTable};
    ControlArray<Label> LblZHU{Bounds{61, 70}, &PicTable};
    Shape ShapeTable{&PicTable};
    Label Label1{this};
    std::vector<QString> log;

    FrmDesk() {
        setBorderStyle(vbBSNone);
        Move(0, 0, 12000, 9000);
        PicTable.setBorderStyle(0);
        PicTable.Move(0, 0, 12000, 8490);
        // Indexing creates the element, so these two accesses are what bring labels 61 and 62 into
        // being; the rest of the range stays empty.
        for (int i : {61, 62}) {
            Label &l = LblZHU[i];
            l.setBackStyle(vbTransparent);
            // Label 61 starts at 1500 twips, 100 pixels, and label 62 at 3000 twips, 200 pixels;
            // both are 80 pixels wide, which leaves a gap of 20 between them.
            l.Move(1500 * (i - 60), 1500, 1200, 1200);
            // The index is captured by value, because the handler runs long after the loop
            // variable is gone.
            l.MouseDown = [this, i](int Button, int Shift, double X, double Y) {
                log.push_back(QStringLiteral("down %1 b%2 s%3 %4,%5").arg(i).arg(Button).arg(Shift).arg(X).arg(Y));
            };
            l.MouseUp = [this, i](int Button, int, double, double) { log.push_back(QStringLiteral("up %1 b%2").arg(i).arg(Button)); };
            l.Click = [this, i] { log.push_back(QStringLiteral("click %1").arg(i)); };
            l.DblClick = [this, i] { log.push_back(QStringLiteral("dblclick %1").arg(i)); };
        }
        ShapeTable.Move(1500, 1500, 3000, 1200);  // a frame drawn over both spots takes no mouse
        PicTable.MouseUp = [this](int Button, int, double X, double Y) { log.push_back(QStringLiteral("table up b%1 %2,%3").arg(Button).arg(X).arg(Y)); };
    }
};

// A new rig and form are built for each test, so the log starts empty. The rig is declared first
// and therefore outlives the form.
class Mouse : public ::testing::Test {
protected:
    TestRig rig;
    FrmDesk f;
};

TEST_F(Mouse, TransparentHotSpotTakesTheMouseWithTwipsInsideIt) {
    // Label 61 begins at pixel 100,100, so the click lies 4 and 6 pixels inside it: 4 * 15 = 60
    // and 6 * 15 = 90 twips.
    click(f, QPoint(100 + 4, 100 + 6), Qt::LeftButton);
    EXPECT_EQ(f.log, (std::vector<QString>{"down 61 b1 s0 60,90", "up 61 b1", "click 61"}));
    f.log.clear();
    click(f, QPoint(10, 10), Qt::RightButton);  // the bare picture box
    EXPECT_EQ(f.log, (std::vector<QString>{"table up b2 150,150"}));
    f.log.clear();
    click(f, QPoint(104, 106), Qt::RightButton);  // a label clicks with the left button only
    // The release being the last entry shows that no click followed it.
    EXPECT_EQ(f.log.back(), "up 61 b2");
}

TEST_F(Mouse, DoubleClickComesInWindowsOrder) {
    const QPoint at(205, 105);
    doubleClick(f, at);
    // The second press logs a dblclick in place of another down, and its release logs an up
    // without a second click.
    EXPECT_EQ(f.log, (std::vector<QString>{"down 62 b1 s0 75,75", "up 62 b1", "click 62", "dblclick 62", "up 62 b1"}));
}

TEST_F(Mouse, HigherInZOrderGetsTheMouseAndWindowlessStaysBelowWindowed) {
    // Indexing creates label 63 after 61, so it starts out above it where the two overlap.
    Label &upper = f.LblZHU[63];
    upper.setBackStyle(vbTransparent);
    upper.Move(1500, 1500, 600, 600);
    upper.MouseDown = [&](int, int, double, double) { f.log.push_back("down 63"); };
    mouse(f, QEvent::MouseButtonPress, QPoint(105, 105), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(f.log.back(), "down 63");
    f.LblZHU[61].ZOrder(0);
    mouse(f, QEvent::MouseButtonPress, QPoint(105, 105), Qt::LeftButton, Qt::LeftButton);
    // Only the first seven characters are compared, since label 61's handler also logs button,
    // shift and position.
    EXPECT_EQ(f.log.back().left(7), "down 61");

    // A label on the window brought to the front still lies below the picture box.
    f.Label1.Move(0, 0, 1200, 1200);
    f.Label1.ZOrder(0);
    f.Label1.MouseDown = [&](int, int, double, double) { f.log.push_back("label1"); };
    mouse(f, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_NE(f.log.back(), "label1");
    // With the picture box hidden, the same press reaches the label beneath, which shows that the
    // box alone had kept it away.
    f.PicTable.setVisible(false);
    mouse(f, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(f.log.back(), "label1");
}

TEST_F(Mouse, ArrayBoundsAndPointers) {
    EXPECT_THROW(f.LblZHU[71], ket::RuntimeError);
    // Index 64 lies within the bounds 61 to 70 but has no element, whereas 71 above fails for
    // being out of range.
    EXPECT_THROW(f.LblZHU.at(64), ket::RuntimeError);  // at() never creates
    EXPECT_EQ(f.LblZHU.Count(), 2);
    EXPECT_EQ(f.LblZHU.UBound(), 62);
    f.LblZHU[61].setMousePointer(2);
    EXPECT_EQ(f.LblZHU[61].widget()->cursor().shape(), Qt::CrossCursor);
    EXPECT_THROW(f.LblZHU[61].setMousePointer(42), ket::RuntimeError);  // no such stock pointer
    // The refused value leaves the earlier pointer in place.
    EXPECT_EQ(f.LblZHU[61].MousePointer(), 2);
    int n = 0;
    for (Label &l : f.LblZHU) n += l.Index;
    EXPECT_EQ(n, 61 + 62);
    f.LblZHU.Unload(62);
    EXPECT_FALSE(f.LblZHU.exists(62));
}

// Two menu arrays with a single item between them under one parent; both arrays start with element
// 0 alone.
struct FrmMenus : Form {
    Menu wm100{this};
    ControlArray<Menu> sTovkInde1{Elements{0, 0}, &wm100, "-"};
    Menu sTovkMain2{&wm100, "main 2"};
    ControlArray<Menu> sTovkInde2{Elements{0, 0}, &wm100, "x"};
};

TEST(Menus, ArrayItemsStayTogetherAndPopupClicksRun) {
    TestRig rig;
    FrmMenus f;
    // Loading alternates between the arrays, so items merely appended to the parent would end up
    // mixed: a1, b1, a2, b2.
    for (int i = 1; i <= 2; ++i) {
        f.sTovkInde1.Load(i).setCaption(QStringLiteral("a%1").arg(i));
        f.sTovkInde2.Load(i).setCaption(QStringLiteral("b%1").arg(i));
    }
    f.sTovkInde1[0].setCaption("a0");
    QStringList order;
    for (Menu *m : f.wm100.items()) order << m->Caption();
    EXPECT_EQ(order, QStringList({"a0", "a1", "a2", "main 2", "x", "b1", "b2"}));

    QString chosen;
    f.sTovkInde2[2].Click = [&] { chosen = "b2"; };
    f.sTovkInde1[1].setVisible(false);
    // Queues the script that stands in for the user when the popup opens. Seven items less the
    // hidden a1 leave six visible.
    rig.dialogs.popups.push_back([&](Menu &m) {
        EXPECT_EQ(m.visibleItems().size(), 6u);
        f.sTovkInde2[2].trigger();
    });
    f.PopupMenu(f.wm100);
    EXPECT_EQ(chosen, "b2");
}

} // namespace

namespace {

TEST(Pointers, CustomPointerFromACursorFileKeepsItsHotSpot) {
    TestRig rig;
    FrmDesk f;
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::black);
    const QByteArray bytes = sample::encodeCursorFile(img, 7, 3);
    // Decoding gives an optional result, so it is asserted before the image and hot spot are read
    // from it.
    const auto cur = decodeCursorFile(bytes);
    ASSERT_TRUE(cur);
    f.Label1.setMouseIcon(Picture(cur->image, cur->hotSpot));
    f.Label1.setMousePointer(vbCustom);
    EXPECT_EQ(f.Label1.widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.Label1.widget()->cursor().hotSpot(), QPoint(7, 3));
    f.Label1.setMousePointer(vbDefault);
    // Going back to the default removes the widget's own cursor altogether, rather than setting an
    // arrow on it.
    EXPECT_FALSE(f.Label1.widget()->testAttribute(Qt::WA_SetCursor));
}

} // namespace

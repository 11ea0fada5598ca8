// How controls look, read from their pixels: a disabled control is grey
// wherever it sits.
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "testsupport/Input.h"
#include "testsupport/TestRig.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace forms;

namespace {

constexpr OleColor kRedText = 0x0000FF;

struct FrmLook : Form {
    Frame Frame1{this};
    PictureBox Picture1{this};
};

// Pixels drawn in (or blended from) pure red.
int redPixels(const QImage &img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            n += qRed(c) > 150 && qGreen(c) < qRed(c) / 2 && qBlue(c) < qRed(c) / 2;
        }
    return n;
}

struct LookCase {
    const char *kind;
    std::function<std::unique_ptr<Control>(Container *)> make;
    bool showsForeColor;  // a standard button keeps the system's text colour
};

const LookCase kDisableable[] = {
    {"standard button", [](Container *c) { return std::make_unique<CommandButton>(c, QStringLiteral("上一题")); }, false},
    {"graphical button",
     [](Container *c) {
         auto b = std::make_unique<CommandButton>(c, QStringLiteral("下一题"));
         b->setStyle(1);
         return b;
     },
     true},
    {"label",
     [](Container *c) {
         auto l = std::make_unique<Label>(c);
         l->setCaption(QStringLiteral("剩余50分钟"));
         return l;
     },
     true},
    {"check box", [](Container *c) { return std::make_unique<CheckBox>(c, QStringLiteral("自动升级")); }, true},
    {"text box",
     [](Container *c) {
         auto t = std::make_unique<TextBox>(c);
         t->setText(QStringLiteral("计划.txt"));
         return t;
     },
     true},
    {"list box",
     [](Container *c) {
         auto l = std::make_unique<ListBox>(c);
         l->AddItem(QStringLiteral("命令 1"));
         return l;
     },
     true},
    {"frame",
     [](Container *c) {
         auto f = std::make_unique<Frame>(c);
         f->setCaption(QStringLiteral("考生信息"));
         return f;
     },
     true},
};

// Every kind of control, inside a frame and inside a picture box whose text
// is red, with red text of its own: enabled it shows red where it shows its
// colour, disabled it shows no red at all, and looks different.
TEST(ControlLook, ADisabledControlIsGreyWhateverItsContainersTextColour) {
    TestRig rig;
    FrmLook f;
    f.Move(0, 0, 9000, 6000);
    const struct { Control &box; Container &inside; const char *name; } containers[] = {
        {f.Frame1, f.Frame1, " in a frame"}, {f.Picture1, f.Picture1, " in a picture box"}};
    for (const auto &c : containers) {
        c.box.Move(0, 0, 6000, 3000);
        c.box.setForeColor(kRedText);
        c.box.setVisible(false);
    }
    f.Show();
    for (const auto &container : containers) {
        container.box.setVisible(true);
        for (const LookCase &c : kDisableable) {
            SCOPED_TRACE(std::string(c.kind) + container.name);
            std::unique_ptr<Control> control = c.make(&container.inside);
            control->Move(240, 240, 1800, 600);
            control->setForeColor(kRedText);
            const QImage enabled = control->widget()->grab().toImage();
            EXPECT_EQ(redPixels(enabled) > 0, c.showsForeColor);

            control->setEnabled(false);
            const QImage disabled = control->widget()->grab().toImage();
            EXPECT_EQ(redPixels(disabled), 0) << "a disabled control draws grey text";
            EXPECT_NE(disabled, enabled);

            // Disabled with its container: the same grey.
            control->setEnabled(true);
            container.box.setEnabled(false);
            EXPECT_EQ(control->widget()->grab().toImage(), disabled);
            container.box.setEnabled(true);
        }
        container.box.setVisible(false);
    }
}

} // namespace

namespace {

// The share of the pixels inside a button's edge that are exactly `colour`.
double shareOf(const QImage &img, QRgb colour) {
    int n = 0, all = 0;
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x, ++all) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return all ? double(n) / all : 0;
}

// The question grid's squares: a graphical button shows its back colour as
// a flat fill, the colour it holds, enabled or not; a standard button keeps
// the system's face.
TEST(ControlLook, AGraphicalButtonIsAFlatFillOfItsBackColour) {
    TestRig rig;
    FrmLook f;
    f.Move(0, 0, 9000, 6000);
    f.Frame1.Move(0, 0, 6000, 3000);
    f.Show();
    const struct { OleColor back; QRgb rgb; } colours[] = {{0x0000FF, qRgb(255, 0, 0)}, {0x00FF00, qRgb(0, 255, 0)}};
    for (const auto &c : colours) {
        CommandButton square(&f.Frame1, QStringLiteral("40"));
        square.Move(430, 430, 430, 430);
        square.setFontBold(true);
        square.setStyle(1);
        square.setBackColor(c.back);
        EXPECT_GT(shareOf(square.widget()->grab().toImage(), c.rgb), 0.6);
        square.setEnabled(false);
        EXPECT_GT(shareOf(square.widget()->grab().toImage(), c.rgb), 0.6);

        CommandButton standard(&f.Frame1, QStringLiteral("40"));
        standard.Move(430, 430, 430, 430);
        standard.setBackColor(c.back);
        EXPECT_EQ(shareOf(standard.widget()->grab().toImage(), c.rgb), 0);
    }
}

} // namespace

namespace {

// The old toolkit's focus rectangle: four pixels inside the button, a dotted
// line, every other pixel of its top edge unlike the next.
bool showsFocusMark(QWidget &button) {
    const QImage img = button.grab().toImage();
    int changes = 0;
    for (int x = 4; x < img.width() - 5; ++x) changes += img.pixel(x, 4) != img.pixel(x + 1, 4);
    return changes >= (img.width() - 9) * 3 / 4;
}

struct FrmButtons : Form {
    CommandButton Command1{this, QStringLiteral("交卷")};
    CommandButton Command2{this, QStringLiteral("继续考试")};
    TextBox Text1{this};

    // In a row, the first a graphical button as the confirmations have it.
    FrmButtons() {
        Move(0, 0, 6000, 3000);
        double left = 150;
        for (Control *c : {static_cast<Control *>(&Command1), static_cast<Control *>(&Command2),
                           static_cast<Control *>(&Text1)}) {
            c->Move(left, 150, 1335, 420);
            left += 1500;
        }
        Command1.setStyle(vbButtonGraphical);
        Command1.setBackColor(0xD8E9EB);
    }
};

// However a button got the focus - the window opening on it, a click, Tab
// - it shows the mark at once; a button without the focus shows none.
TEST(ControlLook, AFocusedButtonShowsItsFocusRectangleHoweverTheFocusCame) {
    TestRig rig;
    FrmButtons f;
    f.Show();
    namespace input = ket::testsupport::input;
    const struct {
        const char *how;
        std::function<void()> focus;
        CommandButton *marked;
    } cases[] = {
        {"the window opened on it", [] { QCoreApplication::processEvents(); }, &f.Command1},
        {"clicked", [&] { input::click(*f.Command2.widget()); }, &f.Command2},
        {"the text box clicked", [&] { input::click(*f.Text1.widget()); }, nullptr},
        {"Tab from the text box", [] { input::key(Qt::Key_Tab); }, &f.Command1},
    };
    for (const auto &c : cases) {
        c.focus();
        for (CommandButton *b : {&f.Command1, &f.Command2})
            EXPECT_EQ(showsFocusMark(*b->widget()), b == c.marked) << c.how << ", " << b->Caption().toStdString();
    }
}

} // namespace

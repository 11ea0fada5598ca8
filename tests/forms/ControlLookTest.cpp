// How controls look, read from their pixels: a disabled control is grey
// wherever it sits.
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "testsupport/TestRig.h"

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

// A window maximised at its creation has no normal place of its own: its
// first restore gives it its design size, centred on the screen.
#include "forms/FormRef.h"
#include "testsupport/TestRig.h"
#include "forms/Units.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct FrmDesk : Form {
    FrmDesk() {
        // The design size: 800 x 600 pixels of the design screen, scaled.
        setBorderStyle(vbBSNone);
        setWidth(12000 * screen().TwipsPerPixelX / 15);
        setHeight(9000 * screen().TwipsPerPixelY / 15);
    }
    void Form_Load() override {
        setWindowState(vbMaximized);
        Move(0, 0);
    }
};
FormRef<FrmDesk> FrmDesk_;

TEST(WindowState, MaximisedAtCreationRestoresToItsDesignSizeCentred) {
    const struct {
        double dpi;
        int widthPx, heightPx;
        double left, top, width, height;
        QRect px;
    } cases[] = {
        {96, 800, 600, 0, 0, 12000, 9000, {0, 0, 800, 600}},
        {96, 1920, 1080, 8400, 3600, 12000, 9000, {560, 240, 800, 600}},
        {120, 1920, 1080, 6720, 2880, 9600, 7200, {560, 240, 800, 600}},
    };
    for (const auto &c : cases) {
        TestRig rig(c.dpi, c.widthPx, c.heightPx);
        FrmDesk &f = *FrmDesk_;
        f.Show();
        EXPECT_EQ(f.WindowState(), vbMaximized);
        EXPECT_EQ(f.widget()->size(), QSize(c.widthPx, c.heightPx));
        f.setWindowState(vbNormal);
        EXPECT_DOUBLE_EQ(f.Left(), c.left) << c.widthPx;
        EXPECT_DOUBLE_EQ(f.Top(), c.top);
        EXPECT_DOUBLE_EQ(f.Width(), c.width);
        EXPECT_DOUBLE_EQ(f.Height(), c.height);
        EXPECT_EQ(f.widget()->geometry(), c.px);

        // From now on it keeps its normal place through a maximise.
        f.Move(1500, 750);
        f.setWindowState(vbMaximized);
        f.setWindowState(vbNormal);
        EXPECT_DOUBLE_EQ(f.Left(), 1500);
        EXPECT_DOUBLE_EQ(f.Top(), 750);
    }
}

} // namespace

#include "forms/Form.h"
#include "forms/Label.h"
#include "testsupport/TestRig.h"

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace forms;

namespace {

struct FrmNotice : Form {
    Label Label2{this};
};

// The rows where the lines of red text begin, from the top of the label.
std::vector<int> lineTops(QWidget *w) {
    const QImage img = w->grab().toImage();
    std::vector<int> tops;
    bool before = false;
    for (int y = 0; y < img.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x)
            ink = qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 80;
        if (ink && !before) tops.push_back(y);
        before = ink;
    }
    return tops;
}

// A wrapped caption whose lines, set as far apart as the font asks, would
// lose its last line: the lines close up so that it shows.
TEST(Label, ACaptionTooTallForItsLabelClosesItsLinesUpRatherThanLoseTheLast) {
    TestRig rig;
    FrmNotice f;
    Label &l = f.Label2;
    l.setFontSize(15);
    l.setForeColor(0x0000FF);  // red
    l.setBackColor(0xFFFFFF);
    l.setCaption(QStringLiteral("口\r\n田\r\n目\r\n中\r\n国\r\n回"));
    const QFontMetrics fm(l.widget()->font());
    const int em = l.widget()->fontInfo().pixelSize();
    // Room for six lines a font size apart, not six at the font's spacing.
    const int height = 5 * (em + 2) + fm.height();
    ASSERT_GT(5 * fm.lineSpacing() + fm.height(), height) << "this font sets its lines further apart than its size";
    l.Move(0, 0, 3000, height * 15);
    f.Show();
    EXPECT_EQ(lineTops(l.widget()).size(), 6u) << "every line is drawn";

    // A caption that fits is drawn as always, its lines at the font's spacing.
    l.setCaption(QStringLiteral("口\r\n田"));
    const std::vector<int> two = lineTops(l.widget());
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[1] - two[0], fm.lineSpacing(), 1);
}

} // namespace

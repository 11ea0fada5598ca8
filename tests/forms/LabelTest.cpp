#include "forms/Form.h"
#include "forms/Label.h"
#include "testsupport/TestRig.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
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

// The ink of each pixel row of black text on white.
std::vector<qint64> inkRows(const QImage &img) {
    std::vector<qint64> rows(img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) rows[y] += 255 - qGray(img.pixel(x, y));
    return rows;
}

// Whether the label's rows of ink are its one-line caption drawn whole: in
// its font, or smaller down to four fifths of its size, with the line's
// strokes inside the label.
bool showsWholeLine(const Label &l) {
    const QImage shown = l.widget()->grab().toImage();
    const std::vector<qint64> rows = inkRows(shown);
    const QFont font = l.widget()->font();
    const int px = QFontInfo(font).pixelSize();
    for (int size = px; size * 5 >= px * 4; --size) {
        QFont f = font;
        if (size != px) f.setPixelSize(size);
        QImage whole(shown.width(), 4 * px, QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter p(&whole);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(0, 2 * px, l.Caption());
        p.end();
        const std::vector<qint64> line = inkRows(whole);
        const qint64 total = std::accumulate(line.begin(), line.end(), qint64(0));
        for (std::size_t at = 0; at + rows.size() <= line.size(); ++at) {
            qint64 inside = 0, off = 0;
            for (std::size_t y = 0; y < rows.size(); ++y) {
                inside += line[at + y];
                off += std::abs(rows[y] - line[at + y]);
            }
            // The rows outside hold at most the faint edge of a stroke.
            if ((total - inside) * 200 <= total && off * 50 <= total) return true;
        }
    }
    return false;
}

struct DesignLine {
    const char *font;
    double points;
    bool bold;
    int heightTwips;  // the design's label: a line of its font on the designer's screen
    const char *caption;
};
const DesignLine kDesignLines[] = {
    {"宋体", 9, false, 180, "系统工作目录: /home/gyp/Ketrano"},  // the about box's folder line
    {"宋体", 9, false, 180, "系统工作目录"},
    {"宋体", 12, true, 240, "Sarvenic练习系统"},
    {"黑体", 10.5, false, 210, "工作目录: gyp"},
};

// A label as tall as its design gives a line of its font shows the whole
// line in the fonts here, whose lines are taller.
TEST(Label, ALineOfItsDesignHeightShowsWhole) {
    TestRig rig;
    for (const DesignLine &c : kDesignLines) {
        SCOPED_TRACE(c.caption);
        FrmNotice f;
        Label &l = f.Label2;
        l.setFontName(QString::fromUtf8(c.font));
        l.setFontSize(c.points);
        l.setFontBold(c.bold);
        l.setForeColor(0x000000);
        l.setBackColor(0xFFFFFF);
        l.setCaption(QString::fromUtf8(c.caption));
        l.Move(0, 0, 6000, c.heightTwips);
        f.Show();
        ASSERT_GT(QFontMetrics(l.widget()->font()).height(), l.widget()->height())
            << "the font's own line is taller than the design's";
        EXPECT_TRUE(showsWholeLine(l)) << "a character is cut";
    }
}

} // namespace

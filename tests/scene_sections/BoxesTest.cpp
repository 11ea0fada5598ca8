/*
 * Runs the main window through written steps and checks the boxes that setData places: the target
 * box Label1 with its frame Shape1, the source box Label4 with Shape4, and the picture ImgElse. A
 * test writes its records first, then moves ModData.StepNo and calls setData, or leaves that to
 * stepThrough. The window lives on from step to step and keeps part of the earlier placement, so
 * the order of the records matters and several expected values come from the step before.
 */
#include "SectionFixture.h"

#include "desktop/FrmMain.h"
#include "forms/CursorFile.h"
#include "forms/Pointers.h"
#include "tools/mksample/CursorWriter.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace {
namespace Field = ket::scene::Field;
using ket::layout::Rect;

class Boxes : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        ModData.RunMode = 1;
    }
    // Returns the builder, not the finished text, so that a case can add fields before it calls
    // record(). The branch character stays "0".
    static ket::scene::StepRecordBuilder target(int x, int y, int w, int h) {
        auto b = step(u"0001");
        b.setNumber(Field::TargetX, x).setNumber(Field::TargetY, y).setNumber(Field::TargetWidth, w).setNumber(
            Field::TargetHeight, h);
        return b;
    }
};

TEST_F(Boxes, TargetBoxAndItsFrameThroughAQuestion) {
    // The cases depend on their order. The second record has no target of its own and expects the
    // corner 3000, 2000 and the Lbl1W of 600 left by the first. Lbl1W is the width in the record,
    // not that of the box: without a height the box is 1 by 1 while Lbl1W is 700.
    struct Case {
        const char *what;
        QString record;
        bool visible;
        Rect box;
        bool frame;
        int lbl1W;
    } cases[] = {
        {"a target", target(3000, 2000, 600, 300).record(), true, {3000, 2000, 600, 300}, true, 600},
        {"twenty 0: hidden at its place", step(u"0001").record(), false, {3000, 2000, 1, 1}, false, 600},
        {"a branch code alone is a point at the corner", step(u"0001").set(Field::TargetBranch, u"1").record(), true,
         {0, 0, 1, 1}, false, 0},
        {"no height: a visible point", target(450, 600, 700, 0).record(), true, {450, 600, 1, 1}, false, 700},
        {"10 twips high: no frame", target(100, 100, 500, 10).record(), true, {100, 100, 500, 10}, false, 500},
        {"11 twips high: framed", target(100, 100, 500, 11).record(), true, {100, 100, 500, 11}, true, 500},
    };
    stepThrough(cases, [](const Case &c) { return c.record; }, [](FrmMain &w, const Case &c) {
        EXPECT_EQ(w.Label1.Visible(), c.visible) << c.what;
        EXPECT_EQ(rectOf(w.Label1), c.box) << c.what;
        EXPECT_EQ(w.Shape1.Visible(), c.frame) << c.what;
        // Compared for hidden frames too: the frame follows the box even when it is not shown.
        EXPECT_EQ(rectOf(w.Shape1), rectOf(w.Label1)) << c.what;
        EXPECT_EQ(w.Lbl1W, c.lbl1W) << c.what;
    });
}

TEST_F(Boxes, SourceBoxIsParkedNotHiddenAndItsFrameFollows) {
    // The second step has X and Y but no size. Its box moves to -1 and shrinks to 1 by 1, and its
    // top stays at the 1200 of the first step, not at 88.
    writeSteps({step(u"0051")
                    .setNumber(Field::SourceX, 900).setNumber(Field::SourceY, 1200)
                    .setNumber(Field::SourceWidth, 0).setNumber(Field::SourceHeight, 450)
                    .record(),
                step(u"0001").setNumber(Field::SourceX, 77).setNumber(Field::SourceY, 88).record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_TRUE(w.Label4.Visible());
    EXPECT_EQ(rectOf(w.Label4), (Rect{900, 1200, 0, 450})) << "a width of 0 with a height is a source box";
    EXPECT_TRUE(w.Shape4.Visible());
    ModData.StepNo = 2;
    w.setData();
    EXPECT_TRUE(w.Label4.Visible());
    EXPECT_EQ(rectOf(w.Label4), (Rect{-1, 1200, 1, 1})) << "X and Y do not count without a size";
    EXPECT_EQ(rectOf(w.Shape4), rectOf(w.Label4));
}

TEST_F(Boxes, CursorSlotGivesTheTargetBoxItsPointer) {
    QImage arrow(16, 16, QImage::Format_ARGB32);
    arrow.fill(Qt::red);
    sample::writeCursorFile(dir.filePath(QStringLiteral("ico12.CUR")), arrow, 3, 4);
    // ico14: a 4-bit image whose colour count is far beyond any palette.
    QByteArray corrupt = sample::encodeCursorFile(arrow, 3, 4);
    // An icon or cursor file with one image has a 6-byte header and a 16-byte entry, so the bitmap
    // header starts at byte 22. In it, offset 14 is the bit depth and offset 32 the number of
    // colours used. Both are stored little-endian, whatever the machine.
    qToLittleEndian<quint16>(4, corrupt.data() + 22 + 14);
    qToLittleEndian<quint32>(0x80000000u, corrupt.data() + 22 + 32);
    QFile file(dir.filePath(QStringLiteral("ico14.CUR")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(corrupt);
    // Closing writes out the buffered bytes before the window opens the file.
    file.close();
    // "S" asks for a stock pointer by number and "M" for the file icoNN.CUR. Number 12 is the
    // intact file and 14 the corrupt one; 13 is never written, so it tests the missing file.
    struct Case {
        const char *what;
        QString slot;
        int pointer;
    } cases[] = {
        {"stock I-beam", ket::scene::cursorSlotText(u'S', u'0', 3), forms::vbIbeam},
        {"cursor file", ket::scene::cursorSlotText(u'M', u'0', 12), forms::vbCustom},
        {"no stock pointer 20", ket::scene::cursorSlotText(u'S', u'0', 20), forms::vbDefault},
        {"a missing cursor file: the default pointer", ket::scene::cursorSlotText(u'M', u'0', 13), forms::vbDefault},
        {"a corrupt cursor file: the default pointer", ket::scene::cursorSlotText(u'M', u'0', 14), forms::vbDefault},
        {"a digit at 101 (an input box's height)", QStringLiteral("00300"), forms::vbDefault},
    };
    stepThrough(
        cases, [](const Case &c) { return target(3000, 2000, 600, 300).set(Field::CursorSlot, c.slot).record(); },
        [](FrmMain &w, const Case &c) {
            EXPECT_EQ(w.Label1.MousePointer(), c.pointer) << c.what;
            // The hot spot is compared only when a file was loaded; 3, 4 is what writeCursorFile
            // was given.
            if (c.pointer == forms::vbCustom) {
                EXPECT_EQ(w.Label1.MouseIcon().hotSpot(), QPoint(3, 4));
            }
        });
}

TEST_F(Boxes, ExtraPictureLiesOverTheTargetBox) {
    // The object code decides: with S1 the picture covers the target box, with S6 it keeps the
    // box's top and size but has its left at 780, and without a code it is hidden. That step comes
    // last, so it has a visible picture to hide.
    writeSteps({target(3000, 2000, 600, 300).set(Field::ObjectCode, u"S1").record(),
                target(3000, 2000, 600, 300).set(Field::ObjectCode, u"S6").record(),
                target(3000, 2000, 600, 300).record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_TRUE(w.ImgElse.Visible());
    EXPECT_EQ(rectOf(w.ImgElse), (Rect{3000, 2000, 600, 300}));
    EXPECT_TRUE(w.ImgElse.Picture().isNull()) << "empty until the examinee's mouse-up";
    ModData.StepNo = 2;
    w.setData();
    EXPECT_EQ(rectOf(w.ImgElse), (Rect{780, 2000, 600, 300}));
    ModData.StepNo = 3;
    w.setData();
    EXPECT_FALSE(w.ImgElse.Visible());
}

} // namespace

// Every question of the sample shown in the panel's question box: its text
// lines and its picture stay inside the box, left of its scroll bar.
#include "PanelFixture.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace ket;
using namespace ket::test;

namespace {

class PanelQuestionBox : public PanelFixture {};

// The widest line of the box's text, in pixels.
int widestLine(QPlainTextEdit &box) {
    int widest = 0;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            widest = std::max(widest, int(std::ceil(b.layout()->lineAt(i).naturalTextWidth())));
    return widest;
}

TEST_F(PanelQuestionBox, EveryQuestionStaysInsideTheBox) {
    constexpr int kUnits = 6;
    int pictures = 0, texts = 0;
    for (int unit = 0; unit < kUnits; ++unit) {
        FrmTm &tm = startUnit(unit);
        auto &box = *static_cast<QPlainTextEdit *>(tm.RtbTM.widget());
        for (int q = 1; q <= ModData.QuestionCount; ++q) {
            SCOPED_TRACE(testing::Message() << "unit " << unit + 1 << " question " << q);
            if (q > 1) click(tm.CmdNext);
            ASSERT_EQ(ModData.QuestionNo, q);
            const QWidget *room = box.viewport();
            if (tm.Image2.Visible()) {
                ++pictures;
                const QRect picture(tm.Image2.widget()->mapTo(tm.widget(), QPoint(0, 0)), tm.Image2.widget()->size());
                const QRect inside(room->mapTo(tm.widget(), QPoint(0, 0)), room->size());
                EXPECT_LE(picture.right(), inside.right()) << "the picture runs past the box's text room";
            } else {
                ++texts;
                EXPECT_LE(widestLine(box), room->width() - 2 * int(box.document()->documentMargin()));
            }
        }
        FrmTm_.Unload();
    }
    EXPECT_GT(pictures, 0);
    EXPECT_GT(texts, 0);
}

} // namespace

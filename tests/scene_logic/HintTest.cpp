/*
 * Checks what a typing step tells the examinee and which box receives the text. typingHint takes
 * the action code, the accepted answers and the window, and returns the caption together with the
 * orders for selection and frame. withLineBreaks comes after it, on the finished caption.
 */
#include "TestSupport.h"

#include "core/scene/HintText.h"
#include "core/scene/TypingVariants.h"

#include <gtest/gtest.h>

using namespace ket::scene;

namespace {
constexpr auto Main = SceneWindow::FrmMain;
constexpr auto Demo = SceneWindow::FrmYanShi;
} // namespace

// Typing codes join the alternatives with "或", while 0001 and L012 keep the bar and leave the
// frame alone. FollowHint goes with the captions that also offer a click. 0025 and 0028 differ by
// window, so the code alone doesn't settle the wording.
TEST(HintText, TypingPhrasesByCodeAndWindow) {
    using F = FrameRule;
    struct Case { const char *code; SceneWindow w; const char *caption; bool clear; F frame; } cases[] = {
        {"0020", Main, "输入 abc或  abd", true, F::Hidden},
        {"0021", Demo, "输入 abc或  abd", true, F::Hidden},
        {"0022", Main, "输入 abc或  abd 并按回车键或点红色方框处", true, F::FollowHint},
        {"0023", Main, "请选中 abc或  abd", true, F::Hidden},
        {"0024", Main, "输入 abc或  abd 并按回车键", true, F::Hidden},
        {"0025", Main, "输入 abc或  abd", true, F::Hidden},
        {"0025", Demo, "abc或  abd", false, F::Hidden},
        {"0026", Demo, "输入 abc或  abd 并点击红色方框处", true, F::FollowHint},
        {"0027", Main, "输入 abc或  abd", true, F::Hidden},
        {"0028", Main, "abc或  abd", false, F::Hidden},
        {"0028", Demo, "在单元格或编辑栏中输入 abc或  abd 并按回车键或点编辑区或点\u201C\u221A\u201D", true, F::FollowHint},
        {"0029", Main, "abc或  abd", false, F::Hidden},
        {"0001", Main, "abc|abd", false, F::Unchanged},
        {"L012", Demo, "abc|abd", false, F::Unchanged},
        {"002", Main, "abc或  abd", false, F::Hidden},
    };
    for (const Case &c : cases) {
        const TypingHint h = typingHint(QString::fromLatin1(c.code), QStringLiteral("abc|abd"), c.w);
        EXPECT_EQ(h.caption, QString::fromUtf8(c.caption)) << c.code << " " << int(c.w);
        EXPECT_EQ(h.clearSelection, c.clear) << c.code;
        EXPECT_EQ(h.frame, c.frame) << c.code;
    }
    EXPECT_EQ(typingHint(u"0023", QStringLiteral("xyz"), Main).caption, "请选中 xyz");
}

// Every bar becomes a break, leading and doubled ones too. A typing caption has already lost its
// bars, so the last check expects it back unchanged.
TEST(HintText, LineBreaksAtTheEnd) {
    EXPECT_EQ(withLineBreaks("a|b"), "a\r\nb");
    EXPECT_EQ(withLineBreaks("|a||"), "\r\na\r\n\r\n");
    EXPECT_EQ(withLineBreaks(typingHint(u"0024", "abc|abd", Main).caption), "输入 abc或  abd 并按回车键");
}

// Only 0027 and 0028 change box with the window; a code that isn't for typing, such as 9999, falls
// back to Text1.
TEST(TypingVariants, BoxPerCodeAndWindow) {
    struct Case { const char *code; SceneWindow w; TypingBox box; } cases[] = {
        {"0021", Main, TypingBox::Text2}, {"0021", Demo, TypingBox::Text2},
        {"0027", Main, TypingBox::Text3}, {"0027", Demo, TypingBox::Text1},
        {"0028", Main, TypingBox::Text1}, {"0028", Demo, TypingBox::CellStrip},
        {"0020", Main, TypingBox::Text1}, {"9999", Demo, TypingBox::Text1},
    };
    for (const Case &c : cases) EXPECT_EQ(typingBoxFor(QString::fromLatin1(c.code), c.w), c.box) << c.code;
}

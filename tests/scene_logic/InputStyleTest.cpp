/*
 * Checks how the ten-character input style becomes font, alignment and colours. The first four
 * characters are the size, then come alignment, and from index 6 the style bits, font, text colour
 * and back colour. Some unknown values fall back to a default, others yield an empty optional, and
 * the tests keep the two apart.
 */
#include "TestSupport.h"

#include "core/scene/InputStyle.h"
#include "core/scene/StepRecordBuilder.h"

#include <gtest/gtest.h>

using namespace ket::scene;

// The size is in tenths of a point: 0105 is 10.5. Zero, letters or a missing size all give 9. Only
// R and M, in either case, move the text from the left.
TEST(InputStyle, SizeAndAlignment) {
    struct Case { const char *style; TextAlign align; double points; } cases[] = {
        {"0000L00000", TextAlign::Left, 9}, {"0120R00000", TextAlign::Right, 12},
        {"0105r00000", TextAlign::Right, 10.5}, {"0090M00000", TextAlign::Center, 9},
        {"0090m00000", TextAlign::Center, 9}, {"0090C00000", TextAlign::Left, 9},
        {"0abcX00000", TextAlign::Left, 9}, {"0", TextAlign::Left, 9}, {"", TextAlign::Left, 9},
    };
    for (const Case &c : cases) {
        const InputStyleCodes s = decodeInputStyle(QString::fromLatin1(c.style));
        EXPECT_EQ(s.align, c.align) << c.style;
        ASSERT_TRUE(s.pointSize.has_value()) << c.style;
        EXPECT_DOUBLE_EQ(*s.pointSize, c.points) << c.style;
    }
    // A negative size is not replaced by 9; it gives no size at all.
    EXPECT_FALSE(decodeInputStyle(u"0-50L00000").pointSize.has_value());
}

TEST(InputStyle, BitsFontAndColours) {
    using B = std::optional<bool>;
    // The digit is a sum of 1 for bold, 2 for italic and 4 for underline, so 5 is bold and
    // underlined. 8 and 9 leave all three unset, which differs from false.
    struct Case { char bits; B bold, italic, underline; } bits[] = {
        {'0', false, false, false}, {'1', true, false, false}, {'2', false, true, false},
        {'3', true, true, false}, {'4', false, false, true}, {'5', true, false, true},
        {'6', false, true, true}, {'7', true, true, true}, {'8', {}, {}, {}}, {'9', {}, {}, {}},
        {'x', false, false, false},
    };
    for (const Case &c : bits) {
        const InputStyleCodes s = decodeInputStyle(inputStyleText(90, u'L', 0, 0, 0, 0).replace(6, 1, QChar(c.bits)));
        EXPECT_EQ(s.bold, c.bold) << c.bits;
        EXPECT_EQ(s.italic, c.italic) << c.bits;
        EXPECT_EQ(s.underline, c.underline) << c.bits;
    }

    // A null entry marks a digit that names no font.
    const char *fonts[] = {"宋体", "Times New Roman", "黑体", "楷体_GB2312", "隶书", nullptr, nullptr, nullptr, nullptr, "Fixedsys"};
    for (int d = 0; d <= 9; ++d) {
        const auto name = decodeInputStyle(inputStyleText(90, u'L', 0, d, 0, 0)).fontName;
        if (fonts[d]) EXPECT_EQ(name, QString::fromUtf8(fonts[d])) << d;
        else EXPECT_FALSE(name.has_value()) << d;
    }

    // Only four digits have a text colour, so the d < 4 test also keeps the index inside the
    // array.
    const std::optional<Rgb> fore[] = {Rgb{0, 0, 0}, Rgb{0, 0, 255}, Rgb{255, 0, 0}, Rgb{85, 160, 153}};
    for (int d = 0; d <= 9; ++d) {
        const auto c = decodeInputStyle(inputStyleText(90, u'L', 0, 0, d, 0)).foreColor;
        if (d < 4) EXPECT_EQ(c, fore[d]) << d;
        else EXPECT_FALSE(c.has_value()) << d;
    }

    // Back colour is no optional: each digit has one, and a letter falls back to white.
    const Rgb back[] = {{255, 255, 255}, {0, 0, 255}, {255, 0, 0}, {192, 192, 192}, {255, 169, 170},
                        {255, 213, 214}, {0, 128, 1}, {204, 178, 179}, {186, 227, 224}, {255, 255, 225}};
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(decodeInputStyle(inputStyleText(90, u'L', 0, 0, 0, d)).backColor, back[d]) << d;
    EXPECT_EQ(decodeInputStyle(u"0090L0000Z").backColor, (Rgb{255, 255, 255}));
    // A letter in the font or colour place reads as 0.
    EXPECT_EQ(decodeInputStyle(u"0090L00QQ0").fontName, QStringLiteral("宋体"));
    EXPECT_EQ(decodeInputStyle(u"0090L00QQ0").foreColor, (Rgb{0, 0, 0}));
}

#include "core/scene/InputStyle.h"

#include "common/Numbers.h"

#include <array>

namespace ket::scene {

namespace {

// Style characters, 1-based within the ten.
constexpr int kSize = 2, kSizeWidth = 3, kAlign = 5, kBits = 7, kFont = 8, kFore = 9, kBack = 10;

int digitAt(QStringView style, int pos) {
    const QStringView c = style.mid(pos - 1, 1);
    return c.size() == 1 && c[0] >= u'0' && c[0] <= u'9' ? c[0].unicode() - u'0' : 0;
}

// StyleBits: 1 bold + 2 italic + 4 underline; 8 and 9 leave all three.
constexpr int kBitsUnchanged = 8;

// Font names by digit; empty entries (5 to 8) leave the font.
constexpr std::array<QStringView, 10> kFonts{
    u"宋体", u"Times New Roman", u"黑体", u"楷体_GB2312", u"隶书", u"", u"", u"", u"", u"Fixedsys",
};

// Text colours 0 to 3; 4 to 9 leave the colour.  Code 3 is the grey-green the
// demonstration shows; the practice desktop leaves the colour as it was for
// code 3 (the windows' table of differences says so).
constexpr std::array<Rgb, 4> kForeColors{{{0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {85, 160, 153}}};

// Background colours 0 to 9: every digit sets one.
constexpr std::array<Rgb, 10> kBackColors{{
    {255, 255, 255}, {0, 0, 255}, {255, 0, 0}, {192, 192, 192}, {255, 169, 170},
    {255, 213, 214}, {0, 128, 1}, {204, 178, 179}, {186, 227, 224}, {255, 255, 225},
}};

} // namespace

InputStyleCodes decodeInputStyle(QStringView style) {
    InputStyleCodes s;

    const QStringView align = style.mid(kAlign - 1, 1);
    if (align == u"R" || align == u"r") s.align = TextAlign::Right;
    else if (align == u"M" || align == u"m") s.align = TextAlign::Center;

    double points = val(style.mid(kSize - 1, kSizeWidth)) / 10;
    if (points == 0) points = kPlainTextPoints;
    if (points > 0) s.pointSize = points;

    const int bits = digitAt(style, kBits);
    if (bits < kBitsUnchanged) {
        s.bold = (bits & 1) != 0;
        s.italic = (bits & 2) != 0;
        s.underline = (bits & 4) != 0;
    }

    const QStringView font = kFonts[static_cast<size_t>(digitAt(style, kFont))];
    if (!font.isEmpty()) s.fontName = font.toString();

    const int fore = digitAt(style, kFore);
    if (fore < static_cast<int>(kForeColors.size())) s.foreColor = kForeColors[static_cast<size_t>(fore)];

    s.backColor = kBackColors[static_cast<size_t>(digitAt(style, kBack))];
    return s;
}

} // namespace ket::scene

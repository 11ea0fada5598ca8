/*
 * Holds the tab dialogs as a constant table and converts between its rows and the fixed-position
 * template text. tabTemplate finds a row by letter and templateText writes it out; the field
 * readers then work on that text alone and never go back to the table. Writer and readers
 * therefore share one set of positions, and a change to a width or an offset has to be made on
 * both sides.
 */
#include "core/scene/TabTemplates.h"

#include "common/Numbers.h"

#include <array>

namespace ket::scene {

namespace {

// A page's place in its array is its tab number, counted from 1. Pictures must be six characters
// and lefts at most four digits, because templateText writes them unchecked and a longer one would
// shift all that follows.
constexpr TabPage kA[] = {{u"610197", 150}, {u"610251", 900}};
constexpr TabPage kB[] = {{u"610261", 165}, {u"160167", 900}, {u"610262", 1620}, {u"610303", 2850}, {u"610576", 3600}};
constexpr TabPage kC[] = {{u"610294", 165}, {u"610330", 900}, {u"640081", 1620}, {u"640082", 2505}};
constexpr TabPage kD[] = {{u"610247", 165}, {u"610248", 900}};
constexpr TabPage kE[] = {{u"610458", 165}, {u"610785", 1080}, {u"647023", 1770}};
constexpr TabPage kF[] = {{u"610459", 165}, {u"647024", 900}, {u"610460", 1590}, {u"610463", 2310}, {u"647025", 3030}};
constexpr TabPage kG[] = {{u"610299", 165}, {u"640071", 900}, {u"610298", 1560}, {u"647047", 2520}, {u"647048", 3240}};
constexpr TabPage kH[] = {{u"647054", 165}, {u"647055", 1260}, {u"647056", 2430}, {u"647057", 3510}, {u"647058", 4800}};
constexpr TabPage kI[] = {{u"650001", 120}, {u"650002", 900}, {u"650003", 1590}, {u"650004", 2310}, {u"650005", 3030}};
constexpr TabPage kJ[] = {{u"650011", 120}, {u"650012", 900}, {u"650013", 1590}};
constexpr TabPage kK[] = {{u"660001", 120}, {u"660002", 1410}, {u"660003", 2130}, {u"660004", 2880}, {u"660005", 3570}};
constexpr TabPage kL[] = {{u"660011", 150}, {u"660012", 840}, {u"660013", 1575}, {u"660014", 2310},
                          {u"660015", 3030}, {u"660016", 3750}, {u"660017", 4470}};
constexpr TabPage kM[] = {{u"110017", 120}, {u"120175", 1080}, {u"SX0101", 1770}, {u"120170", 2490}, {u"SX0102", 3210}};
constexpr TabPage kN[] = {{u"180301", 120}, {u"180302", 900}, {u"SX0183", 1770}, {u"SX0184", 2490},
                          {u"160125", 3210}, {u"180469", 4110}, {u"SX0185", 5010}};

//                                     letter HeaderY Height pages RightEdge ButtonX ButtonY Width Height
const std::array<TabTemplateRow, 14> kRows{{
    {u'A', 555, 270, kA, 2100, 3615, 6315, 1080, 285},
    {u'B', 540, 285, kB, 4290, 3630, 6345, 1095, 285},
    {u'C', 555, 270, kC, 3360, 3330, 6615, 1095, 285},
    {u'D', 540, 285, kD, 1560, 4800, 5850, 1095, 285},
    {u'E', 555, 270, kE, 2460, 3600, 6300, 1095, 300},
    {u'F', 555, 270, kF, 3720, 3600, 6315, 1110, 285},
    {u'G', 555, 270, kG, 3900, 3600, 6315, 1080, 285},
    {u'H', 840, 300, kH, 6060, 3810, 6630, 1095, 285},
    {u'I', 540, 300, kI, 3720, 3045, 6315, 1095, 285},
    {u'J', 540, 300, kJ, 2310, 3045, 6315, 1095, 285},
    {u'K', 540, 300, kK, 4260, 3600, 6315, 1095, 285},
    {u'L', 540, 300, kL, 5160, 4005, 6345, 1095, 285},
    {u'M', 840, 300, kM, 3900, 5640, 60, 375, 360},
    {u'N', 540, 300, kN, 5700, 3810, 7020, 1110, 300},
}};

constexpr QStringView kCountLetters = u"ABCD"; // tab numbers 10 to 13
constexpr int kFirstLetterNumber = 10;
// The button's fields start at 140, right behind the filler; their sixteen digits bring the text
// to 155 characters.
constexpr int kFillerEnd = 139;

QString digits(int v, int width) { return QString::number(v).rightJustified(width, u'0'); }

// 9 gives "9", 10 gives "A" and 13 gives "D"; n must not exceed 13, the last letter there is.
QString countChar(int n) {
    return n >= kFirstLetterNumber ? QString(kCountLetters[n - kFirstLetterNumber]) : QString::number(n);
}

// Positions count from 1 as in the format, hence the - 1. Beyond the end of the text mid() yields
// an empty view, which reads as 0.
double numberAt(QStringView templ, int pos, int width) { return val(templ.mid(pos - 1, width)); }

} // namespace

std::span<const TabTemplateRow> tabTemplateRows() { return kRows; }

// Row A begins "A20555270", nine characters, so its first page starts at position 10:
// "6101970150", then "6102510900".
QString templateText(const TabTemplateRow &row) {
    QString t = QString(row.letter) + countChar(static_cast<int>(row.pages.size())) + digits(row.headerY, 4) +
                digits(row.headerHeight, 3);
    for (const TabPage &p : row.pages) t += p.picture.toString() + digits(p.x, 4);
    // The right edge is written like one more tab with a dummy picture, which is why tabX(count +
    // 1) finds it. With twelve pages it ends exactly at 139; a longer row would push the button
    // fields off their positions.
    t += QStringLiteral("000000") + digits(row.rightEdge, 4);
    t = t.leftJustified(kFillerEnd, u'0');
    t += digits(row.buttonX, 4) + digits(row.buttonY, 4) + digits(row.buttonWidth, 4) + digits(row.buttonHeight, 4);
    return t;
}

QString tabTemplate(QStringView letter) {
    for (const TabTemplateRow &r : kRows)
        if (letter.size() == 1 && letter[0] == r.letter) return templateText(r);
    return {};
}

// Only the first character counts: "7" gives 7, "B" gives 11, and a lower-case "b" or a blank
// gives 0.
int tabNumber(QStringView ch) {
    if (ch.isEmpty()) return 0;
    const QChar c = ch[0];
    const qsizetype letter = kCountLetters.indexOf(c);
    if (letter >= 0) return kFirstLetterNumber + static_cast<int>(letter);
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

int tabCount(QStringView templ) { return tabNumber(templ.mid(1, 1)); }
double headerY(QStringView templ) { return numberAt(templ, 3, 4); }
double headerHeight(QStringView templ) { return numberAt(templ, 7, 3); }
double tabX(QStringView templ, int i) { return numberAt(templ, 10 * i + 6, 4); }

// Tab 1 starts at index 9, which is position 10. For v = 0 the index would be -1, before the text,
// so such values are turned away first.
QString tabPicture(QStringView templ, int v) {
    if (v < 1) return {};
    return templ.mid(10 * v - 1, 6).toString();
}

double buttonX(QStringView templ) { return numberAt(templ, 140, 4); }
double buttonY(QStringView templ) { return numberAt(templ, 144, 4); }
double buttonWidth(QStringView templ) { return numberAt(templ, 148, 4); }
double buttonHeight(QStringView templ) { return numberAt(templ, 152, 4); }

} // namespace ket::scene

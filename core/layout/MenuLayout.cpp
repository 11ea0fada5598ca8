/*
 * Gives the row rectangles of the menus on three levels, looked up by menu code or submenu key. A
 * menu is either stacked, with its rows built by stackRows from a pattern, or a column, with rows
 * at a fixed pitch and some exceptions. The first two levels start from a full set of hidden rows
 * and overwrite those the menu uses, so an unknown code leaves them hidden. Row i sits at index i
 * and element 0 is unused. Places are relative to the menu picture until shiftRows adds the
 * picture's own place.
 */
#include "core/layout/MenuLayout.h"

#include <algorithm>

namespace ket::layout {

namespace {

constexpr std::array<StackedMenu, 54> kFirstLevel{{
    {{u"A1"}, 270, 3000, u"911141"},
    {{u"A2"}, 270, 2820, u"1422"},
    {{u"A3"}, 270, 2190, u"35122"},
    {{u"A4"}, 270, 2550, u"26"},
    {{u"A5"}, 270, 2370, u"31"},
    {{u"A6"}, 270, 2640, u"12"},
    {{u"B1"}, 270, 2460, u"421"},
    {{u"B2"}, 270, 2370, u"1442"},
    {{u"B3"}, 270, 1560, u"2"},
    {{u"B4"}, 270, 1380, u"1"},
    {{u"B5"}, 270, 1740, u"11"},
    {{u"C1"}, 330, 3075, u"412121"},
    {{u"C2"}, 330, 2895, u"241211"},
    {{u"C3"}, 330, 2355, u"1324211"},
    {{u"C4"}, 330, 2265, u"22411"},
    {{u"C5"}, 330, 3435, u"3341"},
    {{u"C6"}, 330, 2985, u"44"},
    {{u"C7"}, 330, 3615, u"31"},
    {{u"D1"}, 270, 3180, u"4131221"},
    {{u"D2"}, 270, 2550, u"252"},
    {{u"D3"}, 270, 2370, u"42"},
    {{u"D4"}, 270, 3000, u"6"},
    {{u"D5"}, 270, 1830, u"1"},
    {{u"D6"}, 270, 1560, u"11"},
    {{u"E1"}, 270, 1650, u"61"},
    {{u"E2"}, 270, 3450, u"3221"},
    {{u"E3"}, 270, 2370, u"222"},
    {{u"E4"}, 270, 1740, u"11"},
    {{u"F1"}, 270, 2370, u"11"},
    {{u"F2"}, 270, 2280, u"3"},
    {{u"F3"}, 270, 1560, u"23"},
    {{u"F4"}, 270, 1560, u"6"},
    {{u"F5"}, 270, 2460, u"6"},
    {{u"F6"}, 270, 2460, u"11"},
    {{u"G1"}, 270, 2460, u"43111"},
    {{u"G2"}, 270, 2730, u"1633"},
    {{u"G3"}, 270, 1470, u"41"},
    {{u"G4"}, 270, 2010, u"2"},
    {{u"G5"}, 270, 1920, u"4"},
    {{u"G6"}, 270, 1740, u"11"},
    {{u"23"}, 270, 2560, u"5"},
    {{u"25"}, 270, 1740, u"32"},
    {{u"61"}, 270, 1920, u"3131"},
    {{u"62", u"63"}, 270, 2370, u"4231"},
    {{u"64"}, 270, 1920, u"311"},
    {{u"65"}, 270, 1920, u"131"},
    {{u"69"}, 270, 2550, u"2311"},
    {{u"70"}, 270, 2370, u"322"},
    {{u"95", u"96", u"97", u"98", u"99", u"Z0"}, 270, 2370, u"3111121"},
    {{u"S1"}, 270, 2370, u"511231"},
    {{u"S2", u"92", u"93", u"94"}, 270, 2370, u"3111331"},
    {{u"S3"}, 270, 1920, u"21"},
    {{u"S7"}, 270, 1650, u"61"},
    {{u"S8"}, 270, 3450, u"3221"},
}};

// "84": the Start menu's "All Programs" list grows upwards from row 1, and
// rows 11-15 sit higher still, over the picture's pinned part.
constexpr std::array<RowChange, 1> k84Changes{{{.first = 11, .last = 15, .topShift = -120}}};
// "Z3": row 8 is the top entry of the picture; the rest come in groups of
// (1, 2), (3, 4, 5), (6), (7), 135 apart.
constexpr std::array<RowChange, 4> kZ3Changes{{
    {.first = 3, .last = 5, .topShift = 135},
    {.first = 6, .last = 6, .topShift = 270},
    {.first = 7, .last = 7, .topShift = 405},
    {.first = 8, .last = 8, .top = 45},
}};
// "S5" / "S6": the first entries and the last are indented less than the rest.
constexpr std::array<RowChange, 5> kS5Changes{{
    {.first = 1, .last = 2, .left = 60},   {.first = 3, .last = 3, .left = 210},
    {.first = 4, .last = 4, .left = 255},  {.first = 5, .last = 5, .left = 345},
    {.first = 14, .last = 14, .left = 210},
}};

// For "84" the pitch is negative: row 1 has its top at 4950, row 2 at 4605. Row 11 would be at
// 1500 and its shift of -120 makes that 1380; row 15 ends at 0, the top of the picture.
constexpr std::array<ColumnMenu, 5> kFirstLevelColumns{{
    {{u"84"}, 15, 90, 2595, 2595, 345, 4950, -345, k84Changes},
    {{u"80"}, 7, 90, 1725, 1725, 345, 0, 345, {}},
    {{u"Z3"}, 8, 45, 2550, 2550, 270, 450, 270, kZ3Changes},
    {{u"S5"}, 14, 360, 2025, 2025, 240, 15, 240, kS5Changes},
    {{u"S6"}, 14, 360, 10215, 9600, 240, 15, 240, kS5Changes},
}};

// Together with kSecondLevelColumns this table covers the 29 keys of kCascades in HotSpots.cpp. A
// key added there needs an entry here or in the columns, or its menu keeps all its rows hidden.
constexpr std::array<StackedMenu, 16> kSecondLevel{{
    {{u"A104", u"S105"}, 285, 2625, u"51"},
    {{u"A110", u"S107", u"S206", u"9206", u"9306", u"9406"}, 330, 2415, u"6", 15},
    {{u"A111", u"6906", u"Z306"}, 285, 3765, u"2B"},
    {{u"A112"}, 285, 1380, u"1"},
    {{u"A301"}, 270, 1740, u"32"},
    {{u"A303"}, 270, 2190, u"52"},
    {{u"A309", u"Z301"}, 270, 1740, u"43"},
    {{u"A312"}, 270, 2370, u"316"},
    {{u"A403"}, 270, 2190, u"31"},
    {{u"F302"}, 270, 1560, u"4"},
    {{u"C313"}, 330, 1815, u"6"},
    {{u"C502"}, 330, 2265, u"4"},
    {{u"C503"}, 330, 2085, u"3"},
    {{u"D305"}, 270, 2730, u"32"},
    {{u"6901"}, 270, 2730, u"433"},
    {{u"Z308"}, 270, 1560, u"5"},
}};

// The Start menu's program cascades: rows touching, from the picture's top.
constexpr std::array<ColumnMenu, 1> kSecondLevelColumns{{
    {{u"8401", u"8408", u"8409", u"8410"}, 15, 90, 3675, 2400, 345, 0, 345, {}},
}};

// It has no codes because it is never searched for: thirdLevelRows uses it directly for whichever
// third-level menu is open.
constexpr ColumnMenu kThirdLevel{{}, kThirdLevelRows, 90, 2595, 1980, 345, 0, 345, {}};

template <std::size_t N>
bool names(const std::array<QStringView, N> &codes, QStringView code) {
    // Unused places in a code list are empty views, so an empty code has to be turned away first,
    // or it would match the first entry with a free place.
    return !code.isEmpty() && std::find(codes.begin(), codes.end(), code) != codes.end();
}

Rows hiddenRows() {
    // One element more than there are rows, so that a row number is its own index. Rows a menu
    // does not use keep kHiddenRow as it is, without scaling.
    Rows rows(kMenuRows + 1, kHiddenRow);
    rows[0] = {};   // element 0 is no row
    return rows;
}

void placeColumn(Rows &rows, const ColumnMenu &m, SceneWindow w, Scale s) {
    // The two windows can draw the same menu at different widths: "S6" has 10215 and 9600.
    const double width = w == SceneWindow::FrmMain ? m.width : m.widthYanShi;
    // Neither the row count nor the rows named in the changes may go beyond the last index of the
    // list passed in, since the indexing is unchecked.
    for (int i = 1; i <= m.rows; ++i)
        rows[i] = {m.left * s.x, (m.firstTop + m.pitch * (i - 1)) * s.y, width * s.x, m.height * s.y};
    // Changes work on the finished column, so they must follow the loop above. A shift adds to the
    // regular place: in "Z3", row 3 goes from 990 to 1125. A given top or left replaces it: row 8
    // goes from 2340 to 45. If one change had both, the given top would win.
    for (const RowChange &c : m.changes)
        for (int i = c.first; i <= c.last; ++i) {
            rows[i].top += c.topShift * s.y;
            if (c.top) rows[i].top = *c.top * s.y;
            if (c.left) rows[i].left = *c.left * s.x;
        }
}

void placeStacked(Rows &rows, const StackedMenu &m, MenuLevel level, Scale s) {
    const Rows stacked = stackRows(level, m.pattern, m.width, m.rowHeight, s);
    // Copying starts at 1 to leave element 0 alone, and rows beyond the pattern's last stay
    // hidden. The pattern must not yield more than kMenuRows rows, because the target list does
    // not grow.
    for (std::size_t i = 1; i < stacked.size(); ++i) {
        rows[i] = stacked[i];
        // The shift is in design twips and is scaled here: the 15 of the "A110" entry moves its
        // rows down by 18.75 at a vertical factor of 1.25.
        rows[i].top += m.shiftDown * s.y;
    }
}

// The Start menu's ids: a text range, so any code from "71" to "91" in
// character order falls in it; only "84" and "80" have rows.
bool inStartMenuRange(QStringView code) { return code >= u"71" && code <= u"91"; }

// Works for both kinds of table because it only needs their codes. The first entry holding the
// code wins, so a code listed twice would never reach its second entry. The result points into the
// table, which must outlive it.
template <typename Table>
const auto *findIn(const Table &table, QStringView code) {
    const auto it = std::find_if(table.begin(), table.end(), [code](const auto &m) { return names(m.codes, code); });
    return it == table.end() ? nullptr : &*it;
}

} // namespace

std::span<const StackedMenu> firstLevelTable() { return kFirstLevel; }
std::span<const ColumnMenu> firstLevelColumns() { return kFirstLevelColumns; }
std::span<const StackedMenu> secondLevelTable() { return kSecondLevel; }
std::span<const ColumnMenu> secondLevelColumns() { return kSecondLevelColumns; }
const ColumnMenu &thirdLevelColumn() { return kThirdLevel; }

// Stacked menus come first, then columns, each in table order and without the empty places. The
// views refer to string literals, so they stay valid after the call.
std::vector<QStringView> firstLevelCodes() {
    std::vector<QStringView> out;
    for (const StackedMenu &m : kFirstLevel)
        for (QStringView c : m.codes)
            if (!c.isEmpty()) out.push_back(c);
    for (const ColumnMenu &m : kFirstLevelColumns)
        for (QStringView c : m.codes)
            if (!c.isEmpty()) out.push_back(c);
    return out;
}

Rows firstLevelRows(SceneWindow w, QStringView zhuCode, Scale s) {
    Rows rows = hiddenRows();
    const ColumnMenu *column = findIn(kFirstLevelColumns, zhuCode);
    // kFirstLevel has no code from "71" to "91", so returning here loses no rows today. A stacked
    // menu added in that range would stay hidden until this test is changed.
    if (inStartMenuRange(zhuCode) && !column) return rows;
    if (column) placeColumn(rows, *column, w, s);
    else if (const StackedMenu *m = findIn(kFirstLevel, zhuCode)) placeStacked(rows, *m, MenuLevel::First, s);
    return rows;
}

Rows secondLevelRows(SceneWindow w, QStringView subMenuKey, Scale s) {
    Rows rows = hiddenRows();
    // No key stands in both tables, so the order of the two searches does not affect the result.
    if (const StackedMenu *m = findIn(kSecondLevel, subMenuKey)) placeStacked(rows, *m, MenuLevel::Second, s);
    else if (const ColumnMenu *c = findIn(kSecondLevelColumns, subMenuKey)) placeColumn(rows, *c, w, s);
    return rows;
}

Rows thirdLevelRows(SceneWindow w, Scale s) {
    // No hidden rows are needed here: the list has exactly as many rows as the column fills, plus
    // the unused element 0.
    Rows rows(kThirdLevelRows + 1);
    placeColumn(rows, kThirdLevel, w, s);
    return rows;
}

void shiftRows(Rows &rows, Point picture) {
    // Hidden rows move along with the others, so after this call they can no longer be recognised
    // by comparing them with kHiddenRow. Calling it twice adds the place twice.
    for (std::size_t i = 1; i < rows.size(); ++i) rows[i] = shifted(rows[i], picture);
}

} // namespace ket::layout

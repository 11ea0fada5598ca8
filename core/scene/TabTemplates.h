#pragma once
#include <QString>
#include <QStringView>
#include <span>

// The 14 tab templates, one per tabbed dialog of the bank.  A step names its
// template by a letter "A" to "N"; the window keeps the chosen template as its
// 155-character text (TabTemplate), and the tab stage reads the fields from
// that text, so a step with an unknown letter goes on with the last template.
//
// Template text, 1-based: 1 letter, 2 tab count (digit, "A"-"D" for 10-13),
// 3-6 HeaderY, 7-9 HeaderHeight, then per tab i at 10i a six-character page
// picture and at 10i+6 the header's left (4 digits), then "000000" and the
// right edge of the last header, "0" up to 139, and at 140, 144, 148, 152 the
// dialog button's left, top, width and height.  Design twips, relative to the
// host slot's picture.
namespace ket::scene {

struct TabPage {
    QStringView picture;
    int x;
};

struct TabTemplateRow {
    QChar letter;
    int headerY;
    int headerHeight;
    std::span<const TabPage> pages;
    int rightEdge;
    int buttonX;
    int buttonY;
    int buttonWidth;
    int buttonHeight;
};

std::span<const TabTemplateRow> tabTemplateRows();

inline constexpr int kTemplateLength = 155;

// The template text of a letter; empty for a letter outside "A" to "N".
QString tabTemplate(QStringView letter);
// A row written in the template format.
QString templateText(const TabTemplateRow &row);

// A tab number as records and templates write it, one character: a digit,
// "A" to "D" for 10 to 13, 0 for anything else.
int tabNumber(QStringView ch);

// Fields of a template text, design twips (0 or empty where the text is too
// short; a field that is no number reads 0).
int tabCount(QStringView templ);
double headerY(QStringView templ);
double headerHeight(QStringView templ);
double tabX(QStringView templ, int i); // i = count + 1 gives the right edge
// The page picture of tab v; empty for v below 1 (a shown tab of 0 names no page).
QString tabPicture(QStringView templ, int v);
double buttonX(QStringView templ);
double buttonY(QStringView templ);
double buttonWidth(QStringView templ);
double buttonHeight(QStringView templ);

} // namespace ket::scene

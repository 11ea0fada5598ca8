#pragma once
#include "core/layout/Geometry.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Geometry and arithmetic of the tab dialog and the back button.  Inputs in
// design twips from the template and the record; the rectangles returned are
// window twips (scaled), fractions kept.  HostX and HostY are the host
// slot's place as the build placed it, in whole twips.
namespace ket::scene {

using layout::Rect;
using layout::Scale;

inline constexpr int kTabHeaders = 13; // LblXXK(1) to LblXXK(13); 0 is the button

// Where every LblXXK goes at the start of a build: one twip, just outside the
// window's top-left corner, out of reach.
Rect parkedHeader(Scale s);

struct TabDialogLayout {
    int tabCount = 0;
    std::vector<Rect> headers;    // index 1..tabCount; element 0 unused
    Rect button;                  // LblXXK(0), the dialog button
    std::optional<int> frontRow;  // set only for two-row dialogs (more than 9 tabs)
};

// The headers and the button of `templ` for a step that begins on `shownTab`.
// A header's width reaches to the next header's left (the right edge after the
// last); a negative difference gives 990.  Dialogs of more than nine tabs
// have two rows (DoubleXXK) and headers 6 and 12 of 1050.
TabDialogLayout layOutTabDialog(QStringView templ, double hostX, double hostY, int shownTab, Scale s);

// Which row is in front once tab `tab` is chosen: 2 for tabs 7 and up.
int frontRowFor(int tab);
// Dialogs of more than nine tabs lay their headers on two rows.
bool hasTwoHeaderRows(int tabCount);

// DoubleXXK: headers 1-6 and 7-count on two rows; the row holding the chosen
// tab lies in front, 300 design twips lower.  Only tops change.
void doubleXXK(std::vector<Rect> &headers, int tabCount, int frontRow, QStringView templ, double hostY, Scale s);

// The hint of a tab step until the target tab is chosen.
QString chooseTabHint(int tabIdx);

// The back button of a "Q" step at the drop point (window coordinates).
Rect backButtonRect(double dropX, double dropY, Scale s);

// The step a click on LblXXK(0) goes to: a back button goes back BackSteps
// (the last character of BackCode; 0 counts as 1), a tab dialog's own button
// one step.  Neither goes below step 1, where an earlier question's records
// would be read.
int stepAfterButton(QStringView backCode, int stepNo);

} // namespace ket::scene

#pragma once
#include <QStringView>

// Where the practice desktop puts the menus it opens: a cascade beside the
// first-level row that opens it, kept on the desktop, and a context menu at
// the pointer, turned back when it would reach past the window's edge.
// Values are twips; design values are scaled by the caller's factors.
namespace ket::desktop {

struct Place {
    double left = 0;
    double top = 0;
};

struct MenuBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A cascade that just opened: its left edge overlaps the first-level menu by
// the key's overlap (design twips), its top level with the clicked row's.
Place cascadeOpening(const MenuBox &pic1J, double rowTop, int overlap, double scaleX);

// The corrections made after every first-level row click, also to the hidden
// cascade when none opened: the Start menu's cascades "8401" and "8408" end
// level with their row, "8410" starts level with the first-level menu; then
// the cascade is kept above 8820 and left of 11850 design twips, opening on
// the other side of the first-level menu when it would pass the right edge.
Place cascadeCorrected(QStringView key, const MenuBox &pic1J, double rowTop, double rowHeight, const MenuBox &pic2J,
                       double scaleX, double scaleY);

// A context menu placed at `pos` moves back by its own size when it would
// reach past `limit`: strictly past for the My Computer items' menus, already
// when it ends exactly at the edge for the others.
enum class EdgeRule { PastEdge, AtEdge };
double keptInside(double pos, double size, double limit, EdgeRule rule);

} // namespace ket::desktop

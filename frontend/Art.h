#pragma once
#include <QFont>
#include <QPixmap>

// The front end's own pictures (splash, cover, panels, tiles, buttons, login
// pages, program icon).  They belong to the program, not to a module, so they
// are drawn here once and kept; sizes are the pixel sizes the window layouts
// expect at 15 twips per pixel.
namespace art {

// The CJK font the pictures' texts are drawn in, at a pixel size.
QFont cjk(int pixelSize, bool bold = false);

QPixmap splash();                 // 440 x 99
QPixmap coverBackground();        // 800 x 600, links row and close button drawn in
QPixmap coverIcon(bool exam, int state); // 150 x 150; state 0 normal, 1 hover, 2 pressed
QPixmap closeHighlight();         // 48 x 20
QPixmap panelBackground(bool papers);    // 798 x 545, back and quit buttons drawn in
QPixmap paperTile();              // 369 x 64
QPixmap unitTile();               // 234 x 64
QPixmap tileButton(bool papers, int state); // 118 x 25; state 1 hover, 2 pressed
QPixmap loginPage(const QString &moduleTitle); // 800 x 600
QPixmap confirmPage();            // 800 x 600
QPixmap programIcon();            // 32 x 32

} // namespace art

#pragma once
#include <QImage>

// The score sheet's page, drawn in code: 800 x 600 pixels, the size its
// layout expects at 15 twips per pixel.  The buttons, the score and the
// question grid are controls laid over its middle.
namespace ket::panel::art {

QImage scoreSheetPage();

} // namespace ket::panel::art

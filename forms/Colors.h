#pragma once
// The windows' colours (common/OleColor.h) and their conversion to Qt's.
#include "common/OleColor.h"

#include <QColor>

namespace forms {

using ket::OleColor;
using ket::RGB;
using ket::vbBlack;
using ket::vbBlue;
using ket::vbButtonFace;
using ket::vbButtonText;
using ket::vbGreen;
using ket::vbHighlight;
using ket::vbRed;
using ket::vbWhite;
using ket::vbWindowBackground;
using ket::vbWindowText;
using ket::vbYellow;

// &HBBGGRR or a system colour to a QColor.
QColor toQColor(OleColor c);
// A QColor back to &HBBGGRR.
OleColor fromQColor(const QColor &c);

} // namespace forms

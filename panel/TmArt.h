#pragma once
#include <QImage>

// The question panel's own pictures, drawn in code at the pixel sizes its
// layout expects.
namespace ket::panel::art {

QImage titleBar();   // 330 x 25: the panel's title strip with its minimise button
QImage panelIcon();  // 54 x 58: the minimised panel
QImage hoverMark();  // 21 x 21: over the minimise button while the pointer is on it
QImage photo();      // 138 x 188: the examinee's photo placeholder
QImage windowIcon(); // 32 x 32

} // namespace ket::panel::art

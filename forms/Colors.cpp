#include "forms/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {

namespace {
// System colour index -> the palette role that plays its part on Linux.
struct SystemColour { int index; QPalette::ColorRole role; };
constexpr SystemColour kSystemColours[] = {
    {0x01, QPalette::Window},      // desktop
    {0x04, QPalette::Window},      // menu bar
    {0x05, QPalette::Base},        // window background
    {0x06, QPalette::Shadow},      // window frame
    {0x07, QPalette::WindowText},  // menu text
    {0x08, QPalette::Text},        // window text
    {0x0D, QPalette::Highlight},
    {0x0E, QPalette::HighlightedText},
    {0x0F, QPalette::Button},      // button face
    {0x10, QPalette::Dark},        // button shadow
    {0x11, QPalette::PlaceholderText},  // grey text
    {0x12, QPalette::ButtonText},
    {0x14, QPalette::Light},       // 3-D highlight
    {0x15, QPalette::Shadow},      // 3-D dark shadow
    {0x16, QPalette::Midlight},
    {0x17, QPalette::ToolTipText},
    {0x18, QPalette::ToolTipBase},
};
} // namespace

QColor toQColor(OleColor c) {
    if (c & 0x80000000u) {
        const int index = static_cast<int>(c & 0xFF);
        for (const SystemColour &s : kSystemColours)
            if (s.index == index) return QGuiApplication::palette().color(s.role);
        return QGuiApplication::palette().color(QPalette::Window);
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

OleColor fromQColor(const QColor &c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace forms

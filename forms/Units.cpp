#include "forms/Units.h"
#include "forms/Detail.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace forms {

namespace {
std::optional<ScreenInfo> pinned;
ScreenInfo live;

int nearest(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

ScreenInfo ScreenInfo::fromDpi(double dpiX, double dpiY, int widthPx, int heightPx) {
    ScreenInfo s;
    s.TwipsPerPixelX = 1440.0 / dpiX;
    s.TwipsPerPixelY = 1440.0 / dpiY;
    s.Width = widthPx * s.TwipsPerPixelX;
    s.Height = heightPx * s.TwipsPerPixelY;
    return s;
}

const ScreenInfo &screen() {
    if (pinned) return *pinned;
    // Read anew each time: the primary screen can change while the program runs.
    QScreen *qs = QGuiApplication::primaryScreen();
    if (!qs) {
        live = ScreenInfo::fromDpi(96, 96, 800, 600);
    } else {
        const QRect g = qs->geometry();
        live = ScreenInfo::fromDpi(qs->logicalDotsPerInchX(), qs->logicalDotsPerInchY(), g.width(), g.height());
    }
    return live;
}

void pinScreen(std::optional<ScreenInfo> info) { pinned = std::move(info); }

int pixelsX(double twips) { return nearest(twips / screen().TwipsPerPixelX); }
int pixelsY(double twips) { return nearest(twips / screen().TwipsPerPixelY); }
double twipsX(double pixels) { return pixels * screen().TwipsPerPixelX; }
double twipsY(double pixels) { return pixels * screen().TwipsPerPixelY; }

QRect pixelRect(double left, double top, double width, double height) {
    // Edges are rounded, not sizes, so two controls that touch in twips touch on screen.
    const int x = pixelsX(left), y = pixelsY(top);
    return QRect(x, y, pixelsX(left + width) - x, pixelsY(top + height) - y);
}

} // namespace forms

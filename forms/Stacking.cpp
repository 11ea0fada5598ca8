#include "forms/Stacking.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

enum Layer { kOrdinary, kOnTop, kModal };

Layer layerOf(const QWidget &w) {
    if (w.isModal()) return kModal;
    return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? kOnTop : kOrdinary;
}

// The program's windows, the one raised last at the end.
std::vector<QPointer<QWidget>> &raiseOrder() {
    static std::vector<QPointer<QWidget>> order;
    return order;
}

} // namespace

bool platformRaises() {
    static const bool raises = [] {
        const QString name = QGuiApplication::platformName();
        return name != u"offscreen" && name != u"minimal" && name != u"minimalegl";
    }();
    return raises;
}

void raiseOnScreen(QWidget &window) {
    if (platformRaises()) window.raise();
}

void restackAbove(QWidget *window, bool raised) {
    std::vector<QPointer<QWidget>> &order = raiseOrder();
    std::erase_if(order, [](const QPointer<QWidget> &w) { return w.isNull(); });
    const auto known = std::find(order.begin(), order.end(), window);
    if (raised && known != order.end()) order.erase(known);
    if (raised || known == order.end()) order.push_back(window);
    // A window raised is on top of its own layer already; one shown in
    // place may lie anywhere, its layer included.
    const int below = raised ? layerOf(*window) + 1 : kOnTop;
    for (int layer = below; layer <= kModal; ++layer)
        for (const QPointer<QWidget> &w : order)
            if (w && w->isVisible() && layerOf(*w) == layer) raiseOnScreen(*w);
    if (QWidget *popup = QApplication::activePopupWidget(); popup && popup != window) raiseOnScreen(*popup);
}

} // namespace forms

#pragma once
#include "core/layout/Geometry.h"

#include <QRect>
#include <QRectF>

// The program's layout tables at design scale, turned into pixels of the
// sample's pictures (15 twips a pixel), so a picture drawn here lies under
// the hot spots the program puts over it.
namespace sample::ui {

inline constexpr ket::layout::Scale kDesignScale{1, 1};
inline constexpr double kTwipsPerPixel = 15;

inline QRectF pixels(const ket::layout::Rect &r, ket::layout::Point origin = {}) {
    return QRectF((r.left - origin.x) / kTwipsPerPixel, (r.top - origin.y) / kTwipsPerPixel,
                  r.width / kTwipsPerPixel, r.height / kTwipsPerPixel);
}
inline QRect whole(const QRectF &r) { return r.toAlignedRect(); }

} // namespace sample::ui

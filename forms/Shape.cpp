/*
 * Draws shapes and lines on Canvas widgets that let the mouse through. The Outline setters store a
 * value and call outlineChanged(): a shape just repaints, since its border stays within its
 * bounds, while a line works out its bounds again, since they depend on the border width.
 */
#include "forms/Shape.h"

#include "forms/Canvas.h"
#include "forms/Guard.h"
#include "forms/Units.h"

#include <algorithm>

namespace forms {

namespace {
// Indexed by BorderStyle, 0 to 6, so the order must match the constants; inside solid shares the
// plain solid pen.
constexpr Qt::PenStyle kPenStyles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                       Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
// Indexed by FillStyle; setFillStyle() admits 0 to 7, one for each entry.
constexpr Qt::BrushStyle kFills[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                     Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

QWidget *drawing(EventSource *source, QWidget *parent, std::function<void(QPainter &)> paint) {
    auto *w = new Canvas(source, parent, std::move(paint));
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}
} // namespace

// --- Outline ---------------------------------------------------------------

void Outline::setBorderColor(OleColor c) {
    borderColor_ = c;
    outlineChanged();
}

void Outline::setBorderWidth(int pixels) {
    if (pixels < 1) invalidPropertyValue(QStringLiteral("BorderWidth"));
    borderWidth_ = pixels;
    outlineChanged();
}

void Outline::setBorderStyle(int s) {
    borderStyle_ = checked(s, vbBSTransparent, vbBSInsideSolid, "BorderStyle");
    outlineChanged();
}

QPen Outline::pen() const {
    // Dashes and dots exist only for one-pixel borders, as on Windows.
    const Qt::PenStyle style = borderWidth_ > 1 && borderStyle_ != vbBSTransparent ? Qt::SolidLine : kPenStyles[borderStyle_];
    // A dashed border 3 pixels wide comes out solid, but a transparent one stays without a pen at
    // any width.
    QPen pen(toQColor(borderColor_), borderWidth_, style);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// --- Shape -----------------------------------------------------------------

Shape::Shape(Container *parent) : Control(parent) {
    attach(drawing(this, parentWidget(), [this](QPainter &p) { paint(p); }), true);
}

void Shape::paint(QPainter &p) {
    QRectF r = widget()->rect();
    if (shape_ == vbShapeSquare || shape_ == vbShapeCircle || shape_ == vbShapeRoundedSquare) {
        const double side = std::min(r.width(), r.height());
        // The largest centred square: in a 100 by 60 widget it is 60 wide and starts at x = 20.
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const double half = borderStyle_ == vbBSTransparent ? 0 : borderWidth_ / 2.0;
    // Qt centres the pen on the path, so a border 4 pixels wide needs the path moved in by 2 to
    // stay inside the widget.
    r.adjust(half, half, -half, -half);
    auto draw = [&] {
        if (shape_ == vbShapeOval || shape_ == vbShapeCircle) p.drawEllipse(r);
        else if (shape_ >= vbShapeRoundedRectangle) p.drawRoundedRect(r, 15, 15, Qt::RelativeSize);
        else p.drawRect(r);
    };
    // Smooths the curved shapes, which are numbered from the oval up; rectangles and squares keep
    // sharp edges.
    p.setRenderHint(QPainter::Antialiasing, shape_ >= vbShapeOval);
    p.setPen(Qt::NoPen);
    // The back colour goes down first, without a pen, and shows through the gaps of a hatched fill
    // or through a transparent one.
    if (backStyle_ == 1) {
        p.setBrush(toQColor(back_));
        draw();
    }
    p.setBrush(QBrush(toQColor(fillColor_), kFills[fillStyle_]));
    p.setPen(pen());
    draw();
}

void Shape::outlineChanged() {
    if (widget()) widget()->update();
}

void Shape::setShape(int shape) {
    shape_ = checked(shape, vbShapeRectangle, vbShapeRoundedSquare, "Shape");
    outlineChanged();
}

void Shape::setFillStyle(int s) {
    fillStyle_ = checked(s, 0, 7, "FillStyle");
    outlineChanged();
}

void Shape::setFillColor(OleColor c) {
    fillColor_ = c;
    outlineChanged();
}

void Shape::setBackStyle(int s) {
    backStyle_ = checked(s, 0, 1, "BackStyle");
    outlineChanged();
}

// --- Line ------------------------------------------------------------------

Line::Line(Container *parent) : Control(parent) {
    attach(drawing(this, parentWidget(), [this](QPainter &p) { paint(p); }), true);
}

void Line::place() {
    // The widget covers the line and its pen; the ends are drawn from its corner.
    const double padX = twipsX(borderWidth_), padY = twipsY(borderWidth_);
    // The ends may come in either order. The padding on both sides also gives a level or upright
    // line a widget with some thickness.
    Move(std::min(x1_, x2_) - padX, std::min(y1_, y2_) - padY, std::abs(x2_ - x1_) + 2 * padX,
         std::abs(y2_ - y1_) + 2 * padY);
    // Swapping Y1 and Y2 turns the diagonal over but leaves the bounds as they were, so the
    // repaint is asked for explicitly.
    if (widget()) widget()->update();
}

void Line::paint(QPainter &p) {
    // Turns container twips into widget pixels: take off the widget's corner, then divide by the
    // twips in one pixel.
    auto at = [&](double x, double y) { return QPointF((x - left_) / twipsX(1), (y - top_) / twipsY(1)); };
    p.setPen(pen());
    p.drawLine(at(x1_, y1_), at(x2_, y2_));
}

void Line::outlineChanged() { place(); }

void Line::setX1(double v) {
    x1_ = v;
    place();
}

void Line::setY1(double v) {
    y1_ = v;
    place();
}

void Line::setX2(double v) {
    x2_ = v;
    place();
}

void Line::setY2(double v) {
    y2_ = v;
    place();
}

} // namespace forms

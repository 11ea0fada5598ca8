/*
 * Finds the Qt cursor for a pointer number, from a table or drawn by hand, and sets it on a
 * widget.
 */
#include "forms/Pointers.h"

#include "forms/Detail.h"
#include "forms/Picture.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace forms {

namespace {
struct PointerRow { int number; Qt::CursorShape shape; };
constexpr PointerRow kPointers[] = {
    {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},    {3, Qt::IBeamCursor},    {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},  {11, Qt::WaitCursor},    {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor},
};

// Gives nullptr for a number without a row, which includes 0, 4 and 99; callers deal with those
// themselves.
const PointerRow *rowOf(int number) {
    const auto it = std::find_if(std::begin(kPointers), std::end(kPointers),
                                 [&](const PointerRow &r) { return r.number == number; });
    return it == std::end(kPointers) ? nullptr : it;
}

// Number 4 has no Qt shape: a small hollow square.
constexpr int kSmallSquare = 4;
QCursor smallSquare() {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    // With a one-pixel pen this outlines pixels 5 to 10 each way, so the hot spot at 8, 8 lies
    // within the square.
    p.drawRect(5, 5, 5, 5);
    p.end();
    return QCursor(QPixmap::fromImage(img), 8, 8);
}
} // namespace

std::optional<QCursor> stockPointer(int number) {
    if (number == kSmallSquare) return smallSquare();
    if (const PointerRow *r = rowOf(number)) return QCursor(r->shape);
    return std::nullopt;
}

bool isPointerNumber(int number) {
    // 0 and 99 are valid numbers although stockPointer() has no cursor for them.
    return number == vbDefault || number == vbCustom || number == kSmallSquare || rowOf(number);
}

void showPointer(QWidget &w, int number, const Picture &icon) {
    // Number 99 with an empty icon falls through: stockPointer(99) finds nothing, so the widget's
    // own cursor is removed, as for 0, and Qt shows the parent's.
    if (number == vbCustom && !icon.isNull()) w.setCursor(icon.cursor());
    else if (auto c = stockPointer(number)) w.setCursor(*c);
    else w.unsetCursor();
}

} // namespace forms

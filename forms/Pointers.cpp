#include "forms/Pointers.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace forms {

namespace {
struct PointerRow { int number; Qt::CursorShape shape; };
constexpr PointerRow kPointers[] = {
    {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},    {3, Qt::IBeamCursor},    {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor},
    {10, Qt::UpArrowCursor},  {11, Qt::WaitCursor},    {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
    {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor},
};

// Number 4 has no Qt shape: a small hollow square.
QCursor smallSquare() {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(5, 5, 5, 5);
    p.end();
    return QCursor(QPixmap::fromImage(img), 8, 8);
}
} // namespace

std::optional<QCursor> stockPointer(int number) {
    if (number == 4) return smallSquare();
    for (const PointerRow &r : kPointers)
        if (r.number == number) return QCursor(r.shape);
    return std::nullopt;
}

} // namespace forms

/*
 * Draws the sample's two cursors and saves them in the program folder. writeCursors walks the
 * table, paints each entry on a clear square image and passes it with its hot spot to
 * writeCursorFile, which makes the mask from the alpha left by the drawing.
 */
#include "Cursors.h"

#include "XpDrawing.h"

#include "common/Numbers.h"
#include "tools/mksample/CursorWriter.h"

#include <QImage>
#include <QPainter>

namespace sample {
namespace {

constexpr int kSize = 32;

void arrow(QPainter &p) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPath(xp::outline({{0.5, 0.5}, {0.5, 17.5}, {4.5, 13.5}, {7.5, 20.5}, {10.5, 19.5}, {7.5, 12.5}, {12.5, 12.5}}));
}

// A document being dragged: a small page with a dotted outline.
void draggedPage(QPainter &p) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(8.5, 10.5, 16, 18));
    xp::icon(p, QRect(10, 12, 12, 14), xp::Icon::TextFile);
}

struct CursorSpec {
    int number;
    QPoint hotSpot;
    void (*draw)(QPainter &);
};

// The page is held by the middle of the 32-pixel image, the arrow by its tip, whose outline starts
// at 0.5, 0.5, the centre of pixel 0, 0.
const CursorSpec kCursors[] = {
    {0, {16, 16}, [](QPainter &p) { draggedPage(p); }},
    {1, {0, 0},
     [](QPainter &p) {
         draggedPage(p);
         // Drawn second, since the arrow overlaps the page's corner.
         arrow(p);
     }},
};

} // namespace

void writeCursors(const QString &programDir) {
    for (const CursorSpec &c : kCursors) {
        QImage image(kSize, kSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, false);
            c.draw(p);
        }
        sample::writeCursorFile(programDir + QStringLiteral("/ico") + ket::twoDigits(c.number) + QStringLiteral(".CUR"),
                               image, c.hotSpot.x(), c.hotSpot.y());
    }
}

} // namespace sample

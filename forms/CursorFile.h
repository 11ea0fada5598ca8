#pragma once
// The ".CUR" cursor files (and ".ICO", their twin): a directory of images,
// each a PNG or a DIB (BITMAPINFOHEADER, the colour image above an AND mask,
// rows bottom-up) at 1, 4, 8, 24 or 32 bits, with its hot spot.  Qt's own
// icon reader decodes these files too, but it makes the screen-inverting
// pixels of old monochrome cursors (masked, with colour) see-through, which
// hides an I-beam drawn that way, and it gives no hot spot: hence this
// decoder.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

class QCursor;

namespace forms {

struct CursorImage {
    QImage image;    // ARGB32
    QPoint hotSpot;  // (0, 0) for icons
};

// Reads the file; a missing or broken one throws RuntimeError.
CursorImage readCursorFile(const QString &path);
QCursor loadCursor(const QString &path);

} // namespace forms

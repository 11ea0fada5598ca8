/*
 * Decodes a file's bytes into a picture, and makes a mouse pointer from a picture and its hot
 * spot.
 */
#include "forms/Picture.h"

#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "forms/CursorFile.h"
#include "forms/Detail.h"

#include <QCursor>
#include <QPixmap>

namespace forms {

QCursor Picture::cursor() const {
    if (isNull()) return QCursor();
    return QCursor(QPixmap::fromImage(image_), hotSpot_.x(), hotSpot_.y());
}

Picture LoadPicture(const QString &path) {
    if (path.isEmpty()) return Picture();
    const QByteArray bytes = ket::readFileBytes(path);
    if (looksLikeCursorFile(bytes)) {
        // Bytes that look like a cursor file but fail to decode go on to the throw below; they are
        // not tried as an ordinary image.
        if (auto c = decodeCursorFile(bytes)) return Picture(c->image, c->hotSpot);
    } else {
        // No format given: the reader goes by the bytes, never by the name.
        QImage img = QImage::fromData(bytes);
        if (!img.isNull()) return Picture(std::move(img));
    }
    throw ket::RuntimeError(481, QStringLiteral("Invalid picture: %1").arg(path));
}

} // namespace forms

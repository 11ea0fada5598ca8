#include "forms/Picture.h"

#include "common/RuntimeError.h"
#include "forms/CursorFile.h"
#include "forms/Detail.h"

#include <QCursor>
#include <QFile>
#include <QPixmap>

namespace forms {

QCursor Picture::cursor() const {
    if (isNull()) return QCursor();
    return QCursor(QPixmap::fromImage(image_), hotSpot_.x(), hotSpot_.y());
}

Picture LoadPicture(const QString &path) {
    if (path.isEmpty()) return Picture();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw ket::RuntimeError::fileNotFound(path);
    const QByteArray bytes = f.readAll();
    if (looksLikeCursorFile(bytes)) {
        if (auto c = decodeCursorFile(bytes)) return Picture(c->image, c->hotSpot);
    } else {
        // No format given: the reader goes by the bytes, never by the name.
        QImage img = QImage::fromData(bytes);
        if (!img.isNull()) return Picture(std::move(img));
    }
    throw ket::RuntimeError(481, QStringLiteral("Invalid picture: %1").arg(path));
}

} // namespace forms

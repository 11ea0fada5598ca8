#pragma once
// Pictures for windows, picture boxes, images and mouse pointers.
// LoadPicture reads the file anew each time.  The bank's pictures are named
// ".rar" whatever they hold, so the kind is taken from the content (BMP, JPG,
// GIF, PNG, and ".CUR"/".ICO" files).  A missing or undecodable file throws,
// so a guarded statement leaves the control's previous picture; an empty
// name gives the empty picture.
#include <QImage>
#include <QPoint>
#include <QString>

class QCursor;

namespace forms {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image, QPoint hotSpot = {}) : image_(std::move(image)), hotSpot_(hotSpot) {}

    bool isNull() const { return image_.isNull(); }
    const QImage &image() const { return image_; }
    QSize pixelSize() const { return image_.size(); }
    QPoint hotSpot() const { return hotSpot_; }  // cursors: the point that clicks
    // The same decoded picture (a copy of it), not just an equal one.
    bool isSameAs(const Picture &other) const {
        return image_.cacheKey() == other.image_.cacheKey() && hotSpot_ == other.hotSpot_;
    }
    // As a mouse pointer (custom pointer 99).
    QCursor cursor() const;

private:
    QImage image_;
    QPoint hotSpot_;
};

Picture LoadPicture(const QString &path = {});

} // namespace forms

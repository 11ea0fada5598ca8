#pragma once
// Writes ".CUR" cursor files for the sample module and for tests that need
// one: a single 32-bit image with its AND mask (from the alpha channel) and
// its hot spot.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace sample {

QByteArray encodeCursorFile(const QImage &image, int hotX, int hotY);
void writeCursorFile(const QString &path, const QImage &image, int hotX, int hotY);

} // namespace sample

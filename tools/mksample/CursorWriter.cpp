/*
 * Builds a cursor file in memory and writes it out: a 6-byte header, one 16-byte directory entry,
 * then a 40-byte bitmap header with the colour rows and the mask rows. A 32 by 32 image takes 22 +
 * 40 + 4096 + 128 = 4286 bytes.
 */
#include "tools/mksample/CursorWriter.h"

#include "common/TextFile.h"

#include <QtEndian>

namespace sample {

namespace {

// Rows are padded to whole 4-byte units: at 1 bit a pixel, 32 pixels take 4 bytes and 33 take 8.
int stride(int width, int bpp) { return ((width * bpp + 31) / 32) * 4; }

} // namespace

QByteArray encodeCursorFile(const QImage &source, int hotX, int hotY) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const int xorSize = stride(w, 32) * h;
    const int andStride = stride(w, 1);
    const int andSize = andStride * h;
    const int dibSize = 40 + xorSize + andSize;
    // Zero-filled, so fields not set below stay 0 and mask bits need only be switched on.
    QByteArray out(6 + 16 + dibSize, '\0');
    char *p = out.data();
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, p + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, p + at); };
    put16(2, 2);  // a cursor
    put16(4, 1);
    // The size has one byte, in which 0 stands for 256.
    p[6] = static_cast<char>(w >= 256 ? 0 : w);
    p[7] = static_cast<char>(h >= 256 ? 0 : h);
    put16(10, static_cast<quint16>(hotX));
    put16(12, static_cast<quint16>(hotY));
    put32(14, static_cast<quint32>(dibSize));
    put32(18, 22);
    const int dib = 22;
    put32(dib, 40);
    put32(dib + 4, static_cast<quint32>(w));
    // Twice the height, as the format counts colour and mask rows together.
    put32(dib + 8, static_cast<quint32>(2 * h));
    put16(dib + 12, 1);
    put16(dib + 14, 32);
    put32(dib + 20, static_cast<quint32>(xorSize + andSize));
    const int xorAt = dib + 40, andAt = xorAt + xorSize;
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;  // bottom-up
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            const bool see = qAlpha(c) < 128;
            char *px = p + xorAt + row * stride(w, 32) + 4 * x;
            px[0] = static_cast<char>(see ? 0 : qBlue(c));
            px[1] = static_cast<char>(see ? 0 : qGreen(c));
            px[2] = static_cast<char>(see ? 0 : qRed(c));
            px[3] = static_cast<char>(qAlpha(c));
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (see) p[andAt + row * andStride + x / 8] |= static_cast<char>(0x80 >> (x % 8));
        }
    }
    return out;
}

void writeCursorFile(const QString &path, const QImage &image, int hotX, int hotY) {
    ket::writeFileBytes(path, encodeCursorFile(image, hotX, hotY));
}

} // namespace sample

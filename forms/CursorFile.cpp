/*
 * Turns the bytes of a cursor or icon file into one ARGB image and its hot spot. The directory is
 * checked first, then its largest entry is picked and decoded, by Qt if it holds a PNG and by the
 * DIB decoder here otherwise. Decoding reports bad data as an empty optional, which only the
 * path-based reader turns into an error. Offsets are kept in 64 bits, so sums of 32-bit file
 * fields cannot wrap before they are checked against the data.
 */
#include "forms/CursorFile.h"

#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "forms/Detail.h"

#include <QBitmap>
#include <QCursor>
#include <QPixmap>
#include <QtEndian>

namespace forms {

namespace {

// Little-endian reads that refuse to run past the end.
class Reader {
public:
    explicit Reader(const QByteArray &b) : b_(b) {}
    // The reads below rely on the caller having checked their range with this first.
    bool has(qint64 at, qint64 n) const { return at >= 0 && n >= 0 && at + n <= b_.size(); }
    quint32 u8(qint64 at) const { return static_cast<quint8>(b_[at]); }
    quint32 u16(qint64 at) const { return qFromLittleEndian<quint16>(b_.constData() + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(b_.constData() + at); }
    qint32 i32(qint64 at) const { return qFromLittleEndian<qint32>(b_.constData() + at); }

private:
    // Held by reference, so the bytes must outlive the reader.
    const QByteArray &b_;
};

struct Entry {
    int width, height;
    QPoint hotSpot;
    qint64 size, offset;
};

// Bytes per row, padded to a multiple of four: 33 pixels at 1 bit give (33 + 31) / 32 = 2 words,
// so 8 bytes.
int stride(int width, int bpp) { return ((width * bpp + 31) / 32) * 4; }

std::optional<QImage> decodeDib(const QByteArray &bytes, qint64 at, qint64 size) {
    const Reader r(bytes);
    if (!r.has(at, 40) || size < 40) return std::nullopt;
    const quint32 headerSize = r.u32(at);
    const qint32 width = r.i32(at + 4);
    const qint32 height2 = r.i32(at + 8);
    const int bpp = static_cast<int>(r.u16(at + 14));
    const quint32 compression = r.u32(at + 16);
    const quint32 clrUsed = r.u32(at + 32);
    if (headerSize < 40 || width <= 0 || width > 256 || height2 == 0 || std::abs(height2) > 512) return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return std::nullopt;
    if (compression != 0 && !(compression == 3 && bpp == 32)) return std::nullopt;
    // The header's height counts the colour rows and the mask rows together, so 64 means a 32-row
    // image.
    const int height = std::abs(height2) / 2;
    if (height <= 0) return std::nullopt;
    const bool bottomUp = height2 > 0;

    const qint64 paletteAt = at + headerSize;
    // The colour count is checked before it becomes a signed number: a huge
    // count must not turn into a palette that starts before the header.
    if (bpp <= 8 && clrUsed > 256) return std::nullopt;
    // A zero count means the full palette for the depth, such as 16 entries at 4 bits; 24 and 32
    // bits have none.
    const int colours = bpp <= 8 ? static_cast<int>(clrUsed ? clrUsed : (1u << bpp)) : 0;
    const qint64 xorAt = paletteAt + 4LL * colours;
    const qint64 xorSize = static_cast<qint64>(stride(width, bpp)) * height;
    const qint64 andAt = xorAt + xorSize;
    const qint64 andStride = stride(width, 1);
    const qint64 end = at + size;
    // The colour rows must end within this image's own bytes, not just within the file. A mask
    // that doesn't fit is tolerated: the image is then treated as having none.
    if (!r.has(at, size) || xorAt + xorSize > end) return std::nullopt;
    const bool hasMask = andAt + andStride * height <= end;

    QImage img(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows stored bottom-up are flipped: with 32 rows, y = 0 reads row 31.
        const int row = bottomUp ? height - 1 - y : y;
        const qint64 rowAt = xorAt + static_cast<qint64>(row) * stride(width, bpp);
        for (int x = 0; x < width; ++x) {
            QRgb c;
            if (bpp == 32) {
                const qint64 p = rowAt + 4LL * x;
                c = qRgba(r.u8(p + 2), r.u8(p + 1), r.u8(p), r.u8(p + 3));
                anyAlpha = anyAlpha || qAlpha(c) != 0;
            } else if (bpp == 24) {
                const qint64 p = rowAt + 3LL * x;
                c = qRgb(r.u8(p + 2), r.u8(p + 1), r.u8(p));
            } else {
                const qint64 bit = static_cast<qint64>(x) * bpp;
                // The leftmost pixel sits in the high bits: at 4 bits, x = 0 shifts by 4 and x = 1
                // by 0.
                const int shift = 8 - bpp - static_cast<int>(bit % 8);
                const int index = static_cast<int>((r.u8(rowAt + bit / 8) >> shift) & ((1u << bpp) - 1));
                // A palette shorter than the depth allows can be overrun by an index, so such an
                // image is refused.
                if (index >= colours) return std::nullopt;
                const qint64 p = paletteAt + 4LL * index;
                c = qRgb(r.u8(p + 2), r.u8(p + 1), r.u8(p));
            }
            img.setPixel(x, y, c);
        }
    }
    // If every alpha byte is zero the channel is taken as unused; otherwise the whole image would
    // be invisible.
    if (bpp == 32 && anyAlpha) return img;
    // Without an alpha channel the AND mask says which pixels are see-through.
    for (int y = 0; y < height; ++y) {
        const int row = bottomUp ? height - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            bool transparent = false;
            if (hasMask) {
                const qint64 p = andAt + row * andStride + x / 8;
                transparent = (r.u8(p) >> (7 - x % 8)) & 1;
            }
            const QRgb c = img.pixel(x, y);
            // A masked pixel with colour inverts the screen; black is its nearest fixed look.
            if (transparent)
                img.setPixel(x, y, (c & 0xFFFFFF) ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
            else
                img.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), 255));
        }
    }
    return img;
}

} // namespace

bool looksLikeCursorFile(const QByteArray &bytes) {
    const Reader r(bytes);
    // The length test comes first, as the reads after it need those six bytes.
    return r.has(0, 6) && r.u16(0) == 0 && (r.u16(2) == 1 || r.u16(2) == 2) && r.u16(4) > 0;
}

std::optional<CursorImage> decodeCursorFile(const QByteArray &bytes) {
    if (!looksLikeCursorFile(bytes)) return std::nullopt;
    const Reader r(bytes);
    const bool isCursor = r.u16(2) == 2;
    const int count = static_cast<int>(r.u16(4));
    if (!r.has(6, 16LL * count)) return std::nullopt;
    std::optional<Entry> best;
    for (int i = 0; i < count; ++i) {
        const qint64 e = 6 + 16LL * i;
        // Sizes are single bytes, with 0 standing for 256. Only cursors carry a hot spot in these
        // two fields, so icons get (0, 0).
        Entry entry{r.u8(e) ? static_cast<int>(r.u8(e)) : 256, r.u8(e + 1) ? static_cast<int>(r.u8(e + 1)) : 256,
                    isCursor ? QPoint(static_cast<int>(r.u16(e + 4)), static_cast<int>(r.u16(e + 6))) : QPoint(),
                    r.u32(e + 8), r.u32(e + 12)};
        // Compares by area; on a tie the earlier entry stays.
        if (!best || entry.width * entry.height > best->width * best->height) best = entry;
    }
    if (!best || !r.has(best->offset, best->size)) return std::nullopt;
    const QByteArray data = bytes.mid(best->offset, best->size);
    QImage image;
    if (data.startsWith("\x89PNG")) {
        image = QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32);
    } else if (auto dib = decodeDib(bytes, best->offset, best->size)) {
        image = *dib;
    }
    // Catches both a PNG that Qt could not read and a refused DIB.
    if (image.isNull()) return std::nullopt;
    return CursorImage{image, best->hotSpot};
}

CursorImage readCursorFile(const QString &path) {
    if (auto c = decodeCursorFile(ket::readFileBytes(path))) return *c;
    throw ket::RuntimeError(481, QStringLiteral("Invalid picture: %1").arg(path));
}

QCursor loadCursor(const QString &path) {
    const CursorImage c = readCursorFile(path);
    return QCursor(QPixmap::fromImage(c.image), c.hotSpot.x(), c.hotSpot.y());
}

} // namespace forms

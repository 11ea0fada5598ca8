#pragma once
// Pages as a server sends them gzip- or deflate-coded, for the page
// reader's tests.
#include <QByteArray>
#include <zlib.h>

namespace ket::test {

// `piece` `times` over, coded as gzip, or as deflate in the zlib format or
// bare.
enum class Coding { Gzip, Zlib, Bare };
inline QByteArray coded(const QByteArray &piece, int times = 1, Coding coding = Coding::Gzip) {
    const int bits = coding == Coding::Gzip ? 16 + MAX_WBITS : coding == Coding::Zlib ? MAX_WBITS : -MAX_WBITS;
    z_stream s{};
    if (deflateInit2(&s, 9, Z_DEFLATED, bits, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray out;
    char buffer[64 * 1024];
    for (int i = 0; i < times; ++i) {
        s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
        s.avail_in = uInt(piece.size());
        const int flush = i + 1 == times ? Z_FINISH : Z_NO_FLUSH;
        do {
            s.next_out = reinterpret_cast<Bytef *>(buffer);
            s.avail_out = sizeof buffer;
            deflate(&s, flush);
            out.append(buffer, qsizetype(sizeof buffer - s.avail_out));
        } while (s.avail_out == 0);
    }
    deflateEnd(&s);
    return out;
}

// The body in chunks of `piece` bytes.
inline QByteArray chunked(const QByteArray &body, qsizetype piece) {
    QByteArray out;
    for (qsizetype at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

} // namespace ket::test

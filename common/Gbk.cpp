/*
 * Converts between GBK bytes and QString. Pure ASCII input returns early; the rest goes through
 * one shared iconv descriptor per direction, used under a common lock, and a loop that grows its
 * buffer and replaces what cannot be converted.
 */
#include "common/Gbk.h"

#include <iconv.h>
#include <cerrno>
#include <mutex>

namespace ket {
namespace {

// iconv descriptors are reused: opening one costs far more than a short line.
struct Converter {
    iconv_t cd;
    Converter(const char *to, const char *from) : cd(iconv_open(to, from)) {}
    ~Converter() { if (cd != (iconv_t)-1) iconv_close(cd); }
};

QByteArray convert(Converter &conv, const char *in, size_t inLen, bool fromUnicode) {
    QByteArray out;
    if (inLen == 0) return out;
    // The descriptor is reused, so this call with null buffers puts it back in its initial state
    // before new input.
    iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    // A first guess at the room needed: 3 input bytes get 14 output bytes.
    out.resize(inLen * 2 + 8);
    char *src = const_cast<char *>(in);
    size_t srcLeft = inLen;
    char *dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        size_t r = iconv(conv.cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != (size_t)-1) break;
        // iconv has already moved src and srcLeft past what it converted, so the loop carries on
        // from there. dst must be worked out again from its offset because resize may move the
        // buffer.
        if (errno == E2BIG) {
            size_t used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        // An unconvertible or cut sequence: emit a replacement and step over
        // one input unit, as the system conversion does.
        if (dstLeft < 4) {
            size_t used = dst - out.data();
            out.resize(out.size() + 16);
            dst = out.data() + used;
            dstLeft = out.size() - used;
        }
        if (fromUnicode) {
            *dst++ = '?'; --dstLeft;
            // One UTF-16 unit is two bytes, so src stays aligned to whole units.
            src += 2; srcLeft = srcLeft >= 2 ? srcLeft - 2 : 0;
        } else {
            *dst++ = '?'; *dst++ = 0; dstLeft -= 2; // '?' in UTF-16LE
            // Only one byte is skipped, so the byte after a bad lead byte is tried again as the
            // start of a character.
            ++src; --srcLeft;
        }
    }
    out.resize(dst - out.data());
    return out;
}

// An iconv descriptor carries conversion state and must not be used by two threads at once; this
// lock covers both directions.
std::mutex g_lock;

} // namespace

QString fromGbk(const QByteArray &bytes) {
    // Plain ASCII needs no conversion; most data lines are.
    bool ascii = true;
    for (char c : bytes) if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) return QString::fromLatin1(bytes);
    std::lock_guard<std::mutex> g(g_lock);
    static Converter conv("UTF-16LE", "GBK");
    QByteArray u = convert(conv, bytes.constData(), bytes.size(), false);
    // The size is in bytes, hence the halving to count QChars. Reading the UTF-16LE bytes as QChar
    // relies on a little-endian machine.
    return QString(reinterpret_cast<const QChar *>(u.constData()), u.size() / 2);
}

QByteArray toGbk(const QString &text) {
    bool ascii = true;
    for (QChar c : text) if (c.unicode() >= 0x80) { ascii = false; break; }
    if (ascii) return text.toLatin1();
    std::lock_guard<std::mutex> g(g_lock);
    static Converter conv("GBK", "UTF-16LE");
    return convert(conv, reinterpret_cast<const char *>(text.utf16()), text.size() * 2, true);
}

} // namespace ket

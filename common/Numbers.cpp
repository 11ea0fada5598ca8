/*
 * Reads numbers out of text, narrows them to integers and writes them back as text. The reader is
 * lenient and gives 0 for text it cannot use, while the integer conversions throw an overflow
 * RuntimeError, so a value out of range never wraps around. Nothing is kept between calls.
 */
#include "common/Numbers.h"

#include "common/RuntimeError.h"

#include <cmath>
#include <limits>

namespace ket {

double val(QStringView in) {
    // Blanks anywhere in the number are passed over, as the old Val() did:
    // " 1 2" reads 12.
    QString text;
    text.reserve(in.size());
    for (QChar c : in)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') text += c;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    QString num;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) num += text[i++];
    bool digits = false;
    while (digit(i)) { num += text[i++]; digits = true; }
    if (i < n && text[i] == u'.') {
        num += text[i++];
        while (digit(i)) { num += text[i++]; digits = true; }
    }
    if (!digits) return 0.0;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype k = i + 1;
        QString e = QStringLiteral("e");
        if (k < n && (text[k] == u'+' || text[k] == u'-')) e += text[k++];
        bool expDigits = false;
        while (digit(k)) { e += text[k++]; expDigits = true; }
        if (expDigits) num += e;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

std::int64_t roundHalfEven(double v) {
    if (!std::isfinite(v)) throw RuntimeError::overflow();
    const double r = std::nearbyint(v); // default rounding mode: ties to even
    // 2^63 itself is a double but no int64: the upper bound is exclusive.
    constexpr double kLimit = 9223372036854775808.0;
    if (r < -kLimit || r >= kLimit) throw RuntimeError::overflow();
    return static_cast<std::int64_t>(r);
}

std::int16_t toInt16(double v) {
    if (!std::isfinite(v)) throw RuntimeError::overflow();
    const double r = std::nearbyint(v);
    // The rounded value is tested: 32767.4 fits as 32767, 32767.5 becomes 32768 and throws,
    // -32768.5 goes to the even -32768 and fits.
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError::overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double v) {
    if (!std::isfinite(v)) throw RuntimeError::overflow();
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError::overflow();
    return static_cast<std::int32_t>(r);
}

QString numText(double v) {
    // The size test also keeps infinity away from the cast; NaN already fails the first
    // comparison.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

QString twoDigits(int v) {
    const QString s = QStringLiteral("0") + QString::number(v);
    return s.right(2);
}

} // namespace ket

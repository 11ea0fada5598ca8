#include "common/Numbers.h"

#include "common/RuntimeError.h"

#include <cmath>
#include <limits>

namespace ket {

double val(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    QString num;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) num += text[i++];
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) { num += text[i++]; digits = true; }
    if (i < n && text[i] == u'.') {
        num += text[i++];
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) { num += text[i++]; digits = true; }
    }
    if (!digits) return 0.0;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype k = i + 1;
        QString e = QStringLiteral("e");
        if (k < n && (text[k] == u'+' || text[k] == u'-')) e += text[k++];
        bool expDigits = false;
        while (k < n && text[k].unicode() < 128 && text[k].isDigit()) { e += text[k++]; expDigits = true; }
        if (expDigits) num += e;
    }
    bool ok = false;
    double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

std::int64_t roundHalfEven(double v) {
    if (!std::isfinite(v)) throw RuntimeError::overflow();
    return static_cast<std::int64_t>(std::nearbyint(v)); // default rounding mode: ties to even
}

std::int16_t toInt16(double v) {
    if (!std::isfinite(v)) throw RuntimeError::overflow();
    const double r = std::nearbyint(v);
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
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

QString twoDigits(int v) {
    const QString s = QStringLiteral("0") + QString::number(v);
    return s.right(2);
}

} // namespace ket

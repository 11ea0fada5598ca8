#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

namespace ket {

// The number a text begins with: blanks are passed over, reading stops at the
// first other character that cannot continue the number; no number reads 0.
double val(QStringView text);

// Fractional values become integers by rounding halves to the even neighbour;
// a value beyond 64 bits throws an overflow RuntimeError.
std::int64_t roundHalfEven(double v);

// Conversion to a 16-bit integer field; a value that does not fit throws an
// overflow RuntimeError, which fails just the statement that stored it.
std::int16_t toInt16(double v);
std::int32_t toInt32(double v);

// The shortest decimal text of a number, as texts on screen show it
// ("12", "2.5", "-0.75"); no leading blank.
QString numText(double v);

// The last `n` characters of "0" padding + the number: two-digit file numbers.
QString twoDigits(int v);

} // namespace ket

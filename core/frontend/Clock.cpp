/*
 * Supplies a callable that reads local time afresh at each call, and the text form of a time.
 */
#include "core/frontend/Clock.h"

namespace ket {

Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

QString timeStamp(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

} // namespace ket

/*
 * Cuts fields from a step record by inclusive 1-based positions, shortening a field that runs past
 * the record's end.
 */
#include "core/layout/StepFields.h"

#include "common/Numbers.h"

namespace ket::layout {

QStringView recordField(QStringView record, int from, int to) {
    if (from < 1 || to < from || from > record.size()) return {};
    return record.mid(from - 1, to - from + 1);
}

double fieldNumber(QStringView record, int from, int to) {
    return val(recordField(record, from, to));
}

} // namespace ket::layout

#pragma once
#include <QStringView>

// The few step-record fields the layouts read.  Positions are 1-based; what
// lies beyond the end of a short record reads as empty.
namespace ket::layout {

QStringView recordField(QStringView record, int from, int to);
// The number a field begins with (blanks passed over), 0 when none.
double fieldNumber(QStringView record, int from, int to);

} // namespace ket::layout

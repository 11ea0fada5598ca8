#pragma once
#include <QString>

// The cursor files "ico" + two digits + ".CUR" in the program folder: 00 is
// the picture the demonstration drags with a standard pointer, 01 the
// pointer of the sample's drag steps.
namespace sample {

void writeCursors(const QString &programDir);

} // namespace sample

#pragma once
#include <QString>

// Writes the whole sample module into a folder: descriptor, bank, records,
// menu text file, pictures and cursors.  A folder that already holds a
// module (it has a "ver.txt") is emptied first; any other folder that is not
// empty is refused, so a mistyped path cannot wipe someone's files.
namespace sample {

void writeSampleModule(const QString &programDir);

} // namespace sample

#pragma once
#include <QString>

namespace ket {

// FentorExe: counts this program start in the data folder's start counter
// and says whether the updater is to be launched now: on the first start
// ever and every tenth start after it, while the automatic update option
// is on.  Each step fails alone: an unreadable counter counts as 0, an
// unwritable one is left as it is, a missing flag file means "off".
bool fentorExe(const QString &programDir, const QString &bankPath);

// The automatic update option as the cover shows it: line 1 of the flag
// file, trimmed of blanks, is "1".
bool autoUpdateOn(const QString &programDir);

// The option's check box: writes "1" or "0".  Returns false when the flag
// file cannot be written; the option then simply stays as it was stored.
bool writeAutoUpdateFlag(const QString &programDir, bool on);

} // namespace ket

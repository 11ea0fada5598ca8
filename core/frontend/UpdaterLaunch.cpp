/*
 * Decides at a program start whether the updater is due, and reads and writes the option behind
 * it. Two small files hold the state: the flag and the start counter. fentorExe advances the
 * counter whether the option is on or off, so switching it on later does not restart the cycle of
 * ten.
 */
#include "core/frontend/UpdaterLaunch.h"

#include "common/Numbers.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/frontend/Blanks.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/GuardedRead.h"

#include <cstdint>
#include <limits>

namespace ket {
namespace {

constexpr int kLaunchEvery = 10;

} // namespace

bool fentorExe(const QString &programDir, const QString &bankPath) {
    const QString flag = firstLineOrEmpty(autoUpdateFlagFile(programDir));
    const QString counterPath = dataFilePath(bankPath, filenum::kStartCounter);
    const QString line = firstLineOrEmpty(counterPath);
    int count = 0;
    try {
        count = toInt16(val(line));
    } catch (const RuntimeError &) {
        // a count beyond 16 bits is not a count: start again from 0
    }
    try {
        // At 32767 the counter stops: the line goes back as it was read.
        writeTextFile(counterPath, count < std::numeric_limits<std::int16_t>::max() ? QString::number(count + 1) : line);
    } catch (const RuntimeError &) {
    }
    // The count tested is the one read, before the increment: a stored 0 or 10 launches, while 1
    // to 9 do not. A failed write above therefore does not change the answer for this start.
    return count % kLaunchEvery == 0 && trimBlanks(flag) == QStringLiteral("1");
}

bool autoUpdateOn(const QString &programDir) {
    return trimBlanks(firstLineOrEmpty(autoUpdateFlagFile(programDir))) == QStringLiteral("1");
}

bool writeAutoUpdateFlag(const QString &programDir, bool on) {
    try {
        writeTextFile(autoUpdateFlagFile(programDir), on ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace ket

// The start counter of the data folder and the automatic update flag
// "fentor.txt": each start counts itself and launches the updater on the
// first start and every tenth after it while the flag is on.
#include "FuzzSupport.h"

#include "common/Gbk.h"
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/frontend/Blanks.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/UpdaterLaunch.h"

#include <limits>

namespace {

using ket::fuzz::check;

// The count a counter line holds: its number when that is a 16-bit one,
// else 0.
int countOf(const QString &line) {
    try {
        return ket::toInt16(ket::val(line));
    } catch (const ket::RuntimeError &) {
        return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    using namespace ket;
    // The flag file, then the counter; a part that is exactly "-" is a
    // missing file.
    const std::vector<QByteArray> parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    const QString programDir = fuzz::programFolder();
    const QString flagPath = autoUpdateFlagFile(programDir);
    const QString counterPath = dataFilePath(fuzz::bankFolder(), filenum::kStartCounter);
    fuzz::writeScratchPath(flagPath, parts[0]);
    fuzz::writeScratchPath(counterPath, parts[1]);
    if (parts[0] == "-") QFile::remove(flagPath);
    if (parts[1] == "-") QFile::remove(counterPath);

    const std::vector<QByteArray> flagLines = fuzz::byteLines(fuzz::fileBytes(flagPath));
    const std::vector<QByteArray> counterLines = fuzz::byteLines(fuzz::fileBytes(counterPath));
    // The first lines as the start reads them: a line past the length kept is cut.
    const QString flag = flagLines.empty() ? QString() : decodeLine(flagLines[0]);
    const QString counter = counterLines.empty() ? QString() : decodeLine(counterLines[0]);
    const bool on = trimBlanks(flag) == u"1";
    check(autoUpdateOn(programDir) == on, "the flag reads otherwise than its first line");

    const int count = countOf(counter);
    const bool launch = fentorExe(programDir, fuzz::bankFolder());
    check(launch == (on && count % 10 == 0), "launched otherwise than on every tenth start with the flag on");
    const QByteArray written = fuzz::fileBytes(counterPath);
    if (count < std::numeric_limits<std::int16_t>::max())
        check(written == QByteArray::number(count + 1) + "\r\n", "the counter not counted on by one");
    else
        check(written == toGbk(counter) + "\r\n", "a full counter not left as read");
    check(fuzz::fileBytes(flagPath) == (parts[0] == "-" ? QByteArray() : parts[0]), "the start changed the flag");

    // The cover's check box writes the flag the way the start reads it.
    const bool want = size % 2;
    check(writeAutoUpdateFlag(programDir, want) && autoUpdateOn(programDir) == want, "the flag does not read back");
    return 0;
}

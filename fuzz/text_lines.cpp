// Text files read line by line: readTextLine and its relatives, the guarded
// reads, the line index of the exercise builder and GBK decoding.
#include "FuzzSupport.h"

#include "common/Gbk.h"
#include "common/TextFile.h"
#include "core/frontend/GuardedRead.h"
#include "core/frontend/LineIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    using namespace ket;
    if (size == 0) return 0;
    // The first byte picks the line asked for, the rest is the file.
    const int n = static_cast<int>(static_cast<std::int8_t>(data[0]));
    const QByteArray file = fuzz::bytesOf(data + 1, size - 1);
    const QString path = fuzz::writeScratch(QStringLiteral("lines.rar"), file);
    fuzz::expectOnlyRuntimeErrors([&] {
        QString line = QStringLiteral("previous");
        (void)readTextLine(path, n, line);
        (void)readTextLine(path, n);
    });
    fuzz::expectOnlyRuntimeErrors([&] { (void)readLines(path, n); });
    fuzz::expectOnlyRuntimeErrors([&] { (void)readFirstLine(path); });
    (void)readLinesOrNone(path, n);
    (void)firstLineOrEmpty(path);
    const LineIndex index(file);
    for (int i = 1; i <= index.count(); ++i) (void)fromGbk(index.line(i).toByteArray());
    return 0;
}

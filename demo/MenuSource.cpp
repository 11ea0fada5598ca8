// Stand-in until the desktop's menu text reader is on main: the same rule,
// kept to these two functions so that the switch is one file.
#include "demo/MenuSource.h"

#include "common/TextFile.h"

namespace ket::demo {

namespace {
constexpr int kBlockLines = 15;
constexpr int kMenusPerSet = 9;
constexpr int kMaxEntries = 10;
} // namespace

QStringList drawnMenuBlock(const QString &programFolder, int set, int menuNo) {
    const int skip = (menuNo - 1) * kBlockLines + (set - 1) * kBlockLines * kMenusPerSet;
    QStringList all;
    try {
        all = readLines(programFolder + QStringLiteral("/sMenu.sys"), std::max(0, skip) + kBlockLines);
    } catch (...) {
    }
    QStringList block = all.mid(std::max(0, skip), kBlockLines);
    while (block.size() < kBlockLines) block << QString();
    return block;
}

QStringList drawnMenuEntries(const QString &line) { return line.split(u'|').mid(0, kMaxEntries); }

} // namespace ket::demo

/*
 * Cuts one menu's lines out of the menu text file and takes a row line apart. A context-menu code
 * gives the set through menuSetOfCode, readMenuBlock fetches that set's block, and menuRowAbsent
 * and menuEntries then work on its lines. No state is kept between calls.
 */
#include "core/desktop/MenuText.h"

#include "common/TextFile.h"

#include <algorithm>
#include <limits>

namespace ket::desktop {

namespace {
constexpr int kLinesPerSet = kMenuBlockLines * kMenusPerSet;
} // namespace

int menuSetOfCode(int popupCode) {
    switch (popupCode / 1000) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6:
    case 8: return 4;
    default: return 0;
    }
}

MenuBlock readMenuBlock(const QString &path, int set, int menuNo) {
    // 64-bit: a garbage menu number must not wrap the count to a small one.
    const qint64 skipped = std::max<qint64>(
        0, static_cast<qint64>(set - 1) * kLinesPerSet + static_cast<qint64>(menuNo - 1) * kMenuBlockLines);
    MenuBlock block;
    // Past the file's length the block is empty; no need to read further.
    const qint64 wanted = std::min<qint64>(skipped + kMenuBlockLines, std::numeric_limits<int>::max());
    const QStringList lines = readLines(path, static_cast<int>(wanted));
    for (qint64 i = skipped; i < lines.size() && block.lines.size() < kMenuBlockLines; ++i)
        block.lines.append(lines[static_cast<qsizetype>(i)]);
    while (block.lines.size() < kMenuBlockLines) block.lines.append(QString());
    return block;
}

QStringList menuEntries(const QString &line) {
    QStringList entries;
    qsizetype from = 0;
    // The bound drops whatever follows the tenth bar instead of joining it to the tenth entry.
    for (int k = 1; k <= kMaxMenuEntries; ++k) {
        const qsizetype bar = line.indexOf(u'|', from);
        if (bar < 0) {
            entries.append(line.mid(from));
            break;
        }
        entries.append(line.mid(from, bar - from));
        from = bar + 1;
    }
    return entries;
}

bool menuRowAbsent(const QString &line) { return line == u"0"; }

} // namespace ket::desktop

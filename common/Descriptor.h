#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ket {

// The module descriptor "ver.txt": each line is a run of six-digit groups,
// one per character of the system code page.  A single-byte code c is stored
// as c + kSingleOffset, a double-byte code (high byte first) as
// c + kDoubleOffset; everything at or below kThreshold is single-byte.  With
// these values every code 1..255 and 0x8140..0xFEFE is exactly six digits.
// The reader, the updater and the sample generator all use these.
namespace descriptor {
constexpr int kThreshold = 100255;
constexpr int kSingleOffset = 100000;
constexpr int kDoubleOffset = 200000;
constexpr int kMaxLines = 40;

// Decodes one stored line into text; the bytes of the whole line are turned
// into text at once so a double-byte character never splits.
QString decodeLine(const QString &stored);
// Encodes text into six-digit groups.
QString encodeLine(const QString &text);
} // namespace descriptor

struct ModuleInfo {
    QStringList lines;           // decoded lines 1..40 at [0..39], empty where missing
    QString moduleName;          // line 1 trimmed
    QString moduleTitle;         // line 2 trimmed
    QString bankPath;            // program folder / line 3 trimmed / (ends with a separator)
    std::int16_t moduleNo = 0;   // value of line 4
    QString unitTitle(int unit) const; // unit 0..20: line unit + 5 trimmed
};

// Reads programDir/ver.txt.  A missing file throws RuntimeError naming it;
// only the first 40 lines are read.
ModuleInfo readDescriptor(const QString &programDir);

// Writes a descriptor from plain lines (sample module and tests).
void writeDescriptor(const QString &programDir, const QStringList &lines);

} // namespace ket

/*
 * Converts descriptor lines between text and six-digit groups, and reads and writes the ver.txt
 * that holds them. Both directions go through GBK bytes: encoding adds an offset to each character
 * code and decoding takes it off again.
 */
#include "common/Descriptor.h"

#include "common/Gbk.h"
#include "common/Numbers.h"
#include "common/TextFile.h"

#include <QDir>

namespace ket {
namespace descriptor {

QString decodeLine(const QString &stored) {
    QByteArray bytes;
    for (qsizetype j = 0; j < stored.size(); j += 6) {
        const double d = val(QStringView(stored).mid(j, 6));
        const std::int64_t v = roundHalfEven(d);
        if (v == 0) continue;
        // For example, group 100065 is at or below the threshold and gives 65, the letter A, while
        // 245217 gives 45217 (0xB0A1), which goes out as the bytes B0 and A1.
        const std::int64_t code = v <= kThreshold ? v - kSingleOffset : v - kDoubleOffset;
        if (code <= 0 || code > 0xFFFF) continue; // not a character of the code page
        if (code > 255) bytes.append(static_cast<char>((code >> 8) & 0xFF));
        bytes.append(static_cast<char>(code & 0xFF));
    }
    return fromGbk(bytes);
}

QString encodeLine(const QString &text) {
    const QByteArray bytes = toGbk(text);
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        int v;
        // A byte from 0x81 up leads a pair only if another byte follows; the extra step of i then
        // keeps the second byte from being encoded again on its own.
        if (b >= 0x81 && i + 1 < bytes.size()) {
            v = ((b << 8) | static_cast<unsigned char>(bytes[i + 1])) + kDoubleOffset;
            ++i;
        } else {
            v = b + kSingleOffset;
        }
        out += QString::number(v);
    }
    return out;
}

} // namespace descriptor

QString ModuleInfo::unitTitle(int unit) const {
    // Indexes 0 to 3 hold the name, title, folder and number, so unit 0 is at index 4.
    const int idx = unit + 4;
    return idx >= 0 && idx < lines.size() ? lines[idx].trimmed() : QString();
}

ModuleInfo readDescriptor(const QString &programDir) {
    const QString path = programDir + QDir::separator() + QStringLiteral("ver.txt");
    const QStringList stored = readLines(path, descriptor::kMaxLines);
    ModuleInfo info;
    // A short file is padded with empty strings up to kMaxLines, so the fixed indexes below always
    // exist.
    for (int i = 0; i < descriptor::kMaxLines; ++i)
        info.lines << (i < stored.size() ? descriptor::decodeLine(stored[i]) : QString());
    info.moduleNo = toInt16(val(info.lines[3]));
    info.moduleName = info.lines[0].trimmed();
    info.moduleTitle = info.lines[1].trimmed();
    info.bankPath = programDir + QDir::separator() + info.lines[2].trimmed() + QDir::separator();
    return info;
}

void writeDescriptor(const QString &programDir, const QStringList &lines) {
    QStringList stored;
    for (const QString &l : lines) stored << descriptor::encodeLine(l);
    writeLines(programDir + QDir::separator() + QStringLiteral("ver.txt"), stored);
}

} // namespace ket

/*
 * Texts stay in first-use order and are never removed, so a number handed out keeps its meaning;
 * the closing text waits apart and joins only the copy that lines() builds.
 */
#include "TextTableWriter.h"

#include <stdexcept>

namespace sample {
namespace {
// Record fields give a line in three digits.
constexpr int kMaxLines = 999;
} // namespace

int TextTableWriter::lineOf(const QString &text) {
    const qsizetype at = texts_.indexOf(text);
    if (at >= 0) return int(at) + 1;
    // Checked after the lookup, so a full table still answers for texts it holds.
    if (texts_.size() >= kMaxLines) throw std::length_error("text table full");
    texts_ << text;
    return int(texts_.size());
}

void TextTableWriter::endWith(const QString &text) {
    if (!last_.isNull() && last_ != text) throw std::invalid_argument("two texts want the text table's last line");
    last_ = text;
}

QStringList TextTableWriter::lines() const {
    QStringList texts = texts_;
    if (!last_.isNull()) texts << last_;
    QStringList out;
    for (qsizetype i = 0; i < texts.size(); ++i)
        out << QString::number(i + 1).rightJustified(3, u'0') + texts[i];
    return out;
}

} // namespace sample

#include "core/desktop/TypingChecks.h"

namespace ket::desktop {

namespace {
constexpr char16_t kFirstPrintable = 33;
constexpr char16_t kLastPrintable = 126;

QString folded(QStringView s) { return trimBlanks(s).toLower(); }

QString printableOnly(QStringView s) {
    QString out;
    for (QChar c : s)
        if (c.unicode() >= kFirstPrintable && c.unicode() <= kLastPrintable) out += c;
    return out;
}
} // namespace

QString trimBlanks(QStringView s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ') ++from;
    while (to > from && s[to - 1] == u' ') --to;
    return s.sliced(from, to - from).toString();
}

bool matchesAnswer(QStringView typed, const scene::AcceptedAnswers &answers) {
    const QString t = folded(typed);
    return t == folded(answers.first) || t == folded(answers.second);
}

bool matchesAnswerExactly(QStringView typed, const scene::AcceptedAnswers &answers) {
    const QString t = trimBlanks(typed);
    return t == trimBlanks(answers.first) || t == trimBlanks(answers.second);
}

bool matchesWholeAnswer(QStringView typed, QStringView whole) { return trimBlanks(typed) == trimBlanks(whole); }

bool matchesOnEnter(QStringView typed, const scene::AcceptedAnswers &answers) {
    return matchesAnswer(typed, answers) || matchesAnswer(printableOnly(typed), answers);
}

} // namespace ket::desktop

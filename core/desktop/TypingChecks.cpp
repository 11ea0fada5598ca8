/*
 * Compares typed or selected text with the expected answers. matchesEither holds the rule for two
 * alternatives and takes the normaliser as a parameter: folded ignores case, trimBlanks keeps it.
 * The whole-answer and selection checks compare a single text and do not use that rule.
 */
#include "core/desktop/TypingChecks.h"

namespace ket::desktop {

namespace {
constexpr char16_t kFirstPrintable = 33;
constexpr char16_t kLastPrintable = 126;

QString folded(QStringView s) { return trimBlanks(s).toLower(); }

// An answer line ending in "|" (or starting with it) has an empty
// alternative, which would accept an empty box: it counts only when the
// other alternative is empty too.
template <typename Normal>
bool matchesEither(QStringView typed, const scene::AcceptedAnswers &answers, Normal normal) {
    const QString t = normal(typed);
    const QString first = normal(answers.first);
    const QString second = normal(answers.second);
    // For "yes|" only "yes" counts, so an empty box fails. When both alternatives are empty both
    // count, and only an empty or all-blank box passes.
    const bool firstCounts = !first.isEmpty() || second.isEmpty();
    const bool secondCounts = !second.isEmpty() || first.isEmpty();
    return (firstCounts && t == first) || (secondCounts && t == second);
}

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
    // from never passes to, so an all-blank text gives an empty slice within bounds.
    return s.sliced(from, to - from).toString();
}

bool matchesAnswer(QStringView typed, const scene::AcceptedAnswers &answers) {
    return matchesEither(typed, answers, folded);
}

bool matchesAnswerExactly(QStringView typed, const scene::AcceptedAnswers &answers) {
    return matchesEither(typed, answers, trimBlanks);
}

bool matchesWholeAnswer(QStringView typed, QStringView whole) { return trimBlanks(typed) == trimBlanks(whole); }

bool matchesOnEnter(QStringView typed, const scene::AcceptedAnswers &answers) {
    // The unreduced text must be tried too, because the answers are not reduced: "a b" would
    // become "ab" and miss its own answer. The second try accepts "ab" followed by a line break.
    return matchesAnswer(typed, answers) || matchesAnswer(printableOnly(typed), answers);
}

bool matchesSelection(QStringView selected, QStringView hint) { return selected.toString().toLower() == folded(hint); }

} // namespace ket::desktop

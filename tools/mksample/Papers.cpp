#include "Papers.h"

#include "BankFiles.h"

#include <algorithm>

namespace sample {
namespace {

// Every (unit, question) once, taking the units in turn.
QStringList roundRobin(const std::vector<Unit> &units) {
    QStringList codes;
    size_t longest = 0;
    for (const Unit &u : units) longest = std::max(longest, u.questions.size());
    for (size_t q = 0; q < longest; ++q)
        for (size_t u = 0; u < units.size(); ++u)
            if (q < units[u].questions.size()) codes << questionCode(int(u), int(q) + 1);
    return codes;
}

QStringList fortyFrom(const QStringList &pool) {
    QStringList codes;
    while (!pool.isEmpty() && codes.size() < kCodesPerPaper) codes << pool[codes.size() % pool.size()];
    return codes;
}

} // namespace

std::vector<QStringList> samplePapers(const std::vector<Unit> &units) {
    const QStringList pool = roundRobin(units);
    QStringList reversed = pool;
    std::reverse(reversed.begin(), reversed.end());
    // Paper 1 in order, paper 2 from the other end.
    return {fortyFrom(pool), fortyFrom(reversed)};
}

} // namespace sample

#pragma once
// The questions of a bank's units as its files hold them: each with its
// question list line and its own step records, cut from the unit's step
// file by the step counts of its question list.
#include "common/Numbers.h"
#include "common/TextFile.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace ket::test {

struct BankQuestion {
    int unit;          // 0-based, as the step files number them
    int number;        // 1-based
    QString line;      // its question list line
    QStringList records;
};

// `dataFile(n)` names the bank's data file n: 20 + unit the steps, 70 + unit
// the question list.
inline std::vector<BankQuestion> bankQuestions(int units, const std::function<QString(int)> &dataFile) {
    std::vector<BankQuestion> out;
    for (int u = 0; u < units; ++u) {
        const QStringList list = readLines(dataFile(70 + u));
        const QStringList steps = readLines(dataFile(20 + u));
        int next = 0;
        for (int q = 0; q < list.size() && !list[q].trimmed().isEmpty(); ++q) {
            const int count = int(val(QStringView(list[q]).mid(4, 2)));
            out.push_back({u, q + 1, list[q], steps.mid(next, count)});
            next += count;
        }
    }
    return out;
}

} // namespace ket::test

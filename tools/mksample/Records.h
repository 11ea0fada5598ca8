#pragma once
#include "SampleTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

// What an examinee has left behind in "ksdata" and the data folder: an exam
// on paper 1 with its time, score and uncompleted questions, some progress
// in the units, and the paper's last build time.
namespace sample {

struct ExamHistory {
    QString time;               // "yyyy-mm-dd hh:mm:ss"
    QList<int> uncompleted;     // 1-based positions in paper 1
    QString score() const;      // 2.5 points per completed question
};
const ExamHistory &paperOneHistory();

// Paper 1's wrong-question list: the codes at the uncompleted positions, in
// paper order, side by side.
QString wrongQuestionLine(const QStringList &paperOneCodes);
// Unit progress lines as the cover keeps them: one per unit of the 25 it
// rewrites, "T" for a question done; units beyond the sample's are empty.
QStringList unitProgressLines(const std::vector<Unit> &units);

void writeRecords(const QString &programDir, const QString &bankPath, const std::vector<Unit> &units,
                  const std::vector<QStringList> &papers);

} // namespace sample

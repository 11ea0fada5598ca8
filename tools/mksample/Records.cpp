#include "Records.h"

#include "ModuleFacts.h"

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/frontend/DataFiles.h"

#include <QDir>

namespace sample {
namespace {

using namespace Qt::StringLiterals;

constexpr double kPointsPerQuestion = 2.5;
constexpr int kProgressLines = 25;

// Questions done in each unit (1-based); a unit not listed has none.
const QList<QList<int>> kDone{{1, 2, 4, 6}, {1, 2, 3, 6}};

} // namespace

QString ExamHistory::score() const {
    constexpr int kQuestions = 40;
    return ket::numText((kQuestions - uncompleted.size()) * kPointsPerQuestion);
}

const ExamHistory &paperOneHistory() {
    static const ExamHistory h{u"2024-05-31 14:30:09"_s, {3, 8, 15, 22, 31, 37}};
    return h;
}

QString wrongQuestionLine(const QStringList &paperOneCodes) {
    QString line;
    for (int position : paperOneHistory().uncompleted) line += paperOneCodes.value(position - 1);
    return line;
}

QStringList unitProgressLines(const std::vector<Unit> &units) {
    QStringList lines;
    for (size_t u = 0; u < units.size(); ++u) {
        QString flags;
        for (size_t q = 1; q <= units[u].questions.size(); ++q)
            flags += kDone.value(int(u)).contains(int(q)) ? u'T' : u'F';
        lines << flags;
    }
    while (lines.size() < kProgressLines) lines << QString();
    return lines;
}

void writeRecords(const QString &programDir, const QString &bankPath, const std::vector<Unit> &units,
                  const std::vector<QStringList> &papers) {
    QDir(programDir).mkpath(u"ksdata"_s);
    const ExamHistory &h = paperOneHistory();
    // Three lines a paper: time, best score, and one nobody reads.
    QStringList exams{h.time, h.score(), QString()};
    for (size_t p = 1; p < papers.size(); ++p) exams << QString() << QString() << QString();
    ket::writeLines(ket::examRecordFile(programDir), exams);
    ket::writeTextFile(ket::wrongQuestionFile(programDir, 0), wrongQuestionLine(papers.front()));
    ket::writeLines(ket::unitProgressFile(programDir), unitProgressLines(units));

    // The start time of paper 1's exam build, none yet for the others.
    QStringList starts{u"2024-05-31 14:30:02"_s};
    while (starts.size() < int(papers.size())) starts << QString();
    ket::writeLines(ket::dataFilePath(bankPath, ket::filenum::kStartTime), starts);
    ket::writeTextFile(ket::dataFilePath(bankPath, ket::filenum::kBankVersion), moduleFacts().bankVersion);
    ket::writeTextFile(ket::dataFilePath(bankPath, ket::filenum::kDataCheck), QString::number(moduleFacts().number));
    // Off, so that starting the sample never launches the updater.
    ket::writeTextFile(ket::autoUpdateFlagFile(programDir), u"0"_s);
}

} // namespace sample

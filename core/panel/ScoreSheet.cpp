/*
 * Turns the question statuses held in ModData into a score, a wrong-question list and an updated
 * exam record, and writes the last two to disk. recordHandIn drives the work: readInputs loads the
 * files first, the helpers compute from what was read, and the two writes run when nothing is
 * missing. A write refused with a RuntimeError is kept as text in the HandIn, from which
 * handInNotRecordedMessage builds the examinee's message.
 */
#include "core/panel/ScoreSheet.h"

#include "common/Gbk.h"
#include "common/Numbers.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"
#include "core/frontend/Clock.h"
#include "core/frontend/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ket::panel {

namespace {

constexpr double kPointsPerQuestion = 2.5;
const QString kNotRecorded = QStringLiteral("-1");

// The array is indexed by the question number itself, which is why the loops run from 1 and
// element 0 is not counted.
bool completed(const Statuses &status, int q) { return status[static_cast<size_t>(q)] == state::kCompleted; }

// The line of paper P's time and best score in the table (0-based).
int timeLine(int paper) { return kRecordLinesPerPaper * paper; }

} // namespace

// 2.5 has an exact binary form, so the repeated addition gathers no rounding error: 37 completed
// questions give exactly 92.5.
double paperScore(const Statuses &status) {
    double score = 0;
    for (int q = 1; q <= state::kMaxQuestions; ++q)
        if (completed(status, q)) score += kPointsPerQuestion;
    return score;
}

QString scoreCaption(double score) { return QStringLiteral("得分：") + numText(score) + QStringLiteral("分"); }

QString wrongQuestionCodes(const QString &paperLine, const Statuses &status) {
    QString codes;
    // Question 3 starts at 0-based offset 4 * 3 - 4 = 8. A line too short for a question adds
    // fewer characters or none, so an empty paper line gives an empty list.
    for (int q = 1; q <= state::kMaxQuestions; ++q)
        if (!completed(status, q)) codes += paperLine.mid(4 * q - 4, 4);
    return codes;
}

bool wrongQuestionReviewOffered(const QString &seatNo) {
    static const QString kNoReview = QStringLiteral("aAａＡ");
    // The empty test must come first, because front() needs at least one character; an empty seat
    // number is therefore offered the review.
    return seatNo.isEmpty() || !kNoReview.contains(seatNo.front());
}

QStringList recordExam(QStringList records, int paper, double score, const QString &examStartTime,
                       const QDateTime &now) {
    while (records.size() < kRecordTableLines) records << QString();
    const int time = timeLine(paper);
    // Both of the paper's lines must fit before either is touched. Paper 14 uses indexes 42 and 43
    // and passes; paper 15 would need 45 and 46, so the table comes back padded but otherwise
    // unchanged.
    if (paper < 0 || time + 1 >= kRecordTableLines) return records;
    QString &best = records[time + 1];
    records[time] = examStartTime;
    if (examStartTime != kNotRecorded) {
        if (val(best) < score) best = numText(score);
    } else {
        records[time] = timeStamp(now);
    }
    return records;
}

QByteArray examRecordBytes(const QStringList &records, int paperCount) {
    // The clamp keeps the count within the table: 20 papers would ask for 60 lines and get 45, and
    // a negative count gives none, leaving just the closing CR LF.
    const int lines = std::clamp(paperCount * kRecordLinesPerPaper, 0, kRecordTableLines);
    QString text;
    for (int i = 0; i < lines; ++i) text += records.value(i) + QStringLiteral("\r\n");
    return toGbk(text + QStringLiteral("\r\n"));
}

QStringList questionTooltips(const QStringList &questionLines) {
    QStringList tips;
    // The number is filled in before the question text is appended, so a "%1" inside that text is
    // left as it stands.
    for (int q = 1; q <= kTooltipLines; ++q)
        tips << QStringLiteral("第%1题： ").arg(q) + questionLines.value(q - 1).mid(6);
    return tips;
}

namespace {

// The inputs of a hand-in, each read whole before anything is written.
struct Inputs {
    // The paths are kept beside the contents so that recordHandIn writes the exam record back to
    // the very path it was read from.
    QString paperIndex, ksdata, examRecords, questionList;
    QString paperLine;
    QStringList records;
    QStringList questionLines;
    QStringList missing;
};

Inputs readInputs(const QString &programDir) {
    Inputs in;
    in.paperIndex = dataFile(filenum::kPaperIndex);
    in.ksdata = QDir::cleanPath(ksdataPath(programDir, QString()));
    in.examRecords = examRecordFile(programDir);
    in.questionList = ModData.QuestionListPath;

    if (fileExists(in.paperIndex)) in.paperLine = readTextLine(in.paperIndex, ModData.SetIndex + 3);
    else in.missing << in.paperIndex;
    // With the folder missing, the exam record file is neither looked for nor named, so `missing`
    // gets one entry from this chain.
    if (!QFileInfo(in.ksdata).isDir()) in.missing << in.ksdata;
    else if (fileExists(in.examRecords)) in.records = readLines(in.examRecords, kRecordTableLines);
    else in.missing << in.examRecords;
    // The tooltips are shown whatever else is missing.
    if (fileExists(in.questionList)) in.questionLines = readLines(in.questionList, kTooltipLines);
    else in.missing << in.questionList;
    return in;
}

// The error that refused `write`, empty when it went through.
template <typename Write>
QString refusalOf(Write write) {
    // Other exception types are not caught here and pass on to the caller of recordHandIn.
    try {
        write();
    } catch (const RuntimeError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

HandIn recordHandIn(const QString &programDir, const QDateTime &now) {
    const Inputs in = readInputs(programDir);
    HandIn out;
    out.score = paperScore(ModData.QuestionStatus);
    out.wrongCodes = wrongQuestionCodes(in.paperLine, ModData.QuestionStatus);
    out.tooltips = questionTooltips(in.questionLines);
    out.missing = in.missing;
    // The score, codes and tooltips are already filled in, so the caller can show them even when
    // nothing gets recorded.
    if (!out.missing.isEmpty()) return out;

    const QStringList records = recordExam(in.records, ModData.SetIndex, out.score, ModData.ExamStartTime, now);
    const QString wrongList = wrongQuestionFile(programDir, ModData.SetIndex);
    out.wrongListFailure = refusalOf([&] { writeTextFile(wrongList, out.wrongCodes); });
    out.recordFailure = refusalOf([&] { writeFileBytes(in.examRecords, examRecordBytes(records, ModData.PaperCount)); });
    return out;
}

QString handInNotRecordedMessage(const HandIn &handIn) {
    // A missing input leaves both records unwritten.
    const bool scoreLost = !handIn.missing.isEmpty() || !handIn.recordFailure.isEmpty();
    const bool wrongListLost = !handIn.missing.isEmpty() || !handIn.wrongListFailure.isEmpty();
    // Meant for a hand-in whose recorded() is false: the last branch names the wrong questions
    // without testing that they were lost.
    const QString lost = scoreLost && wrongListLost ? QStringLiteral("成绩和错题")
                         : scoreLost                ? QStringLiteral("成绩")
                                                    : QStringLiteral("错题");
    QString text = QStringLiteral("本次考试的") + lost + QStringLiteral("没有记录下来：");
    for (const QString &path : handIn.missing)
        text += QStringLiteral("\r\n找不到 ") + QDir::toNativeSeparators(path);
    // After recordHandIn these texts are empty whenever something is missing, since it returned
    // before writing; the two kinds of reason do not mix.
    for (const QString &failure : {handIn.wrongListFailure, handIn.recordFailure})
        if (!failure.isEmpty()) text += QStringLiteral("\r\n") + failure;
    return text;
}

} // namespace ket::panel

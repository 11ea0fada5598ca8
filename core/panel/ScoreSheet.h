#pragma once
#include "core/state/ModData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// What the score sheet makes of a handed-in paper: the score, the list of
// the questions not completed, the exam record and the tooltips of its grid.
namespace ket::panel {

using Statuses = std::array<std::int16_t, state::kMaxQuestions + 1>;

// 2.5 points a completed question, 100 for all 40.  The examinee's mark
// plays no part: only completion counts.
double paperScore(const Statuses &status);
// "得分：" + the score in its shortest decimal form + "分".
QString scoreCaption(double score);

// The four-character codes of the questions not completed, in question
// order, taken from the paper's line of the paper index (question i at
// characters 4i-3 to 4i).
QString wrongQuestionCodes(const QString &paperLine, const Statuses &status);

// Examinees whose seat number begins with a, A, ａ or Ａ are offered no
// review of their wrong questions.
bool wrongQuestionReviewOffered(const QString &seatNo);

// The exam record file: three lines a paper (time of the last examination,
// best score, a line kept as it is), read into a table of 45 lines.
constexpr int kRecordLinesPerPaper = 3;
constexpr int kRecordTableLines = 45;
constexpr int kTooltipLines = state::kMaxQuestions;

// The table after a hand-in of paper `paper` with `score`.  The time line
// takes `examStartTime`, or `now` when that is "-1" (the answer was shown
// during the examination), which also leaves the best score alone; else the
// best score changes only when the new one is higher.  A paper beyond the
// table changes nothing.
QStringList recordExam(QStringList records, int paper, double score, const QString &examStartTime,
                       const QDateTime &now);
// The file's bytes: the three lines of papers 0 .. paperCount-1 (at most
// what the table holds), each ended by CR LF, then one more CR LF; GBK.
QByteArray examRecordBytes(const QStringList &records, int paperCount);

// "第" + i + "题： " + the question list line's text from character 7, for
// questions 1 to 40 (a missing line gives an empty text).
QStringList questionTooltips(const QStringList &questionLines);

// The hand-in as the score sheet's creation records it, from ModData
// (SetIndex, QuestionStatus, ExamStartTime, PaperCount, BankPath, FileExt,
// QuestionListPath).  Every input is read before anything is written: when
// the paper index, the exam record file, the question list or the ksdata
// folder is missing, nothing is written (the exam record file is never
// created here) and `missing` names what was not found.  Otherwise the
// wrong-question list and the exam record are written each on its own, so
// that one refused record never costs the examinee the other.
struct HandIn {
    double score = 0;
    QString wrongCodes;
    QStringList tooltips;
    QStringList missing;      // paths, in the order they were looked for
    QString wrongListFailure; // the error that refused the wrong-question list, empty when written
    QString recordFailure;    // the error that refused the exam record, empty when written

    bool recorded() const { return missing.isEmpty() && wrongListFailure.isEmpty() && recordFailure.isEmpty(); }
};
HandIn recordHandIn(const QString &programDir, const QDateTime &now);

// The examinee's message about a hand-in not wholly recorded: what was not
// written (the score, the wrong questions or both), then why, one reason a
// line.
QString handInNotRecordedMessage(const HandIn &handIn);

} // namespace ket::panel

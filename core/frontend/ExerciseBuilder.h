#pragma once
#include "core/frontend/Clock.h"
#include "core/state/ModData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ket {

class LineIndex;

// A question code: four characters UUQQ read as a number c; unit c / 100,
// question c mod 100 (0 behaves as 1).  A field without a number is code 0.
struct QuestionCode {
    int unit = 0;
    int question = 0;
};
QuestionCode questionCode(QStringView field);
// Code k (1-based) of a run of codes: characters 4k-3 to 4k.
QStringView codeField(const QString &codes, int k);

// A build holds at most 40 questions, and the StepStart table the starts of
// at most 44 question lines.
constexpr int kMaxCodes = state::kMaxQuestions;
constexpr int kMaxQuestionLines = 44;
constexpr int kStartTimeLines = 16;

// The two working files of one build, filled from the bank's unit files:
// for each code, line q of the unit's question list (its last line when
// the list is shorter) and the records of that question in the unit's step
// file, which start after the record counts of the lines before it.  Each
// unit file is read once per build however many codes name it, and the
// step files one at a time; the bank does not change during a build.
class ExerciseCopy {
public:
    ExerciseCopy();
    ~ExerciseCopy();

    // Copies codes 1..count of `codes`.  On a failure the output holds what
    // copying code by code would have written before it, and the error goes
    // on: a bad code or an unusable question list stops before that
    // question, a missing step file just after its question line.
    void copy(const QString &codes, int count);
    // copy, then write slot `slot` (step file, then question list), also
    // when the copy fails half-way.
    void copyAndWrite(const QString &codes, int count, int slot);
    // Writes what was copied into slot `slot` (step file, then question list).
    void writeSlot(int slot) const;

    const QByteArray &steps() const { return steps_; }
    const QByteArray &questions() const { return questions_; }

private:
    struct Question;
    Question copyQuestion(QStringView codeText);
    const LineIndex &questionList(int unit);

    std::map<int, std::unique_ptr<LineIndex>> lists_;
    QByteArray steps_;
    QByteArray questions_;
};

// Paper builder (InitShiTI of the login): slot SetIndex from paper index
// line SetIndex + 3, always 40 codes, then the start time stamp.  Not
// guarded: a missing file throws RuntimeError naming it.
void buildPaper(const Clock &clock);

// The two review builders differ only in these rows.
enum class ReviewSource { ScoreSheet, Cover };
struct ReviewRules {
    ReviewSource source;
    bool reportsFailures;    // failure -> the "no wrong questions" message; else it throws
    bool clearsAllStatuses;  // the start resets all 40 statuses, not only the review's
};
const ReviewRules &reviewRules(ReviewSource source);

// What the window does after a review build: start the exercise (its
// window steps), or show `message` with the application title and stay.
struct ReviewOutcome {
    bool start = false;
    QString message;
};
extern const QString kNoWrongQuestionsMessage;

// Review builder (InitShiTI of the cover): the whole four-character codes
// of the first line of paper SetIndex's wrong-question list (at most 40)
// into slot 19, then the start's state steps of its form, ReviewCodes
// included.  A list without a whole code starts nothing and returns the
// message.  A build that fails changes neither the exercise state nor slot
// 19's files.
ReviewOutcome buildReview(ReviewSource source, const QString &programDir);
// The same build on `codes` (InitShiTI of the score sheet, on the hand-in's
// own wrong questions): the list file may hold something else when the
// hand-in could not write it.
ReviewOutcome buildReviewOf(ReviewSource source, const QString &codes);

// Fills StepStart from the question list QuestionListPath, reading each line
// into QuestionLine, up to the first blank line and at most 44 lines.
void buildStepStart();

// Rewrites the start time file with paperCount lines, line paper + 1 being
// `now`.  A missing file counts as empty; lines past the 16th are not kept.
void stampStartTime(const QString &path, int paper, int paperCount, const QDateTime &now);

} // namespace ket

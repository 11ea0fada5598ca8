/*
 * Puts the shared ModData record into the state an exam, a unit practice or a review starts from.
 * Small setters each cover one group of fields, and the starters chain them. Order matters:
 * setKind chooses the slot, setExercisePaths derives the file paths from it, and buildStepStart
 * then reads the question list at that path. A table holds what differs between the kinds.
 */
#include "core/frontend/StartState.h"

#include "common/TextFile.h"
#include "core/frontend/Blanks.h"
#include "core/frontend/Clock.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/state/ModData.h"

#include <algorithm>

namespace ket {
namespace {

struct KindRow {
    ExerciseKind kind;
    std::int16_t fileBase;
    std::int16_t runMode;
    bool fixedReviewIndex;
};

const KindRow kKinds[] = {
    {ExerciseKind::Exam, state::kPaperFileBase, state::kExam, false},
    {ExerciseKind::Unit, state::kUnitFileBase, state::kPractice, false},
    {ExerciseKind::Review, state::kUnitFileBase, state::kPractice, true},
};

const KindRow &kindRow(ExerciseKind kind) {
    // The result is dereferenced unchecked, so a new ExerciseKind needs its row in kKinds.
    return *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindRow &r) { return r.kind == kind; });
}

constexpr std::int16_t kMinutes = 50;

} // namespace

void setKind(ExerciseKind kind, int setIndex) {
    const KindRow &row = kindRow(kind);
    ModData.FileBase = row.fileBase;
    ModData.RunMode = row.runMode;
    // A review ignores the setIndex argument and takes the fixed index instead.
    ModData.SetIndex = static_cast<std::int16_t>(row.fixedReviewIndex ? state::kReviewSet : setIndex);
}

void setExercisePaths() {
    ModData.FileExt = QString::fromLatin1(kBankExt);
    ModData.TextTablePath = dataFile(filenum::kTextTable);
    ModData.StepFilePath = stepFileOfSlot(exerciseSlot());
    ModData.QuestionListPath = questionListOfSlot(exerciseSlot());
}

void resetCounters() {
    ModData.QuestionNo = 1;
    ModData.StepNo = 1;
    ModData.MinutesLeft = kMinutes;
}

// A mark belongs to its status: whatever clears the one clears the other.
void clearStatuses() {
    // Questions count from 1, so status entry 0 is left alone.
    std::fill(ModData.QuestionStatus.begin() + 1, ModData.QuestionStatus.end(), 0);
    ModData.Marked.fill(false);
}

// Relies on QuestionCount being set already; entries beyond it keep their values.
void setReviewFlags() {
    for (int i = 1; i <= ModData.QuestionCount; ++i) {
        ModData.QuestionStatus[i] = state::kNotVisited;
        ModData.Marked[i] = false;
        ModData.DoneFlag[i] = QStringLiteral("F");
    }
}

void stampExamStart(const QDateTime &now) { ModData.ExamStartTime = timeStamp(now); }

void paperStarter(int paper) {
    ModData.QuestionCount = kMaxCodes;
    setKind(ExerciseKind::Exam, paper);
}

void reviewStarter(int paper) {
    ModData.RunMode = state::kPractice;
    ModData.QuestionNo = 1;
    // SetIndex names the paper whose wrong-question list buildReview reads. The build then
    // replaces it with the review's own index, while ReviewPaper still holds the paper's number.
    ModData.SetIndex = static_cast<std::int16_t>(paper);
    ModData.ReviewPaper = static_cast<std::int16_t>(paper);
}

UnitStart unitStarter(int unit, const QString &programDir) {
    // Rejected before anything is written, so NotOffered leaves ModData as it was.
    if (unit < 0 || unit >= filenum::kMaxUnits) return UnitStart::NotOffered;
    ModData.QuestionCount = kMaxCodes;
    setKind(ExerciseKind::Unit, unit);
    setExercisePaths();
    resetCounters();
    buildStepStart();
    const QString line = readTextLine(unitProgressFile(programDir), unit + 1);
    // A unit of more than 40 questions practises the 40 the state can hold.
    const int count = std::min<int>(trimBlanks(line).size(), kMaxCodes);
    if (count == 0) return UnitStart::NoQuestions;
    ModData.QuestionCount = static_cast<std::int16_t>(count);
    // Each character of the progress line is one question's done flag: character 1 goes to
    // DoneFlag[1], and so on.
    for (int i = 1; i <= count; ++i) ModData.DoneFlag[i] = line.mid(i - 1, 1);
    clearStatuses();
    ModData.QuestionNo = 1;
    return UnitStart::Started;
}

void examStartState(const QDateTime &now) {
    clearStatuses();
    stampExamStart(now);
}

void reviewStartState(bool clearAllStatuses) {
    setKind(ExerciseKind::Review);
    setExercisePaths();
    resetCounters();
    buildStepStart();
    // When skipped, statuses past the review's QuestionCount survive, since setReviewFlags resets
    // only 1..QuestionCount.
    if (clearAllStatuses) clearStatuses();
    setReviewFlags();
}

const PanelCaptions &panelCaptions(ExerciseKind kind) {
    static const PanelCaptions exam{QStringLiteral("考生信息"), QStringLiteral("操作提示"), QStringLiteral("结束考试"),
                                    false, std::nullopt, std::nullopt, true, false};
    static const PanelCaptions unit{QStringLiteral("手把手教"), QStringLiteral("操作演示"), QStringLiteral("结束练习"),
                                    true, QStringLiteral("单元练习-"), std::nullopt, false, false};
    // lblUnit is an empty string here, not nullopt, so the caption is blanked instead of being
    // left as it is.
    static const PanelCaptions review{QStringLiteral("手把手教"), QStringLiteral("操作演示"), QStringLiteral("结束复习"),
                                      true, QStringLiteral("错题复习-"), QString(), false, true};
    switch (kind) {
    case ExerciseKind::Exam: return exam;
    case ExerciseKind::Unit: return unit;
    case ExerciseKind::Review: break;
    }
    return review;
}

} // namespace ket

#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The codes the record's members take, named once for every window.
namespace ket::state {

// RunMode.
inline constexpr std::int16_t kHandHolding = 1; // hint text and frames; also while a demonstration runs
inline constexpr std::int16_t kPractice = 2;    // units, reviews, an exam after its answer was shown
inline constexpr std::int16_t kExam = 3;

// FileBase: added to SetIndex, it gives the exercise slot of the files.
inline constexpr std::int16_t kPaperFileBase = 0;  // a mock paper and its whole-paper review
inline constexpr std::int16_t kUnitFileBase = 20;  // a unit, or a wrong-question review

// SetIndex during a wrong-question review.
inline constexpr std::int16_t kReviewSet = -1;

// Questions of an exercise at most (QuestionStatus, DoneFlag, the panel's grid).
inline constexpr int kMaxQuestions = 40;

// QuestionStatus.
inline constexpr std::int16_t kNotVisited = 0;
inline constexpr std::int16_t kVisited = 1;
inline constexpr std::int16_t kCompleted = 9;

// ActionNo of a step that moves on by itself a second after its build.
inline constexpr int kAutoNext = 8888;

} // namespace ket::state


// The one process-wide record of the installed module and the running
// exercise.  Every window reads and writes its members directly.  Arrays are
// indexed from 1 as the rest of the program counts questions; element 0 is
// unused.
struct ModDataRecord {
    std::int16_t ReviewPaper = 0;
    // The codes a wrong-question review was built from, question i's at
    // characters 4i-3 to 4i: its end prunes these, not whatever the list
    // file holds by then.
    QString ReviewCodes;
    std::int16_t FileBase = 0;                 // kPaperFileBase or kUnitFileBase
    std::array<QString, ket::state::kMaxQuestions + 1> DoneFlag{};        // "T" / "F" per question
    std::int16_t QuestionCount = 0;
    std::int16_t UnitCount = 0;
    QString ExamStartTime;                     // "yyyy-mm-dd hh:mm:ss", "-1" or empty
    double ScaleX = 0.0;
    double ScaleY = 0.0;
    std::int16_t PaperCount = 0;
    std::int16_t ModuleNo = 0;
    std::int16_t DemoRunning = 0;              // -1 true, 0 false
    std::int32_t ImeLayout = 0;
    QString ModuleTitle;
    QString ModuleName;
    std::int16_t ExerciseEnded = 0;            // -1 true, 0 false
    std::int16_t RunMode = 0;                  // kHandHolding, kPractice or kExam
    QString BankPath;                          // data folder, ends with a separator
    QString StepFilePath;
    QString TextTablePath;
    QString QuestionListPath;
    QString QuestionLine;
    QString StepRecord;
    QString FileExt;
    std::int16_t QuestionNo = 0;
    std::int16_t StepNo = 0;
    std::int16_t SetIndex = 0;                 // paper or unit index, kReviewSet in a review
    QString ExamineeName;
    QString SeatNo;
    QString BatchNo;
    QString ArchiveNo;
    QString IdCardNo;
    std::int16_t MinutesLeft = 0;
    std::array<std::int16_t, ket::state::kMaxQuestions + 1> QuestionStatus{}; // kNotVisited, kVisited, kCompleted
    // The examinee's mark ("标识本题") per question, kept apart from the
    // status so that marking a completed question keeps it completed; the
    // next load of the question clears it.
    std::array<bool, ket::state::kMaxQuestions + 1> Marked{};
    std::array<std::int16_t, 46> StepStart{};
};

extern ModDataRecord ModData;

// Truth values as the record stores them.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace ket {

// The exercise state that each way of starting an exercise sets.  The
// window steps of a start (unloading the starter, the panel's grid and
// captions, showing the windows) are the windows' own; these functions are
// the steps that touch nothing but ModData, each named for what it sets.
enum class ExerciseKind { Exam, Unit, Review };

// FileBase, RunMode and SetIndex of the kind (a review's SetIndex is -1,
// the others take `setIndex`).
void setKind(ExerciseKind kind, int setIndex = 0);
// FileExt, TextTablePath, StepFilePath and QuestionListPath of the slot
// FileBase + SetIndex.
void setExercisePaths();
// QuestionNo 1, StepNo 1, MinutesLeft 50.
void resetCounters();
// All 40 question statuses 0 and no mark.
void clearStatuses();
// Statuses 1..QuestionCount 0, unmarked, and their done flags "F".
void setReviewFlags();
// ExamStartTime = now.
void stampExamStart(const QDateTime &now);

// The cover's paper tile: the login then builds and starts the paper.
void paperStarter(int paper);
// The cover's "错题复习" label, before the cover's review builder runs.
void reviewStarter(int paper);

// The cover's unit tile: setKind, setExercisePaths, resetCounters,
// buildStepStart, the unit's progress line into QuestionCount and DoneFlag,
// clearStatuses and QuestionNo 1.  Not guarded: a missing
// question list or progress file throws RuntimeError naming it.
enum class UnitStart {
    Started,
    NoQuestions, // the unit's progress line is empty: nothing to practise
    NotOffered,  // no unit of the bank has this index
};
UnitStart unitStarter(int unit, const QString &programDir);

// The exam's state steps at the end of the login's progress bar:
// clearStatuses, stampExamStart.
void examStartState(const QDateTime &now);
// A review's state steps after its build: setKind, setExercisePaths,
// resetCounters, buildStepStart, clearStatuses (when asked), setReviewFlags.
void reviewStartState(bool clearAllStatuses);

// What the start sets on the question panel, by kind; an empty optional
// leaves the caption as it is.
struct PanelCaptions {
    QString cmdCZTS;
    QString command1;
    QString cmdEnd;
    bool picUnitVisible;
    std::optional<QString> lblBiao;
    std::optional<QString> lblUnit;
    bool gridButtonFace;      // every grid button back to the button face colour
    bool gridHideBeyondCount; // grid buttons QuestionCount + 1 .. 40 hidden
};
const PanelCaptions &panelCaptions(ExerciseKind kind);

} // namespace ket

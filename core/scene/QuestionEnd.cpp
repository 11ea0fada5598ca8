/*
 * Records the current question as finished, then builds the panel captions from the changed
 * record. Marking comes first so that a question just marked is no longer listed as unfinished.
 */
#include "core/scene/QuestionEnd.h"

#include "core/scene/StepNavigation.h"

namespace ket::scene {

namespace {

bool questionInRange(const ModDataRecord &m) { return m.QuestionNo >= 1 && m.QuestionNo <= state::kMaxQuestions; }
} // namespace

void markCompleted(ModDataRecord &m) {
    if (questionInRange(m)) m.QuestionStatus[static_cast<size_t>(m.QuestionNo)] = state::kCompleted;
}

PanelTexts markQuestionEnd(ModDataRecord &m) {
    PanelTexts t;
    markCompleted(m);
    if (m.FileBase == state::kUnitFileBase) {
        if (questionInRange(m)) m.DoneFlag[static_cast<size_t>(m.QuestionNo)] = kDoneFlag.toString();
        t.LblUnit = unfinishedByDoneFlag(m.DoneFlag, m.QuestionCount);
        t.LblBiao = unitTitle(m.SetIndex, m.QuestionNo, m.QuestionCount, true);
    }
    // Follows the unit branch so that a review sharing the unit file base ends with the review
    // title and the status list, replacing the captions set above.
    if (m.SetIndex == state::kReviewSet) t.LblBiao = reviewTitle(m.QuestionNo, m.QuestionCount);
    if (m.SetIndex == state::kReviewSet || m.FileBase == state::kPaperFileBase) t.LblUnit = unfinishedByStatus(m.QuestionStatus, m.QuestionCount);
    return t;
}

} // namespace ket::scene

#include "core/scene/QuestionEnd.h"

#include "core/scene/StepNavigation.h"

namespace ket::scene {

namespace {
constexpr int kUnitFileBase = 20;
constexpr int kReviewSet = -1;
constexpr int kLastQuestion = 40;

bool questionInRange(const ModDataRecord &m) { return m.QuestionNo >= 1 && m.QuestionNo <= kLastQuestion; }
} // namespace

void markCompleted(ModDataRecord &m) {
    if (questionInRange(m)) m.QuestionStatus[static_cast<size_t>(m.QuestionNo)] = kQuestionCompleted;
}

PanelTexts markQuestionEnd(ModDataRecord &m) {
    PanelTexts t;
    markCompleted(m);
    if (m.FileBase == kUnitFileBase) {
        if (questionInRange(m)) m.DoneFlag[static_cast<size_t>(m.QuestionNo)] = kDoneFlag.toString();
        t.LblUnit = unfinishedByDoneFlag(m.DoneFlag, m.QuestionCount);
        t.LblBiao = unitTitle(m.SetIndex, m.QuestionNo, m.QuestionCount, true);
    }
    if (m.SetIndex == kReviewSet) t.LblBiao = reviewTitle(m.QuestionNo, m.QuestionCount);
    if (m.SetIndex == kReviewSet || m.FileBase == 0) t.LblUnit = unfinishedByStatus(m.QuestionStatus, m.QuestionCount);
    return t;
}

} // namespace ket::scene

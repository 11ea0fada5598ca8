#pragma once
#include "core/state/ModData.h"

#include <QString>
#include <optional>

// What the end record ("9999") of a question changes in the exercise state
// and on the question panel, on the practice desktop.
namespace ket::scene {

// Captions of the question panel to write; an empty optional leaves one.
struct PanelTexts {
    std::optional<QString> LblBiao;
    std::optional<QString> LblUnit;
    bool operator==(const PanelTexts &) const = default;
};

// Marks question QuestionNo completed (status 9, and done flag "T" in unit
// study and reviews) and gives the panel's title and list of unfinished
// questions: a unit counts by done flag, an exam and a review by status.  A
// QuestionNo outside 1-40 marks nothing (the captions are still given).
PanelTexts markQuestionEnd(ModDataRecord &m);

// doNext on the end record: the status alone.
void markCompleted(ModDataRecord &m);

} // namespace ket::scene

#include "scene/QuestionPanel.h"

namespace ket::scene {

namespace {
QuestionPanel *installed = nullptr;
} // namespace

RecordedPanel &recordedPanel() {
    static RecordedPanel recorder;
    return recorder;
}

QuestionPanel &questionPanel() { return installed ? *installed : recordedPanel(); }

QuestionPanel *setQuestionPanel(QuestionPanel *panel) {
    QuestionPanel *previous = installed;
    installed = panel;
    return previous;
}

} // namespace ket::scene

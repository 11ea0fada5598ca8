/*
 * Routes panel calls to the panel put in place by setQuestionPanel, or else to the panel window,
 * which is looked up anew on each call because it may have opened or closed since.
 */
#include "scene/QuestionPanel.h"

#include "panel/FrmTm.h"

namespace ket::scene {

namespace {

// The panel window, only while it is open: a call never opens it.
class PanelWindow : public QuestionPanel {
public:
    void raise() override {
        if (FrmTm *tm = FrmTm_.ifExists()) tm->raiseWindow(true);
    }
    void dock() override {
        if (FrmTm_.ifExists()) dockPanel();
    }
    void setTitle(const QString &text) override {
        if (FrmTm *tm = FrmTm_.ifExists()) tm->LblBiao.setCaption(text);
    }
    void setUnfinished(const QString &text) override {
        if (FrmTm *tm = FrmTm_.ifExists()) tm->LblUnit.setCaption(text);
    }
};

QuestionPanel *installed = nullptr;

} // namespace

QuestionPanel &questionPanel() {
    static PanelWindow window;
    return installed ? *installed : window;
}

// The panel is not owned and must stay alive while installed; passing the returned pointer back
// restores the previous state.
QuestionPanel *setQuestionPanel(QuestionPanel *panel) {
    QuestionPanel *previous = installed;
    installed = panel;
    return previous;
}

} // namespace ket::scene

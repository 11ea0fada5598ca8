// The hint label: its place and text from the record, and the run mode's
// visibility of the hint and both guide frames.  A hint place of ten "0"
// keeps the previous step's place, caption and HelpText.
#include "core/scene/CurrentStep.h"
#include "core/scene/TextTable.h"
#include "scene/BuildText.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {

template <class W>
void placeHint(W &w) {
    skip([&] { w.LHelp.setLeft(scaledX(currentStep().HintX())); });
    skip([&] { w.LHelp.setTop(scaledY(currentStep().HintY())); });
    const std::optional<QString> line = tableLineForBuild(currentStep().HintLine());
    if (!line) {
        // HelpText keeps the earlier step's text: a tab dialog puts it back
        // once its target tab is chosen.
        skip([&] { w.LHelp.setCaption(QString()); });
        return;
    }
    const QString text = wholeText(*line);
    skip([&] { w.LHelp.setCaption(text); });
    w.HelpText = text;
}
} // namespace

template <class W>
void buildHint(W &w) {
    if (!currentStep().keepsHint()) placeHint(w);
    const bool handHolding = ModData.RunMode == state::kHandHolding;
    skip([&] { w.LHelp.setVisible(handHolding); });
    skip([&] { w.Shape1.setVisible(handHolding); });
    skip([&] { w.Shape4.setVisible(handHolding); });
}

KET_FOR_SCENE_WINDOWS(buildHint);

} // namespace ket::scene

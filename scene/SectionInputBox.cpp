// The input box Text1: place, initial text, focus, caret and the step's
// input style.  Setting the text runs the desktop's typing check at once; a
// step its own initial text satisfies builds the next step inside this
// build, and the rest of this section styles the box from the record that
// is current then.
#include "core/scene/CurrentStep.h"
#include "core/scene/InputStyle.h"
#include "core/scene/SceneDifferences.h"
#include "core/scene/TextTable.h"
#include "scene/BuildText.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {

constexpr int kForeColourCode = 9; // style character of the text colour
constexpr QStringView kGreyGreen = u"3";

InputStyleCodes currentStyle() { return decodeInputStyle(currentStep().InputStyle()); }

int alignmentOf(TextAlign a) {
    switch (a) {
    case TextAlign::Right: return forms::vbRightJustify;
    case TextAlign::Center: return forms::vbCenter;
    case TextAlign::Left: break;
    }
    return forms::vbLeftJustify;
}

forms::OleColor colourOf(const Rgb &c) { return forms::RGB(c.r, c.g, c.b); }

template <class W>
void placeInputBox(W &w) {
    onControl(w.Text1, show);
    skip([&] { w.Text1.setLeft(scaledX(currentStep().InputX())); });
    skip([&] { w.Text1.setTop(scaledY(currentStep().InputY())); });
    skip([&] { w.Text1.setWidth(scaledX(currentStep().InputWidth())); });
    skip([&] { w.Text1.setHeight(scaledY(currentStep().InputHeight())); });
}

template <class W>
void fillInputBox(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    const std::optional<QString> line = tableLineForBuild(currentStep().InitTextLine());
    if constexpr (d.keepsTypeText) {
        if (line) w.TypeText = *line;
    }
    skip([&] { w.Text1.setText(line ? initialText(*line) : QString()); });
}

template <class W>
void placeCaret(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    if constexpr (d.selectsInitialText) {
        skip([&] { w.Text1.setSelStart(0); });
        skip([&] { w.Text1.setSelLength(static_cast<int>(w.Text1.Text().size())); });
    } else {
        skip([&] { w.Text1.setSelStart(static_cast<int>(w.Text1.Text().size())); });
        skip([&] { w.Text1.setSelLength(0); });
    }
}

// The text colour of code 3 is one of the two windows' differences.
template <class W>
bool keepsForeColour() {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    return d.foreColourCode3 < 0 && currentStep().InputStyle().mid(kForeColourCode - 1, 1) == kGreyGreen;
}

// A code that means "unchanged" decodes to an empty optional: value() then
// fails the statement, and the property keeps what the last step gave it.
template <class W>
void applyInputStyle(W &w) {
    skip([&] { w.Text1.setAlignment(alignmentOf(currentStyle().align)); });
    skip([&] { w.Text1.setFontSize(scaledX(currentStyle().pointSize.value())); });
    skip([&] { w.Text1.setFontBold(currentStyle().bold.value()); });
    skip([&] { w.Text1.setFontItalic(currentStyle().italic.value()); });
    skip([&] { w.Text1.setFontUnderline(currentStyle().underline.value()); });
    skip([&] { w.Text1.setFontName(currentStyle().fontName.value()); });
    if (!keepsForeColour<W>()) skip([&] { w.Text1.setForeColor(colourOf(currentStyle().foreColor.value())); });
    skip([&] { w.Text1.setBackColor(colourOf(currentStyle().backColor)); });
}

} // namespace

template <class W>
void buildInputBox(W &w) {
    constexpr const SceneDifferences &d = differences(W::kSceneWindow);
    if (!currentStep().hasInputBox()) {
        onControl(w.Text1, hide);
        onControl(w.Text2, hide);
        return;
    }
    placeInputBox(w);
    fillInputBox(w);
    skip([&] { w.Text1.SetFocus(); });
    placeCaret(w);
    if constexpr (d.resetsFontBeforeStyle) skip([&] { w.Text1.setFontSize(scaledX(kPlainTextPoints)); });
    applyInputStyle(w);
}

KET_FOR_SCENE_WINDOWS(buildInputBox);

} // namespace ket::scene

// The list of a ListPick step, over the input box's place, with its
// one-pixel frame and its initial choice.  Choosing runs the desktop's list
// check at once: an initial choice that is the expected one completes the
// step inside this build, and the rest of the build goes on over the next
// step's scene.
#include "core/scene/ActionCode.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/ListBox.h"
#include "core/scene/TextTable.h"
#include "scene/BuildText.h"
#include "scene/SceneSections.h"
#include "scene/SceneWindows.h"
#include "scene/SectionControls.h"

namespace ket::scene {

namespace {

template <class W, class F>
void onListFrame(W &w, F statement) {
    for (auto *c : {&w.PicLeft, &w.PicRight, &w.PicTop, &w.PicBottom}) onControl(*c, statement);
}

template <class W>
void placeList(W &w) {
    takePlaceOf(w.LstLA, w.Text1);
    onControl(w.Text1, hide);
    const ListFrame frame = listFrame(rectOf(w.LstLA), sceneScale());
    placeAt(w.PicLeft, frame.left);
    placeAt(w.PicRight, frame.right);
    placeAt(w.PicTop, frame.top);
    placeAt(w.PicBottom, frame.bottom);
}

template <class W>
void fillList(W &w) {
    QString line;
    skip([&] { line = tableLineForBuild(listTableLine(currentStep().ActionCode())); });
    skip([&] { w.LstLA.Clear(); });
    for (const QString &item : listItems(line)) skip([&] { w.LstLA.AddItem(item); });
}

} // namespace

template <class W>
void buildListBox(W &w) {
    if (!isListPick(currentStep().ActionCode())) {
        onControl(w.LstLA, hide);
        onListFrame(w, hide);
        skip([&] { w.LblXXK[0].setCaption(QString()); });
        return;
    }
    onControl(w.LstLA, show);
    onListFrame(w, show);
    placeList(w);
    fillList(w);
    // An index outside the entries is refused and leaves none selected.
    skip([&] { w.LstLA.setListIndex(listIndex(currentStep().InitTextLine())); });
    skip([&] { w.LblXXK[0].setCaption(w.LstLA.Text()); });
    skip([&] { w.LblXXK[0].setWidth(w.LstLA.Width()); });
}

KET_FOR_SCENE_WINDOWS(buildListBox);

} // namespace ket::scene

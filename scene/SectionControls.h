#pragma once
// What the sections of the scene build do to controls again and again:
// reading and setting a control's rectangle, fitting a frame to a box,
// reaching the control of an image slot by its number, and the screen
// factors as a Scale.  Every helper is one guarded statement.
#include "core/layout/Geometry.h"
#include "core/scene/PictureNames.h"
#include "core/state/ModData.h"
#include "scene/PictureCache.h"
#include "scene/SceneStatements.h"

#include <QString>
#include <utility>

namespace ket::scene {

using layout::Rect;
using layout::Scale;

inline Scale sceneScale() { return {ModData.ScaleX, ModData.ScaleY}; }

template <class C>
Rect rectOf(const C &c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// One statement: the control takes the whole rectangle.
template <class C>
void placeAt(C &control, const Rect &r) {
    onControl(control, [&](auto &c) { c.Move(r.left, r.top, r.width, r.height); });
}

// A box laid over another one's place: left, top, height and width, each
// its own statement.
template <class C, class S>
void takePlaceOf(C &box, const S &from) {
    onControl(box, [&](auto &c) { c.setLeft(from.Left()); });
    onControl(box, [&](auto &c) { c.setTop(from.Top()); });
    onControl(box, [&](auto &c) { c.setHeight(from.Height()); });
    onControl(box, [&](auto &c) { c.setWidth(from.Width()); });
}

// A box shrunk to one twip each way, unscaled, at its place: it takes no
// clicks.  Width and height are two statements.
template <class C>
void shrinkToPoint(C &box) {
    onControl(box, [](auto &c) { c.setWidth(1); });
    onControl(box, [](auto &c) { c.setHeight(1); });
}

// A frame takes its box's rectangle exactly, no margin.
template <class S, class C>
void fitFrame(S &frame, const C &box) {
    skip([&] { placeAt(frame, rectOf(box)); });
}

// The red frame shown exactly while the hint label is.
template <class W>
void frameFollowsHint(W &w) {
    skip([&] { w.Shape1.setVisible(w.LHelp.Visible()); });
}

// Image slots 1 to 6 are the controls Image1 to Image6 (Image6 is a picture
// box, the others images); f gets the slot's control.  A slot number outside
// 1 to 6 reaches no control.
template <class W, class F>
void onImageSlot(W &w, int slot, F &&f) {
    switch (slot) {
    case 1: onControl(w.Image1, std::forward<F>(f)); break;
    case 2: onControl(w.Image2, std::forward<F>(f)); break;
    case 3: onControl(w.Image3, std::forward<F>(f)); break;
    case 4: onControl(w.Image4, std::forward<F>(f)); break;
    case 5: onControl(w.Image5, std::forward<F>(f)); break;
    case 6: onControl(w.Image6, std::forward<F>(f)); break;
    default: break;
    }
}

// A question-bank picture into an image slot; a picture that cannot be read
// leaves the slot's picture as it was.
template <class W>
void loadSlotPicture(W &w, int slot, QStringView pictureId) {
    onImageSlot(w, slot, [&](auto &c) {
        c.setPicture(loadScenePicture(bankPicturePath(ModData.BankPath, pictureId, ModData.FileExt)));
    });
}

} // namespace ket::scene

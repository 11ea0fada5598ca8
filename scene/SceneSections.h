#pragma once
// The sections of the scene build that belong to the scene's parts (image
// slots, boxes, input box, hint, typing, list, tab dialog), in the order in
// which buildScene runs them.  Each is one statement block of the build on
// either scene window; every statement in it is guarded on its own.  Each
// lives in its own file and is instantiated there for FrmMain and FrmYanShi.
namespace ket::scene {

template <class W> void resetTabHeaders(W &w);     // after the record read
template <class W> void buildImageSlots(W &w);     // slots 1 to 6, then DropX, DropY
template <class W> void buildInputBox(W &w);       // Text1: place, initial text, focus, style
template <class W> void buildHint(W &w);           // LHelp: place, text; run-mode visibility of the hint and frames
template <class W> void buildTargetBox(W &w);      // Label1, Shape1, Lbl1W, Lbl1H
template <class W> void buildTabStage(W &w);       // tab dialog and back button
template <class W> void buildSourceBox(W &w);      // Label4, Shape4
// (the action-code section runs here: SectionActionCode.cpp)
template <class W> void buildTypingVariants(W &w); // Text2, Text3
template <class W> void buildTypingHint(W &w);     // the typing phrases of the hint
template <class W> void buildCellStrip(W &w);      // Text4 of TypeCell steps (demonstration)
template <class W> void buildListBox(W &w);        // LstLA and its frame
template <class W> void checkFrameAndCursor(W &w); // final Shape1 check, Label1's pointer
// (Start button, toolbar picture, My Computer, Control Panel run here)
template <class W> void buildExtraPicture(W &w);   // ImgElse
// (desktop icons, menu bar, toolbar, task pane and the demonstration's path run here)
template <class W> void breakHintLines(W &w);      // "|" in the hint becomes a line break

// The tab headers laid out on two rows; the windows' DoubleXXK.
template <class W> void layOutTabHeaders(W &w);

} // namespace ket::scene

#pragma once
// The sections of the scene build that are the build's own frame: opening,
// resets, record read, background, action code, window chrome and closing.
// The sections of the scene's parts are in SceneSections.h.
namespace ket::scene {

template <class W> void openBuild(W &w);          // LblSuccess, raise, Pic1J away / ToolCSH, ring, CSH
void setExerciseFiles();                          // StepFilePath, QuestionListPath
template <class W> void resetScene(W &w);         // chrome hidden, fonts, pointers, demonstration variables
void readStepRecord();                            // StepRecord from the step file
template <class W> void showBackground(W &w);     // the window's picture
// ActionNo, Timer3, the picture-drag shrink and the question end.  False
// when the build ends here (the demonstration's end record).
template <class W> bool applyActionCode(W &w);
template <class W> void showStartAndPanels(W &w); // Start button, toolbar picture, My Computer, Control Panel
template <class W> void showChrome(W &w);         // desktop icons, menu bar, toolbar, task pane
template <class W> void takeDemoPath(W &w);       // ZhuCode, Idx1J... of a PathClick step
template <class W> void closeBuild(W &w);         // raise, frmCsh, TimerDisFK / CtrlCSH, CSH, ToolCSH, MuBiaoWei

} // namespace ket::scene

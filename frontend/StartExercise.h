#pragma once

// The closing sequence of every exercise start: the exercise state for
// question 1, step 1, the question panel captioned for the kind of
// exercise, the starting window unloaded, the panel and the practice desktop
// shown.  Each form runs its steps in its own order, and that order decides
// when the panel, if it does not exist yet, is created and loads: in the
// exam form at the grid colours, in the unit form at the captions, in the
// review forms at the hidden grid buttons (or at the captions when the
// review holds 40 questions).
enum class StartForm { Exam, Unit, ReviewFromScoreSheet, ReviewFromCover };

// Exam: run by the login's progress bar once the paper is built.
// Unit: run by the cover's unit tile after the unit's state is set.
// ReviewFromScoreSheet / ReviewFromCover: run by the review builders after
// their copy and the review's state.
void startExercise(StartForm form);

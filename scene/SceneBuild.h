#pragma once
#include <QString>

// The scene build of both scene windows (their setData) and the jump to a
// named step (their GoStep).  One implementation serves the practice desktop
// and the demonstration window; where they differ, SceneDifferences says how,
// and the controls a window lacks are Absent members whose statements are
// skipped.
//
// Every statement of the build is guarded on its own: a failing one (a file
// or picture that cannot be opened, a number too big for its 16-bit field, a
// control the window lacks, an error inside an operation it calls) is skipped
// and the build goes on.  The build reads the step record anew at each use
// (currentStep()), because setting a text or a list selection runs the
// desktop's checks at once, and a satisfied check builds the next step inside
// this build; the rest of this build then works over the new record.
namespace ket::scene {

template <class W> void buildScene(W &w);

// "0" does nothing; any other code sets StepNo to the step it names (see
// branchStep) and builds it.  No bound check, no timer is stopped.
template <class W> void goStep(W &w, const QString &cStep);

// Builds nested inside builds (a step satisfied by its own initial text or
// selection completes during its build and builds the next one).  A record
// that satisfies itself again and again, or a step file whose last line does
// (every line past the end reads the last line), would nest without end and
// overflow the stack; past this depth a build is refused with a warning and
// the running builds finish over the deepest record built.
inline constexpr int kMaxNestedBuilds = 64;
int runningBuilds();

} // namespace ket::scene

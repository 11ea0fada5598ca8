#pragma once
// The program keeps its stay-on-top windows on top itself.  A window manager
// honours the stay-on-top hint; without one (a kiosk session that runs the
// program alone) the X server stacks windows only as they are raised, and
// every raise of the desktop would bury the question panel under it.  So
// after each raise or show of one of its windows the program raises its
// visible stay-on-top windows again, in the order they were last raised,
// and its modal windows above them all, and an open popup menu last.  Under
// a window manager these raises change nothing the user sees: the manager
// keeps such windows above the others anyway.  Nothing here activates a
// window.
class QWidget;

namespace forms {

// Whether the platform keeps a stack of windows.  The headless ones
// (offscreen, minimal) have none: a raise there changes nothing and makes
// the platform print a warning, hundreds of lines in a run of tests that
// bury what a failing one prints.
bool platformRaises();
// Raises a window of the program where the platform stacks windows.
void raiseOnScreen(QWidget &window);

// `window` has just been raised (or shown in place when `raised` is false);
// the windows that belong above it go back above it.
void restackAbove(QWidget *window, bool raised = true);

} // namespace forms

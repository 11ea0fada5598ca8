#pragma once
#include "SampleTypes.h"

#include <vector>

// The sample bank's study units, in unit order.  Each unit lives in its own
// file; a later unit is a new file and one more line in sampleUnits().
namespace sample {

Unit desktopUnit();  // unit 1: desktop and windows
Unit filesUnit();    // unit 2: files and folders
Unit settingsUnit(); // unit 3: Control Panel and settings
Unit scenesUnit();   // every part of a step's scene, and bank data that is not whole
Unit panelsUnit();   // the desktop's panels and menus
Unit actionsUnit();  // every way of acting that the others leave out

std::vector<Unit> sampleUnits();

} // namespace sample

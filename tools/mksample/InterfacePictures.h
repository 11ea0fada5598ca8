#pragma once
#include "BankPictures.h"

// The interface pictures of "examdata": menu bars, toolbar, task panes,
// Control Panel views, open menus and their highlight pictures, named by the
// program's picture-name rules.  They are drawn from the same layout tables
// the windows place their hot spots with, so each spot lies over its item.
// The sample's questions draw their windows in the bank pictures for now;
// a question that shows the program's own window chrome adds its pictures
// to this table.
namespace sample {

std::vector<Picture> interfacePictures();

} // namespace sample

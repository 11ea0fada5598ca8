#pragma once
#include "BankPictures.h"

// The highlights the practice desktop lays over its panels and open menus
// while the examinee points and clicks: the hover and pressed pictures of
// the spots and the row under the pointer in every menu, each the size of
// its spot or row and see-through, so the panel's own picture shows under it.
namespace sample {

std::vector<Picture> highlightPictures();

} // namespace sample

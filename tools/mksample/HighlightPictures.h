#pragma once
#include "BankPictures.h"

// The highlights the practice desktop lays over its panels and open menus
// while the examinee points and clicks: the hover and pressed pictures of
// the spots and the row under the pointer in every menu, each the size of
// its spot or row and see-through, so the panel's own picture shows under it.
namespace sample {

std::vector<Picture> highlightPictures();

// Left out on purpose: the Start menu's "控制面板" entry has no hover
// picture, and the desktop must go on without one.
inline constexpr QStringView kMissingHoverPicture = u"760088";

} // namespace sample

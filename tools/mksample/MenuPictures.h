#pragma once
#include "BankPictures.h"

// The open menus of the program's "examdata": every first-level menu of the
// layout table, every cascade, the third level and the pre-marked rows, each
// drawn with its rows where the program lays out the row spots.
namespace sample {

std::vector<Picture> menuPictures();

// The pre-marked rows the sample's questions name in their "D" slots: the
// picture code and the row's menu, row and text.
struct PreMarkPicture {
    QString code;
    QString menu;
    int row;
    QString text;
};
const std::vector<PreMarkPicture> &preMarkPictures();

} // namespace sample

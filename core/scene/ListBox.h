#pragma once
#include "core/layout/Geometry.h"

#include <QStringView>
#include <cstdint>

// The list of a ListPick step ("L" + text table line): where its entries come
// from and the four one-pixel strips framing it.
namespace ket::scene {

using layout::Rect;
using layout::Scale;

// The text table line of the entries: the number the code's last three
// characters give ("L012" 12; 0, hence the table's last line, for "L" with
// no digits).
std::int16_t listTableLine(QStringView actionCode);

// The list's initial selection (InitTextLine) or expected one (AnswerLine)
// read as an index; throws overflow like any 16-bit field.
std::int16_t listIndex(QStringView field);
// An index the list refuses: no entry is selected.
bool isListIndexInRange(int index, int entries);

struct ListFrame {
    Rect left;
    Rect right;
    Rect top;
    Rect bottom;
    bool operator==(const ListFrame &) const = default;
};
// PicLeft, PicRight, PicTop, PicBottom on the list's edges, inside it, one
// design pixel (15 twips) thick.
ListFrame listFrame(const Rect &list, Scale s);

} // namespace ket::scene

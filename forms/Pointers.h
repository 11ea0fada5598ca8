#pragma once
// The stock mouse pointers by number, as MousePointer takes them:
// 0 default, 1 arrow, 2 cross, 3 I-beam, 4 small square, 5 size all,
// 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E, 10 up arrow, 11 hourglass, 12 no drop,
// 13 arrow and hourglass, 14 arrow and question mark, 15 size all,
// 99 the custom pointer of MouseIcon.
namespace forms {

enum MousePointerConstants { vbDefault = 0, vbArrow = 1, vbIbeam = 3, vbHourglass = 11, vbCustom = 99 };

} // namespace forms

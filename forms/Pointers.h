#pragma once
// The stock mouse pointers by number, as MousePointer takes them:
// 0 default, 1 arrow, 2 cross, 3 I-beam, 4 small square, 5 size all,
// 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E, 10 up arrow, 11 hourglass, 12 no drop,
// 13 arrow and hourglass, 14 arrow and question mark, 15 size all,
// 99 the custom pointer of MouseIcon.
#include <QCursor>
#include <optional>

class QWidget;

namespace forms {

class Picture;

enum MousePointerConstants { vbDefault = 0, vbArrow = 1, vbIbeam = 3, vbHourglass = 11, vbCustom = 99 };

// The cursor of a stock number; nullopt for 0, 99 and unknown numbers
// (the control then shows its container's pointer).
std::optional<QCursor> stockPointer(int number);
// Whether MousePointer takes the number, found without making its cursor:
// handlers set a pointer on every move of the mouse.
bool isPointerNumber(int number);

// Puts pointer `number` on a window or control: 99 shows `icon` (none: the
// default), a stock number its cursor, anything else the container's.
void showPointer(QWidget &w, int number, const Picture &icon);

} // namespace forms

#pragma once
// What the forms layer's own files share and no window calls: Qt's input
// as the windows' codes, stock pointers, cursor file decoding, pixel
// rectangles, the fonts behind the Chinese names, a message box's answers.
// Not in forms/Forms.h; the forms layer's tests include it.
#include "forms/CursorFile.h"

#include <QByteArray>
#include <QCursor>
#include <QRect>
#include <QStringList>
#include <Qt>

#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace forms {

class Picture;

// --- input
int buttonOf(Qt::MouseButton b);        // one button, 0 when none of the three
int buttonsOf(Qt::MouseButtons bs);     // the held buttons as a mask
int shiftOf(Qt::KeyboardModifiers m);
// The virtual-key code of a key event; 0 for keys without one.
int keyCodeOf(const QKeyEvent &e);
// The character a key types as KeyAscii: Backspace 8, Enter 13, Esc 27,
// Ctrl+letter 1-26, else the character's code; 0 when it types nothing.
int keyAsciiOf(const QKeyEvent &e);

// --- held keys
// Made once with the application: a held key's repeats and its release act
// only on the window it went down on, while no other has been active since.
void watchHeldKeys();
// Whether each key release the window system sends is the key's real one;
// else a held key's repeat may come as a release and a press, and only what
// follows a release tells which it was.
bool keyReleasesAreReal();

// --- pointers
// The cursor of a stock number; nullopt for 0, 99 and unknown numbers
// (the control then shows its container's pointer).
std::optional<QCursor> stockPointer(int number);
// Whether MousePointer takes the number, found without making its cursor:
// handlers set a pointer on every move of the mouse.
bool isPointerNumber(int number);
// Puts pointer `number` on a window or control: 99 shows `icon` (none: the
// default), a stock number its cursor, anything else the container's.
void showPointer(QWidget &w, int number, const Picture &icon);

// --- cursor files
// Whether the bytes begin like a cursor or icon file.
bool looksLikeCursorFile(const QByteArray &bytes);
// The largest image of the file; nullopt when the bytes are no valid file.
std::optional<CursorImage> decodeCursorFile(const QByteArray &bytes);

// --- units
QRect pixelRect(double left, double top, double width, double height);

// --- application and dialogs
// The installed fonts tried, in order, for the Chinese font names.
QStringList cjkFonts();
// The answers a box of this style offers, in button order.
std::vector<int> msgBoxAnswers(int buttons);

} // namespace forms

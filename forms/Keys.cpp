/*
 * Turns Qt's mouse and keyboard values into the numeric codes that event handlers work with.
 * Nothing here keeps state: each result depends on the arguments and the constant tables alone. A
 * key event has two separate answers: keyCodeOf identifies the key, while keyAsciiOf gives the
 * character it types. Both answer 0 when they have no code for the event.
 */
#include "forms/Keys.h"
#include "forms/Detail.h"

#include <QKeyEvent>

namespace forms {

namespace {
struct KeyRow { int qt; int vk; };
// Keys whose code is not simply their letter or digit.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39},
    {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47}, {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};
// Shifted digits keep the code of their digit key.
constexpr KeyRow kShiftedDigits[] = {
    {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52}, {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56}, {Qt::Key_ParenLeft, 57},
};
// The numeric keypad has codes of its own.
constexpr KeyRow kKeypad[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13}, {Qt::Key_Return, 13},
};

// The first matching row wins. No table holds the code 0, so callers can take 0 as a miss and go
// on to the next table.
int lookup(const KeyRow *begin, const KeyRow *end, int key) {
    for (const KeyRow *r = begin; r != end; ++r)
        if (r->qt == key) return r->vk;
    return 0;
}
} // namespace

int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// Left and middle held together give 1 | 4 = 5; buttons other than these three add nothing.
int buttonsOf(Qt::MouseButtons bs) {
    return (bs & Qt::LeftButton ? vbLeftButton : 0) | (bs & Qt::RightButton ? vbRightButton : 0) |
           (bs & Qt::MiddleButton ? vbMiddleButton : 0);
}

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

int keyCodeOf(const QKeyEvent &e) {
    const int key = e.key();
    // The keypad must be tried first, since its keys share their Qt values with the main keys: a 5
    // gives 96 + 5 = 101 here, but 48 + 5 = 53 further down. A keypad key not matched here, such
    // as an arrow, falls through to the general table.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
        if (int vk = lookup(std::begin(kKeypad), std::end(kKeypad), key)) return vk;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    if (int vk = lookup(std::begin(kKeys), std::end(kKeys), key)) return vk;
    // An asterisk that gets this far gives 56, the code of the 8 key; the keypad's own has already
    // returned 106.
    return lookup(std::begin(kShiftedDigits), std::end(kShiftedDigits), key);
}

int keyAsciiOf(const QKeyEvent &e) {
    const int key = e.key();
    // These keys are settled before the modifiers are looked at, so they keep their character with
    // Ctrl or Alt held.
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Escape) return 27;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return 9;  // Shift+Tab types a tab too
    // Ctrl with a letter gives 1 to 26, so Ctrl+C gives 3. With Alt held as well, the modifier
    // test below returns 0.
    if ((e.modifiers() & Qt::ControlModifier) && !(e.modifiers() & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return 1 + (key - Qt::Key_A);
    const QString t = e.text();
    if (t.isEmpty() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return 0;
    // UCS-4 keeps a character beyond 16 bits in one piece, where a QChar would hold half of it.
    const char32_t c = t.toUcs4().value(0);
    return c >= 32 && c != 127 ? static_cast<int>(c) : 0;
}

} // namespace forms

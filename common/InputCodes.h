#pragma once
// Mouse buttons, modifier masks and key codes as the windows' handlers
// receive them and as the bank's records name them: Button 1 left, 2 right,
// 4 middle; Shift 1, Ctrl 2, Alt 4; KeyCode the Windows virtual-key code.
// Plain numbers, so the rules of pure logic can name them; the forms layer
// turns Qt's events into them (forms/Keys.h).
namespace ket::keys {

enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftMask { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
inline constexpr int kNoShift = 0; // no modifier held

enum KeyCodes {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyClear = 12, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
    vbKeyMenu = 18, vbKeyPause = 19, vbKeyCapital = 20, vbKeyEscape = 27, vbKeySpace = 32,
    vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyPrint = 42, vbKeySnapshot = 44,
    vbKeyInsert = 45, vbKeyDelete = 46, vbKeyHelp = 47,
    vbKey0 = 48, vbKey1, vbKey2, vbKey3, vbKey4, vbKey5, vbKey6, vbKey7, vbKey8, vbKey9,
    vbKeyA = 65, vbKeyB, vbKeyC, vbKeyD, vbKeyE, vbKeyF, vbKeyG, vbKeyH, vbKeyI, vbKeyJ, vbKeyK, vbKeyL,
    vbKeyM, vbKeyN, vbKeyO, vbKeyP, vbKeyQ, vbKeyR, vbKeyS, vbKeyT, vbKeyU, vbKeyV, vbKeyW, vbKeyX,
    vbKeyY, vbKeyZ,
    vbKeyNumpad0 = 96, vbKeyNumpad1, vbKeyNumpad2, vbKeyNumpad3, vbKeyNumpad4, vbKeyNumpad5,
    vbKeyNumpad6, vbKeyNumpad7, vbKeyNumpad8, vbKeyNumpad9,
    vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySeparator = 108, vbKeySubtract = 109, vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112, vbKeyF2, vbKeyF3, vbKeyF4, vbKeyF5, vbKeyF6, vbKeyF7, vbKeyF8, vbKeyF9, vbKeyF10,
    vbKeyF11, vbKeyF12, vbKeyF13, vbKeyF14, vbKeyF15, vbKeyF16,
    vbKeyNumlock = 144, vbKeyScrollLock = 145,
};

} // namespace ket::keys

#pragma once
#include <QString>
#include <QStringView>

// Names of the interface pictures in the program's "examdata" folder (menu
// bars, toolbar, task panes, Control Panel, open menus and highlights).  Every
// loader, and the sample generator, names them through these functions.  A
// name is a key and a suffix; the file is ExamDataPath + name + ".rar".
// Nothing checks that a picture exists for a key.
namespace ket::scene {

// A picture field holding this keeps the picture already shown.
inline constexpr QStringView kKeepPicture = u"888888";

// Files.
QString interfacePicturePath(const QString &examDataPath, QStringView name);
// Question-bank pictures: BankPath + six-character id + FileExt.
QString bankPicturePath(const QString &bankPath, QStringView id, const QString &fileExt);

// A number as two digits with a leading zero when it has one ("03", "23").
QString nn(int n);

// Chrome of the scene build.
QString menuBarPicture(QStringView windowType);         // "A00000"
QString toolbarPicture(QStringView objectVariant);      // "1100W1", "1100W2" for "W"
QString taskPanePicture(int pane);                      // "41A001" .. "41A004"
QString controlPanelPicture(QStringView objectVariant); // "NN0000" category, "NN0001" classic

// Highlights of a hot spot, keyed by its HotSpotId (for spots 10-99 that is
// the spot's two digits).
QString hoverPicture(QStringView hotSpotId);   // id + "0088"
QString pressedPicture(QStringView hotSpotId); // id + "0099"
// The selected drive of a My Computer step: spot 94 + k for the drive's place
// k in "CDEFA"; empty when ObjectVariant names no drive.
QString drivePicture(QStringView objectVariant);

// First-level menus.
// The menu a spot opens: its id, except desktop icon 63 (shares "62") and the
// My Computer items (92-94 "S2", 95-100 "95").
QString menuKeyOfSpot(int spot, QStringView hotSpotId);
QString firstLevelMenuPicture(QStringView menuKey);        // key + "0077"
QString preMarkedRowPicture(QStringView pictureCode);      // "D" slot code + "77"
// The key whose row pictures a menu uses (several menus share them).
QString rowPictureKey(QStringView menuKey, int row, QStringView windowType);
// Row under the pointer: parent key + row + "00"; the row that the desktop's
// "D" slot (slot C) pre-marks in this menu uses the slot's code + "00".
QString firstLevelRowPicture(QStringView menuKey, int row, QStringView windowType, QStringView slotC);
// The demonstration's row highlight: the menu key as it stands; its "D" slot
// is slot B, naming the menu as text like the desktop's (by number every
// lettered key would read 0, and "A1" would mark rows of "A2" and "Z3").
QString demoFirstLevelRowPicture(QStringView menuKey, int row, QStringView slotB);

// Second and third levels.
QString secondLevelMenuPicture(QStringView subMenuKey);       // key + "77", with remaps
QString secondLevelRowPicture(QStringView subMenuKey, int row); // key + row, with remaps
QString thirdLevelMenuPicture(int secondRow);                 // "SS0" n "77"
QString thirdLevelRowPicture(int secondRow, int thirdRow);    // "SS0" m "0" n

} // namespace ket::scene

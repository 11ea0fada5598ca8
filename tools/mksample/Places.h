#pragma once
#include "SampleTypes.h"

#include "core/layout/Geometry.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

// Where things stand on the sample's pictures, in pixels of the 800 x 600
// desktop.  The pictures are drawn at these places and the step records aim
// at the same ones, so a target box always lies over what it names.  Places
// the program itself lays out (desktop icons, toolbar buttons, Start button)
// come from its panel layout tables.
namespace sample::place {

// The whole desktop, taskbar included.
inline constexpr QRect kScreen{0, 0, 800, 600};

// A pixel rectangle as a record's box (design twips, 15 a pixel).
Box box(const QRect &px, QChar branch = u'0');
// ... and back: a record's box as pixels.
QRect pixelsOf(const Box &b);
int twips(int px);
// A design rectangle of the program's layout, relative to `origin`, as
// pixels on the window.
QRect pixelsOf(const ket::layout::Rect &design, ket::layout::Point origin = {});

// A hot spot of the program's panel layout (LblZHU 11-25, 61-102) on the
// window: desktop icons, toolbar buttons, My Computer items.
QRect spot(int n);

// Desktop.
QRect userIcon(int row);               // the right-hand column of the questions' own icons
enum DesktopRow { kDataFolderRow, kNoticeRow, kNewFolderRow };
// The desktop icons of the program's layout: LblZHU 61-65.
enum DesktopSpot { kDocumentsIcon = 61, kComputerIcon, kNetworkIcon, kRecycleBinIcon, kIeIcon };
QRect startButton();
inline constexpr QRect kTaskbar{0, 568, 800, 32};
inline constexpr QRect kClock{712, 568, 88, 32};
inline constexpr QRect kClockTip{620, 544, 170, 20};
// Where a question says 空白处, a click anywhere on the blank the learner
// sees is taken: the desktop's target is all of it above the taskbar (one
// box cannot leave the icons out), the taskbar's all of it between the
// Start button and the tray.  The question panel, a window of its own,
// takes what falls on it where it is docked.
inline constexpr QRect kDesktopBlank{0, 0, 800, 568};
QRect taskbarBlank();
// A hint for the desktop's blank stands on the taskbar right of the Start
// button, below its frame and covering none of the blank (twips).
QPoint hintOnTaskbar();
// Notepad's text, where its window opens over the desktop.
inline constexpr QRect kNotepadText{140, 90, 300, 220};
// My Computer's and the Control Panel's panels leave the window's rows
// above them: there a hint stands on the address bar, right above the spot
// it names (twips).
QPoint hintOverAddressBar(const QRect &spot);
// Where a hint stands whose frame lies on a menu bar or a toolbar: on the
// window's title bar right above it, clear of the menus the path drops down
// (twips).
QPoint hintOnTitleBar(const QRect &frame);
// Where a hint stands whose target lies under the question panel where it
// opens (the taskbar clock): above the taskbar, left of the panel and right
// of the icon the panel shrinks to, so that it is read before the panel is
// minimised and after (twips).
inline constexpr QPoint kHintBesideDockedPanel{3150, 7800};
// Where a hint stands whose step has nothing to frame: low, right of the
// task pane and clear of the question panel (twips).
inline constexpr QPoint kHintLowLeft{3150, 7800};
// A Start menu path's hint: right above the Start button, its frame.
inline constexpr QPoint kHintOverStartButton{600, 7800};

// A maximised Explorer-style window above the taskbar.
inline constexpr QRect kWindow{0, 0, 800, 568};
inline constexpr QRect kMenuBar{0, 27, 800, 22};
inline constexpr QRect kToolbar{0, 49, 800, 38};
inline constexpr QRect kAddressBar{0, 87, 800, 24};
inline constexpr QRect kTaskPane{0, 111, 205, 457};
inline constexpr QRect kContent{205, 111, 595, 457};
QRect menuTitle(int i);                // 0-based title of the menu bar the folder pictures draw
// Where the program lays title n (1-10, LblZHU 1-10) of a window type's menu
// bar, the bar at its usual place or at `bar` (twips), on the window.
QRect menuBarTitle(QChar type, int n, QPoint bar = {15, 405});
QRect taskLink(int row);               // rows of the task pane's first box

// Icons of a folder shown in icon view, in reading order.
QRect folderItem(int i);
// What "My Documents" holds, in that order; a new folder comes after them.
enum DocsItem { kPicturesFolder, kMusicFolder, kWorkFolder, kBackupFolder, kScores, kReport, kPlan, kPhoto, kDocsItems };
// The "View" drop-down under the third menu title, its rows.
QRect viewMenu();
QRect viewMenuRow(int row);
QStringList viewMenuRows();
// Details view: the rows of the file list.
QRect detailsRow(int i);

// Search companion in the task pane.
inline constexpr QRect kSearchName{16, 230, 172, 21};
inline constexpr QRect kSearchButton{112, 330, 75, 23};
// The "在这里寻找" box, and its list open below the box.
inline constexpr QRect kSearchPlaceCombo{16, 280, 172, 21};
inline constexpr QRect kSearchPlaceList{16, 280, 172, 76};

// Fields the scenes unit types into: a password over the folder, a
// multi-line field and an edit bar with its enter button over the desktop.
inline constexpr QRect kPasswordBox{300, 320, 160, 22};
inline constexpr QRect kNotesBox{240, 160, 320, 120};
inline constexpr QRect kEditBarBox{240, 160, 320, 22};
inline constexpr QRect kEditBarEnter{570, 160, 24, 22};
// The picture on the web page, under its heading.
inline constexpr QRect kWebPicture{43, 205, 360, 240};

// Control Panel: the category view's tiles, the classic view's icons.
QRect categoryTile(int i);
QRect classicIcon(int i);
// Where the program lays a Control Panel spot (LblZHU 41-60) in the
// category view (0) or the classic view (1), on the window.
QRect controlPanelSpot(int view, int n);
inline constexpr QRect kMouseLink{250, 360, 140, 22};

// Message box in the middle of the screen.
inline constexpr QRect kMessageBox{240, 215, 320, 135};
inline constexpr QRect kMessageYes{318, 310, 75, 23};
inline constexpr QRect kMessageNo{406, 310, 75, 23};

// Property sheets: frame, tab strip and the three buttons at the foot.  They
// open left of the question panel's docked place, buttons and all.
struct Sheet {
    QRect frame;
    QStringList tabs;
    QRect ok() const;
    QRect cancel() const;
    QRect apply() const;
    QRect tab(int i) const;
    QRect page() const;
};
Sheet displaySheet();
Sheet mouseSheet();
Sheet dateTimeSheet();
Sheet taskbarSheet();
Sheet fileSheet();

// Controls on those sheets.
inline constexpr QRect kWallpaperList{64, 318, 190, 120};
inline constexpr QRect kSaverCombo{64, 352, 190, 21};
inline constexpr QRect kSaverList{64, 352, 190, 118};
inline constexpr QRect kSaverWait{318, 382, 36, 21};
inline constexpr QRect kSliderTrack{150, 300, 190, 4};
inline constexpr QRect kSliderThumb{180, 292, 11, 21}; // where the thumb picture sits
inline constexpr QRect kMonthCombo{72, 176, 92, 21};
inline constexpr QRect kMonthList{72, 176, 92, 190};
inline constexpr QRect kAutoHideBox{90, 248, 13, 13};
inline constexpr QRect kReadOnlyBox{160, 398, 13, 13};
// A check box together with its caption, where the examinee clicks it.
QRect withCaption(const QRect &checkBox);

// The name under an icon (desktop or folder), where a new name is typed.
QRect nameBox(const QRect &icon);
// The font the program shows a name box's text in where the step's style
// asks for 9-point 黑体, and where, in `box`, the part of `name` from
// character `from`, `length` long, stands when the box holds the name
// left-aligned.
QFont nameBoxFont();
QRect namePartIn(const QRect &box, const QString &name, qsizetype from, qsizetype length);

} // namespace sample::place

#pragma once
#include <QString>

// Ids of the sample bank's pictures.  The question tables name pictures by
// these and the picture table draws one file for each, so a record never
// names a picture that was not drawn.
namespace sample::pic {

// Desktop.
inline const QString kDesktop = QStringLiteral("100001");
inline const QString kDesktopNoticeSelected = QStringLiteral("100002");
inline const QString kDesktopNewFolder = QStringLiteral("100003");
inline const QString kDesktopPractice = QStringLiteral("100004");
inline const QString kDesktopConfirmNotice = QStringLiteral("100005");
inline const QString kDesktopNoNotice = QStringLiteral("100006");
inline const QString kDesktopConfirmFolder = QStringLiteral("100007");
inline const QString kDesktopNoFolder = QStringLiteral("100008");
inline const QString kDesktopClockTip = QStringLiteral("100009");
inline const QString kIeLoading = QStringLiteral("100010");
inline const QString kIeWindow = QStringLiteral("100011");
inline const QString kWordPad = QStringLiteral("100061");
inline const QString kMyComputer = QStringLiteral("100012");
inline const QString kControlPanel = QStringLiteral("100013");
inline const QString kControlPanelClassic = QStringLiteral("100014");
inline const QString kHelpCenter = QStringLiteral("100015");
inline const QString kPrintersHardware = QStringLiteral("100016");
inline const QString kDesktopNotes = QStringLiteral("100017");   // a multi-line field over the desktop
inline const QString kDesktopEditBar = QStringLiteral("100018"); // an edit bar with its enter button
inline const QString kDesktopNotepad = QStringLiteral("100019");
inline const QString kDesktopNotepadSelected = QStringLiteral("100057");
inline const QString kIePicture = QStringLiteral("100058"); // a web page with a picture

// The "My Documents" folder.
inline const QString kDocs = QStringLiteral("100020");
inline const QString kDocsStatusBar = QStringLiteral("100060"); // with its status bar shown
inline const QString kDocsPlanSelected = QStringLiteral("100021");
inline const QString kDocsReportSelected = QStringLiteral("100022");
inline const QString kDocsRenaming = QStringLiteral("100023");
inline const QString kDocsRenamed = QStringLiteral("100024");
inline const QString kDocsConfirmBackup = QStringLiteral("100025");
inline const QString kDocsNoBackup = QStringLiteral("100026");
inline const QString kDocsPhotoMoved = QStringLiteral("100027");
inline const QString kDocsTwoSelected = QStringLiteral("100028");
inline const QString kDocsNewFolder = QStringLiteral("100029");
inline const QString kDocsHomework = QStringLiteral("100030");
inline const QString kSearch = QStringLiteral("100031");
inline const QString kSearchInDocs = QStringLiteral("100056"); // before drive C: is chosen to search
inline const QString kSearchResults = QStringLiteral("100032");
inline const QString kDocsProperties = QStringLiteral("100033");
inline const QString kDocsReadOnly = QStringLiteral("100034");
inline const QString kDocsViewMenu = QStringLiteral("100035");
inline const QString kDocsDetails = QStringLiteral("100036");
inline const QString kDocsAllSelected = QStringLiteral("100037");
// A question renames the report "年度工作报告.doc": a password field over
// the folder, the search pane, the new name being typed, and the name it
// ends with.
inline const QString kDocsPassword = QStringLiteral("100038");
inline const QString kSearchAnnualReport = QStringLiteral("100062");
inline const QString kDocsRenamingAnnualReport = QStringLiteral("100063");
inline const QString kDocsAnnualPractice = QStringLiteral("100064");
inline const QString kDocsReplacingPart = QStringLiteral("100065"); // 年度 and .doc round the part replaced
inline const QString kDocsReportMoved = QStringLiteral("100039");
inline const QString kDocsFirstRowSelected = QStringLiteral("100059"); // report moved, the first row selected

// Property sheets over the desktop.
inline const QString kDisplayDesktopTab = QStringLiteral("100040");
inline const QString kDisplaySaverTab = QStringLiteral("100041");
// The sheet after a question chose in it: the saver, its wait, the wallpaper.
inline const QString kDisplaySaver3D = QStringLiteral("100042");
inline const QString kDisplayWaitFive = QStringLiteral("100044");
inline const QString kDisplaySaverStars = QStringLiteral("100048");
inline const QString kDisplayAutumn = QStringLiteral("100049");
inline const QString kMouseSheet = QStringLiteral("100043");
inline const QString kDateTime = QStringLiteral("100045");
inline const QString kDateTimeOctober = QStringLiteral("100050");
inline const QString kTaskbarSheet = QStringLiteral("100046");
inline const QString kTaskbarAutoHide = QStringLiteral("100047");

// Small pictures: a question shown as a picture, the slider's thumb.
inline const QString kQuestionWallpaper = QStringLiteral("200001");
inline const QString kSliderThumb = QStringLiteral("300001");

} // namespace sample::pic

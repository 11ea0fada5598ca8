/*
 * Lists the sample bank's pictures and saves them as image files. bankPictures pairs each id and
 * size with a function that draws the picture, and nothing is painted until writePictures calls
 * that function on a fresh image. Most entries paint one of the scene functions with a few options
 * changed; the rest lay a dialog, a combo box or pieces of text over such a scene, so the order of
 * the calls within an entry decides what lies on top.
 */
#include "BankPictures.h"

#include "PictureIds.h"
#include "Places.h"
#include "Scenes.h"
#include "SectionPictures.h"

#include "common/RuntimeError.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace sample {
namespace {

// The size of a full-screen picture. The scene functions place things by the fixed rectangles in
// `place`, so the two have to agree.
const QSize kScreen(800, 600);
// A question picture shows in the panel's question box, left of its scroll
// bar: 296 pixels at most, with its text wrapped for that width.
const QSize kQuestionPicture(290, 84);

// Leaves `translucent` at false, so a full-screen picture starts from a white, opaque ground.
Picture screen(const QString &id, std::function<void(QPainter &)> draw) { return {id, kScreen, std::move(draw)}; }

// "My Documents" after one of its entries went away.
scene::Docs docsWithout(int entry, const QList<int> &selected = {}) {
    // Removing an entry moves the later ones down by one, so the `place` index of an entry behind
    // it no longer fits. `selected` therefore counts positions in the shortened list: without
    // entry 3, index 3 means what used to be entry 4.
    scene::Docs d;
    d.entries.removeAt(entry);
    d.selected = selected;
    return d;
}

// "My Documents" once a question renamed the report.
scene::Docs docsWithReport(const QString &name, scene::Docs d = {}) {
    // `d` comes by value, so a caller can hand in a Docs with a pane or an edit box already set,
    // and just the name is changed here.
    d.entries[place::kReport].name = name;
    return d;
}

} // namespace

// The functions run after this one has returned, so those that need a local string capture a copy
// of it; a reference would dangle.
std::vector<Picture> bankPictures() {
    using namespace scene;
    const QString wallpaperQuestion =
        QStringLiteral("利用桌面快捷菜单打开“显示 属性”对话框，在“桌面”选项卡中将桌面背景设置为“Autumn”，然后单击“确定”按钮。");
    const QString annualReport = QStringLiteral("年度工作报告.doc");
    std::vector<Picture> pictures{
        screen(pic::kDesktop, [](QPainter &p) { desktop(p); }),
        screen(pic::kDesktopNoticeSelected, [](QPainter &p) { desktop(p, {.selectedRow = place::kNoticeRow}); }),
        screen(pic::kDesktopNewFolder, [](QPainter &p) { desktop(p, {.newFolder = true}); }),
        screen(pic::kDesktopPractice, [](QPainter &p) { desktop(p, {.practice = true}); }),
        screen(pic::kDesktopConfirmNotice,
               [](QPainter &p) {
                   // The desktop comes first because it paints the wallpaper over the whole
                   // picture; the message box would vanish under it.
                   desktop(p, {.selectedRow = place::kNoticeRow});
                   messageBox(p, QStringLiteral("确认文件删除"), xp::Icon::RecycleBin,
                              {QStringLiteral("确实要把“通知.txt”放入回收站吗？")});
               }),
        screen(pic::kDesktopNoNotice, [](QPainter &p) { desktop(p, {.notice = false}); }),
        screen(pic::kDesktopConfirmFolder,
               [](QPainter &p) {
                   desktop(p, {.selectedRow = place::kDataFolderRow});
                   messageBox(p, QStringLiteral("确认文件夹删除"), xp::Icon::RecycleBin,
                              {QStringLiteral("确实要删除“资料”并将所有内容"), QStringLiteral("移入回收站吗？")});
               }),
        screen(pic::kDesktopNoFolder, [](QPainter &p) { desktop(p, {.dataFolder = false}); }),
        screen(pic::kDesktopClockTip, [](QPainter &p) { clockTip(p); }),
        screen(pic::kIeLoading, [](QPainter &p) { ieWindow(p, true); }),
        screen(pic::kIeWindow, [](QPainter &p) { ieWindow(p, false); }),
        screen(pic::kWordPad, [](QPainter &p) { wordPad(p); }),
        screen(pic::kIePicture, [](QPainter &p) { ieWindow(p, false, true); }),
        screen(pic::kDesktopNotepad, [](QPainter &p) { notepad(p, false); }),
        screen(pic::kDesktopNotepadSelected, [](QPainter &p) { notepad(p, true); }),
        screen(pic::kMyComputer, [](QPainter &p) { myComputer(p); }),
        screen(pic::kControlPanel, [](QPainter &p) { controlPanel(p, false); }),
        screen(pic::kControlPanelClassic, [](QPainter &p) { controlPanel(p, true); }),
        screen(pic::kHelpCenter, [](QPainter &p) { helpCenter(p); }),
        screen(pic::kPrintersHardware, [](QPainter &p) { printersHardware(p); }),
        screen(pic::kDesktopNotes,
               [](QPainter &p) {
                   desktop(p);
                   // The frame is worked out from the field, whose place is fixed: 12 pixels wider
                   // on each side, 40 above for the title bar and 7 below. A field at left 100,
                   // top 200 gets a frame from 88, 160.
                   fieldDialog(p, place::kNotesBox.adjusted(-12, -40, 12, 7), QStringLiteral("备注"), place::kNotesBox);
               }),
        screen(pic::kDesktopEditBar,
               [](QPainter &p) {
                   desktop(p);
                   // The field and the button are united first, so the frame goes round both.
                   fieldDialog(p, place::kEditBarBox.united(place::kEditBarEnter).adjusted(-12, -40, 12, 7),
                               QStringLiteral("编辑栏"), place::kEditBarBox);
                   // Drawn after the dialog, as the button lies inside its frame and would be
                   // painted over.
                   xp::button(p, place::kEditBarEnter, QStringLiteral("√"));
               }),

        screen(pic::kDocs, [](QPainter &p) { docs(p); }),
        screen(pic::kDocsStatusBar, [](QPainter &p) { docs(p, {.statusBar = true}); }),
        screen(pic::kDocsPlanSelected, [](QPainter &p) { docs(p, {.selected = {place::kPlan}}); }),
        screen(pic::kDocsReportSelected, [](QPainter &p) { docs(p, {.selected = {place::kReport}}); }),
        screen(pic::kDocsRenaming, [](QPainter &p) { docs(p, {.editing = place::kReport}); }),
        screen(pic::kDocsRenamed,
               [](QPainter &p) {
                   Docs d;
                   d.entries[place::kReport].name = QStringLiteral("年度报告.doc");
                   docs(p, d);
               }),
        screen(pic::kDocsConfirmBackup,
               [](QPainter &p) {
                   // The folder to be deleted stays selected behind the message box.
                   docs(p, {.selected = {place::kBackupFolder}});
                   messageBox(p, QStringLiteral("确认文件夹删除"), xp::Icon::RecycleBin,
                              {QStringLiteral("确实要删除“备份”并将所有内容"), QStringLiteral("移入回收站吗？")});
               }),
        screen(pic::kDocsNoBackup, [](QPainter &p) { docs(p, docsWithout(place::kBackupFolder)); }),
        screen(pic::kDocsPhotoMoved, [](QPainter &p) { docs(p, docsWithout(place::kPhoto)); }),
        screen(pic::kDocsTwoSelected, [](QPainter &p) { docs(p, {.selected = {place::kReport, place::kPlan}}); }),
        screen(pic::kDocsNewFolder,
               [](QPainter &p) {
                   Docs d;
                   // Appended, so the indexes of the standard entries stay as they are.
                   d.entries << DocsEntry{xp::Icon::Folder, QStringLiteral("新建文件夹")};
                   // The index of the entry just appended. This needs kDocsItems to equal the
                   // number of standard entries; when one is added to or taken from that list, the
                   // constant has to follow.
                   d.editing = place::kDocsItems;
                   docs(p, d);
               }),
        screen(pic::kDocsHomework,
               [](QPainter &p) {
                   Docs d;
                   d.entries << DocsEntry{xp::Icon::Folder, QStringLiteral("作业")};
                   docs(p, d);
               }),
        screen(pic::kSearch, [](QPainter &p) { docs(p, {.pane = Pane::Search}); }),
        screen(pic::kSearchInDocs,
               [](QPainter &p) {
                   docs(p, {.pane = Pane::Search});
                   // Painted over the finished pane, so that the place to search reads as chosen
                   // already.
                   xp::comboBox(p, place::kSearchPlaceCombo, QStringLiteral("我的文档"));
               }),
        screen(pic::kSearchResults, [](QPainter &p) { searchResults(p); }),
        screen(pic::kDocsProperties, [](QPainter &p) { fileSheet(p, false); }),
        screen(pic::kDocsReadOnly, [](QPainter &p) { fileSheet(p, true); }),
        screen(pic::kDocsViewMenu, [](QPainter &p) { docs(p, {.viewMenu = true}); }),
        screen(pic::kDocsDetails, [](QPainter &p) { docs(p, {.details = true}); }),
        screen(pic::kDocsAllSelected,
               [](QPainter &p) {
                   Docs d;
                   // Counts the entries the list really has, so this picture follows when the
                   // standard entries change.
                   for (int i = 0; i < d.entries.size(); ++i) d.selected << i;
                   docs(p, d);
               }),
        screen(pic::kDocsPassword,
               [annualReport](QPainter &p) {
                   docs(p, docsWithReport(annualReport));
                   // The left margin is 80 pixels here instead of 12, to make room for the
                   // caption: fieldDialog gives it 80 - 16 = 64 pixels and leaves 4 free before
                   // the field.
                   fieldDialog(p, place::kPasswordBox.adjusted(-80, -40, 16, 7), QStringLiteral("输入密码"),
                               place::kPasswordBox, QStringLiteral("密码(P):"));
               }),
        screen(pic::kSearchAnnualReport,
               [annualReport](QPainter &p) { docs(p, docsWithReport(annualReport, {.pane = Pane::Search})); }),
        screen(pic::kDocsRenamingAnnualReport,
               [annualReport](QPainter &p) { docs(p, docsWithReport(annualReport, {.editing = place::kReport})); }),
        // What is left of the name round the part selected, as the box
        // showed it, while the next box, framed, takes the part's place.
        screen(pic::kDocsReplacingPart,
               [annualReport](QPainter &p) {
                   // The report gets an empty name, so that no whole name shows under the pieces
                   // drawn below.
                   docs(p, docsWithReport(QString(), {.editing = place::kReport}));
                   const QRect name = place::nameBox(place::folderItem(place::kReport));
                   // Characters 2 to 5 of "年度工作报告.doc", that is "工作报告", are the part the framed
                   // box covers.
                   xp::inputField(p, place::namePartIn(name, annualReport, 2, 4), QString());
                   p.setFont(place::nameBoxFont());
                   p.setPen(Qt::black);
                   // On one baseline, centred as a text box centres its line,
                   // and underlined as that box's style has it.
                   const QFontMetrics metrics(p.font(), p.device());
                   // The font's height is centred in the box, with an odd pixel left over going
                   // above the text. In a box 18 high at top 100, a font of height 15 and ascent
                   // 12 gives 100 + (18 - 15 + 1) / 2 + 12 = 114.
                   const int baseline = name.top() + (name.height() - metrics.height() + 1) / 2 + metrics.ascent();
                   // Start and length of what stays round the gap: "年度" before it and ".doc" after
                   // it. Together with the 2, 4 above these make up the ten characters of the
                   // name, so a change to annualReport needs all three pairs changed.
                   for (const auto &[from, length] : {std::pair{0, 2}, std::pair{6, 4}}) {
                       const QRect part = place::namePartIn(name, annualReport, from, length);
                       p.drawText(QPoint(part.left(), baseline), annualReport.mid(from, length));
                       p.drawLine(part.left(), baseline + 2, part.right(), baseline + 2);
                   }
               }),
        screen(pic::kDocsAnnualPractice, [](QPainter &p) { docs(p, docsWithReport(QStringLiteral("年度练习.doc"))); }),
        screen(pic::kDocsReportMoved, [](QPainter &p) { docs(p, docsWithout(place::kReport)); }),
        screen(pic::kDocsFirstRowSelected, [](QPainter &p) { docs(p, docsWithout(place::kReport, {0, 1, 2})); }),

        screen(pic::kDisplayDesktopTab, [](QPainter &p) { displaySheet(p, {.tab = 1}); }),
        screen(pic::kDisplaySaverTab, [](QPainter &p) { displaySheet(p, {.tab = 2}); }),
        screen(pic::kDisplaySaver3D, [](QPainter &p) { displaySheet(p, {.tab = 2, .saver = QStringLiteral("三维文字")}); }),
        screen(pic::kDisplayWaitFive, [](QPainter &p) { displaySheet(p, {.tab = 2, .wait = QStringLiteral("5")}); }),
        screen(pic::kDisplaySaverStars, [](QPainter &p) { displaySheet(p, {.tab = 2, .saver = QStringLiteral("飞越星空")}); }),
        screen(pic::kDisplayAutumn, [](QPainter &p) { displaySheet(p, {.tab = 1, .wallpaper = 1}); }),
        screen(pic::kMouseSheet, [](QPainter &p) { mouseSheet(p); }),
        screen(pic::kDateTime, [](QPainter &p) { dateTimeSheet(p); }),
        screen(pic::kDateTimeOctober, [](QPainter &p) { dateTimeSheet(p, 10); }),
        screen(pic::kTaskbarSheet, [](QPainter &p) { taskbarSheet(p, false); }),
        screen(pic::kTaskbarAutoHide, [](QPainter &p) { taskbarSheet(p, true); }),

        {pic::kQuestionWallpaper, kQuestionPicture,
         [wallpaperQuestion](QPainter &p) { questionPicture(p, kQuestionPicture, wallpaperQuestion); }},
        {pic::kSliderThumb, place::kSliderThumb.size(), [](QPainter &p) { sliderThumb(p); }},
    };
    // Added to the same list, so these ids must differ from the ones above too: two pictures with
    // one name would be written to one file.
    for (Picture &p : sections::sectionPictures()) pictures.push_back(std::move(p));
    return pictures;
}

// `dir` goes straight in front of the name, so it has to end in a slash. When one picture fails,
// the files written before it stay.
void writePictures(const QString &dir, const std::vector<Picture> &pictures) {
    for (const Picture &b : pictures) {
        // Just ARGB32 keeps an alpha channel; in RGB32 a clear ground would be lost.
        QImage image(b.size, b.translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled even where the drawing covers
        // all of it.
        image.fill(b.translucent ? Qt::transparent : Qt::white);
        {
            // The inner block ends the painter before the image is saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing);
            b.draw(p);
        }
        const QString path = dir + b.name + QStringLiteral(".rar");
        // The format is named because QImage would otherwise go by the suffix, and ".rar" is no
        // image format.
        if (!image.save(path, "PNG"))
            throw ket::RuntimeError(ket::RuntimeError::kPermission, QStringLiteral("Cannot write %1").arg(path));
    }
}

} // namespace sample

// The about box: its texts, and the folder line's folder and desktop launcher.
#include "ModuleFixture.h"

#include "core/frontend/DesktopShortcut.h"
#include "frontend/FrmAbout.h"
#include "platform/LinuxServices.h"

#include <QFileInfo>

using namespace forms;
namespace input = ket::testsupport::input;

namespace ket::test {
namespace {

// Shows the box through its modal call and hands it to the test still loaded. The reference from
// show() holds until the box closes or is unloaded; after that a test must ask FrmAbout_.exists()
// or call show() again.
class AboutBox : public ModuleTest {
protected:
    FrmAbout &show() {
        startedUp();
        rig.dialogs.modals.push_back([](Form &) {});  // leave it open
        FrmAbout_->Show(vbModal);
        return *FrmAbout_;
    }
    // The fake user's home; the launcher tests make the desktop folder below it.
    QString home() const { return fake.program.home; }
};

TEST_F(AboutBox, TextsNameTitleVersionAndFolder) {
    FrmAbout &a = show();
    EXPECT_EQ(a.Caption(), "VarnostSarvenic练习系统");
    EXPECT_EQ(a.Label1.at(1).Caption(), "Sarvenic练习系统\r\n\r\n── Windows XP 操作系统");
    EXPECT_EQ(a.Label1.at(2).Caption(), a.Label1.at(1).Caption());
    EXPECT_EQ(a.Label1.at(0).Caption(), "软件版本: V2.0.1");
    EXPECT_EQ(a.Label1.at(3).Caption(), "系统工作目录: " + programDir());
    EXPECT_DOUBLE_EQ(a.Label1.at(1).Left(), 735);
    EXPECT_DOUBLE_EQ(a.Label1.at(2).Top(), 120);
}

// A long folder once broke at a "/" and showed only its first line: another
// folder, with no sign of the rest.  The line keeps the folder's start and
// end, the module's own folder, on the one line the label has room for.
TEST_F(AboutBox, ALongFolderShowsItsLastPartOnOneLine) {
    const QString mods = "/home/examinee/downloads/mods/";
    // The rows differ in where the length lies: one long folder name, two long names with a
    // closing slash that must stay, and a single name too long for the label, of which only the
    // last letters can be kept.
    struct Case {
        QString folder, shownEnd;
    } cases[] = {
        {mods + "a_rather_long_folder_name_for_the_modules_of_the_spring_term/m86long", "/m86long"},
        {mods + QString(30, u'd') + "/" + QString(30, u'e') + "/m86long/", "/m86long/"},
        {"/m86_" + QString(200, u'x') + "_end", "x_end"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // Set before the box is shown, because the folder line is filled from it.
        fake.program.folderPath = c.folder;
        FrmAbout &a = show();
        const QWidget &line = *a.Label1.at(3).widget();
        const QString shown = a.Label1.at(3).Caption();
        EXPECT_TRUE(shown.startsWith("系统工作目录: ")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(c.shownEnd)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << "where letters are left out shows";
        // The text is measured with the label's own font and width. The height allowed is
        // practically unlimited, so wrapped text comes out taller than one line instead of being
        // cut.
        const QFontMetrics fm(line.font());
        EXPECT_LE(fm.boundingRect(QRect(0, 0, line.width(), 1 << 20), Qt::TextWordWrap, shown).height(), fm.height())
            << "one line";
        // Without this the next row would meet a box that is already loaded with the old folder's
        // text.
        a.Unload();
    }
}

TEST_F(AboutBox, OkAndBackgroundCloseIt) {
    input::click(*show().Command1.widget());
    EXPECT_FALSE(FrmAbout_.exists());
    FrmAbout &again = show();
    // The first click has closed the box, so it is shown again; the point lies two pixels inside
    // the client area, away from the controls.
    input::click(*again.widget(), again.clientOrigin() + QPoint(2, 2));  // its bare corner
    EXPECT_FALSE(FrmAbout_.exists());
}

TEST_F(AboutBox, FolderLineOpensTheFolderAndWritesTheLauncherOtherLinesNothing) {
    // With this folder present the launcher goes there; without it the path would end in /Desktop.
    QDir(home()).mkpath(QStringLiteral("桌面"));
    FrmAbout &a = show();
    // A click on another line comes first, while both lists are still empty, so anything it caused
    // would be seen.
    input::click(*a.Label1.at(0).widget());
    EXPECT_TRUE(fake.shell.foldersOpened.empty());
    EXPECT_TRUE(fake.shell.shortcuts.empty());
    input::click(*a.Label1.at(3).widget());
    EXPECT_EQ(fake.shell.foldersOpened, std::vector<QString>{programDir()});
    // Stops the test unless there is exactly one entry, as the lines below read entry 0.
    ASSERT_EQ(fake.shell.shortcuts.size(), 1u);
    EXPECT_EQ(fake.shell.shortcuts[0].link, home() + "/桌面/计算机模块.desktop");
    EXPECT_EQ(fake.shell.shortcuts[0].target, programDir() + "/Ketrano");
    EXPECT_EQ(fake.shell.shortcuts[0].arguments, "");
    EXPECT_EQ(fake.shell.shortcuts[0].folder, programDir());
    EXPECT_TRUE(FrmAbout_.exists());
}

TEST_F(AboutBox, FailuresAreSilent) {
    // The fake shell now reports failure. The click must still try to open the folder, but show no
    // message and not end the program.
    fake.shell.succeed = false;
    input::click(*show().Label1.at(3).widget());
    EXPECT_EQ(fake.shell.foldersOpened.size(), 1u);
    EXPECT_TRUE(rig.fatalErrors.empty());
    EXPECT_TRUE(rig.dialogs.calls.empty());
}

// The launcher really written by the program's own shell (the folder is not
// opened in a test): replaced on a second click, executable, named after the
// module.
class FolderlessShell : public platform::LinuxShell {
public:
    // Reports success without doing anything; the writing of the launcher is inherited unchanged.
    bool openFolder(const QString &) override { return true; }
};

TEST_F(AboutBox, LauncherFileIsWrittenAndReplaced) {
    FolderlessShell shell;
    // A copy of the fake services with only the shell exchanged. The order of declaration matters:
    // useShell is destroyed first, while the shell and s it was given still exist.
    platform::Services s = fake.all();
    s.shell = &shell;
    platform::ScopedServices useShell(s);
    QDir(home()).mkpath(QStringLiteral("桌面"));
    FrmAbout &a = show();
    input::click(*a.Label1.at(3).widget());
    input::click(*a.Label1.at(3).widget());
    const QString file = home() + "/桌面/计算机模块.desktop";
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo(file).isExecutable());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("Name=计算机模块\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Path=" + programDir() + "\n")) << text.toStdString();
    // Two clicks, one file: the second launcher took the place of the first and left no other file
    // beside it.
    EXPECT_EQ(QDir(home() + "/桌面").entryList(QDir::Files).size(), 1);
}

TEST(DesktopShortcut, NameCannotLeaveTheDesktopFolder) {
    // Slashes, backslashes, the null character and the line break each become an underscore. Dots
    // stay, but without a separator they are only part of a name: "../../etc/x" gives
    // ".._.._etc_x". An empty module name still gives a usable file name.
    struct Case {
        QString module, file;
    } cases[] = {
        {"计算机", "计算机模块.desktop"},
        {"../../etc/x", ".._.._etc_x模块.desktop"},
        {"a\\b", "a_b模块.desktop"},
        {QString("a") + QChar(0) + "b\n", "a_b_模块.desktop"},
        {"", "模块.desktop"},
    };
    for (const Case &c : cases) EXPECT_EQ(shortcutFileName(c.module), c.file);
}

TEST(DesktopShortcut, DesktopFolderFromTheUsersDirectories) {
    QTemporaryDir home;
    // The plain name is the last resort and is returned although the folder does not exist.
    EXPECT_EQ(desktopFolder(home.path()), home.path() + "/Desktop");
    QDir(home.path()).mkpath("桌面");
    EXPECT_EQ(desktopFolder(home.path()), home.path() + "/桌面");
    QDir(home.path()).mkpath(".config");
    // The user's own setting comes before both names, and $HOME is replaced by the home folder.
    // The first row's folder was never created, so existence is not asked for. A relative path is
    // ignored, and the choice falls back to the folder made above.
    struct Case {
        const char *line;
        QString folder;
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", home.path() + "/Schreibtisch"},
        {"XDG_DESKTOP_DIR=\"/srv/desk\"\n", "/srv/desk"},
        {"XDG_DESKTOP_DIR=relative\n", home.path() + "/桌面"},
        {"# nothing\n", home.path() + "/桌面"},
    };
    for (const Case &c : cases) {
        QFile f(home.filePath(".config/user-dirs.dirs"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Another entry stands first, so the right line has to be found by its key. Opening for
        // writing empties the file of the row before.
        f.write(QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n") + c.line);
        // Closed before the check, as the text could otherwise still lie in the buffer.
        f.close();
        EXPECT_EQ(desktopFolder(home.path()), c.folder) << c.line;
    }
}

} // namespace
} // namespace ket::test

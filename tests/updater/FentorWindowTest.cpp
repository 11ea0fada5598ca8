// The updater's window against a web server on this machine: the same
// version, a newer one, error pages, a refused connection and a server that
// never answers; and its start without a descriptor or a bank version.
#include "FentorFixture.h"

#include <QApplication>
#include <QTimer>

using namespace forms;
using ket::updater::PageLoader;

namespace ket::test {
namespace {

const QString kLatest = QStringLiteral("题库最新版本是：");

class Fentor : public FentorFixture {};

TEST_F(Fentor, LoadShowsTheModuleAndTheInstalledVersionOnTop) {
    server.answer(200, "<html><body>2024.06.01</body></html>");
    FrmFentor1 &w = start();
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.TopMost());
    EXPECT_EQ(w.Caption(), "题库升级");
    EXPECT_EQ(w.Label4.Caption(), "Windows XP 操作系统");
    EXPECT_EQ(w.Label3.Caption(), "当前题库版本是：");
    EXPECT_EQ(w.LblVer.Caption(), "2024.06.01");
    EXPECT_EQ(w.Label1.Caption(), kLatest);
    EXPECT_FALSE(w.Label2.Visible());
    EXPECT_TRUE(w.Command1.Visible());
    EXPECT_FALSE(w.Command2.Visible());
    EXPECT_FALSE(w.Command3.Visible());
    EXPECT_TRUE(server.requests().isEmpty());  // the page is asked for on the first tick
}

TEST_F(Fentor, SameVersionShowsTheNoticeAndEndsAbout0_9sLater) {
    // Whitespace around either version is no difference.
    writeFile(path("xpdata/288895.rar"), " 2024.06.01\t\r\n");
    server.answer(200, "<html><body>\r\n  2024.06.01\r\n</body></html>");
    FrmFentor1 &w = start();
    loadPage(w);
    EXPECT_EQ(server.requests(), QStringList{"/tiku/ver12.htm"});
    EXPECT_EQ(w.Label1.Caption(), FrmFentor1::kChecking);  // the first poll came before the page
    rig.clock.advance(100);
    EXPECT_EQ(w.Label1.Caption(), kLatest + "2024.06.01");
    EXPECT_TRUE(w.Label2.Visible());
    EXPECT_EQ(w.Label2.Caption(), "已是最新版本，无需升级");
    EXPECT_FALSE(w.Command2.Visible());
    rig.clock.advance(899);
    EXPECT_FALSE(ended());
    rig.clock.advance(1);
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
    EXPECT_TRUE(fake.shell.urlsOpened.empty());
}

TEST_F(Fentor, TrailingLineBreakOfAPlainTextPageIsTheSameVersion) {
    server.answer(200, "2024.06.01\r\n", "text/plain");
    FrmFentor1 &w = start();
    loadPage(w);
    rig.clock.advance(100);
    EXPECT_TRUE(w.Label2.Visible());
    EXPECT_EQ(w.Label2.Caption(), "已是最新版本，无需升级");
    EXPECT_FALSE(w.Command2.Visible());
}

TEST_F(Fentor, NewerVersionOffersTheDownloadAndWaits) {
    server.answer(200, "<body>2025.01.15</body>");
    FrmFentor1 &w = start();
    loadPage(w);
    rig.clock.advance(100);
    EXPECT_EQ(w.Label1.Caption(), kLatest + "2025.01.15");
    EXPECT_TRUE(w.Command2.Visible());
    EXPECT_TRUE(w.Command3.Visible());
    EXPECT_TRUE(w.Label2.Visible());
    EXPECT_EQ(w.Label2.Caption(), " ");
    rig.clock.advance(60000);
    EXPECT_FALSE(ended());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Fentor, DownloadOpensOnlyTheConfiguredPageWithTheModuleKey) {
    // A page that names an address of its own gets nothing opened from it.
    server.answer(200, "<body>2025.01.15 http://elsewhere.example/x.exe</body>");
    FrmFentor1 &w = start();
    loadPage(w);
    rig.clock.advance(100);
    click(w.Command2);
    EXPECT_EQ(fake.shell.urlsOpened, std::vector<QString>{QString(kDownloadPage) + "winxp"});
    EXPECT_TRUE(rig.dialogs.calls.empty());
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
}

TEST_F(Fentor, DownloadThatCannotBeOpenedNamesTheWebSite) {
    fake.shell.succeed = false;
    server.answer(200, "<body>2023.12.01</body>");  // an older version is offered too
    FrmFentor1 &w = start();
    loadPage(w);
    rig.clock.advance(100);
    click(w.Command2);
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt, "请打开网页 www.mirror.example 进行下载！");
    EXPECT_EQ(rig.dialogs.calls[0].title, "不能自动打开");
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbOKOnly + vbCritical);
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
}

// The download page is a web page: a settings file that names a mail
// address (which can ask a mail program to attach files) or a local file
// gets nothing opened, only the message that names the web site.
TEST_F(Fentor, DownloadPageThatIsNoWebAddressIsNotOpened) {
    for (const char *page : {"mailto:someone@mirror.example?attach=/etc/passwd&km=", "file:///bin/sh?km=",
                             "javascript:alert(1)//km="}) {
        SCOPED_TRACE(page);
        rig.endCodes.clear();
        rig.dialogs.calls.clear();
        writeModule(dir.path(), server.address(QStringLiteral("/tiku/ver")), QString::fromLatin1(page));
        server.answer(200, "<body>2025.01.15</body>");
        FrmFentor1 &w = start();
        loadPage(w);
        rig.clock.advance(100);
        click(w.Command2);
        EXPECT_TRUE(fake.shell.urlsOpened.empty());
        ASSERT_EQ(rig.dialogs.calls.size(), 1u);
        EXPECT_EQ(rig.dialogs.calls[0].title, "不能自动打开");
        EXPECT_EQ(rig.endCodes, std::vector<int>{0});
        discardAllForms();
    }
}

// The message is the only way out of a failed download: it must not open
// behind the window, which stays on top of everything.
TEST_F(Fentor, DownloadFailureMessageShowsAboveTheTopmostWindow) {
    fake.shell.succeed = false;
    server.answer(200, "<body>2025.01.15</body>");
    FrmFentor1 &w = start();
    loadPage(w);
    rig.clock.advance(100);
    DialogService *scripted = setDialogs(nullptr);  // the real message box
    bool shown = false, onTop = false;
    QTimer watch;  // from the message's own loop, once it shows
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) return;
        watch.stop();
        shown = true;
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box->close();
    });
    watch.start(0);
    click(w.Command2);
    watch.stop();
    setDialogs(scripted);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(onTop);
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
}

TEST_F(Fentor, LaterAndOkEndWithoutTouchingAnyFile) {
    for (bool later : {true, false}) {
        SCOPED_TRACE(later ? "以后再说" : "确定");
        rig.endCodes.clear();
        server.answer(200, "<body>2025.01.15</body>");
        const QByteArray version = "2024.06.01\r\n";
        FrmFentor1 &w = start();
        loadPage(w);
        rig.clock.advance(100);
        click(later ? w.Command3 : w.Command1);
        EXPECT_EQ(rig.endCodes, std::vector<int>{0});
        EXPECT_TRUE(fake.shell.urlsOpened.empty());
        QFile f(path("xpdata/288895.rar"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), version);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"fentor.ini", "ver.txt"}));
        discardAllForms();
    }
}

// Whatever is not a version - an error page, a refused connection, a page of
// other text - says so and ends the program at the sixth poll after its start.
TEST_F(Fentor, NotAVersionEndsAtTheSixthPoll) {
    const QByteArray huge = "<body>2025.01.15" + QByteArray(PageLoader::kMaxPageBytes, ' ') + "</body>";
    struct Case { const char *name; int status; QByteArray body; bool refused; } cases[] = {
        {"not found", 404, "2025.01.15", false},  // an error page is no version, whatever it says
        {"server error", 500, "<body>error</body>", false},
        {"other page", 200, "<body>Welcome 2025</body>", false},
        {"before 2000", 200, "<body>1999.01.01</body>", false},
        {"far too large for a version page", 200, huge, false},
        {"refused", 0, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.endCodes.clear();
        if (c.refused)
            pointAt(QStringLiteral("http://127.0.0.1:%1/tiku/ver").arg(LoopbackServer::closedPort()));
        else
            server.answer(c.status, c.body);
        FrmFentor1 &w = start();
        loadPage(w);
        rig.clock.advance(100);
        EXPECT_EQ(w.Label1.Caption(), FrmFentor1::kNotAVersion);
        EXPECT_FALSE(w.Command2.Visible());
        rig.clock.advance(300);
        EXPECT_FALSE(ended());
        rig.clock.advance(100);
        EXPECT_EQ(rig.endCodes, std::vector<int>{0});
        discardAllForms();
    }
}

TEST_F(Fentor, ServerThatNeverAnswersLeavesTheWindowWaitingUntilClosed) {
    server.silent();
    FrmFentor1 &w = start();
    rig.clock.advance(100);
    ASSERT_TRUE(waitFor([&] { return !server.requests().isEmpty(); }));
    for (int i = 0; i < 10; ++i) {  // a minute of polls, the network kept turning
        rig.clock.advance(6000);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(w.Label1.Caption(), FrmFentor1::kChecking);
    EXPECT_FALSE(w.WebBrowser1.bodyText().has_value());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(w.Visible());
    click(w.Command1);
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
}

TEST_F(Fentor, PageThatComesAfterAnHourOfPollsIsStillJudgedAtOnce) {
    server.silent();
    FrmFentor1 &w = start();
    rig.clock.advance(100);
    ASSERT_TRUE(waitFor([&] { return !server.requests().isEmpty(); }));
    rig.clock.advance(3600 * 1000);  // 36000 polls: more than a 16-bit count holds
    server.answerHeld(404, "gone");
    ASSERT_TRUE(waitFor([&] { return w.WebBrowser1.bodyText().has_value(); }));
    EXPECT_FALSE(ended());
    rig.clock.advance(100);
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
}

TEST_F(Fentor, SecondCopyEndsSilentlyBeforeAnything) {
    fake.instance.running = true;
    start();
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
    EXPECT_TRUE(rig.dialogs.calls.empty());
    EXPECT_TRUE(rig.fatalErrors.empty());
    EXPECT_FALSE(FrmFentor1_.ifExists()->Visible());
}

TEST_F(Fentor, MissingDescriptorIsAMessageNamingTheFile) {
    QFile::remove(path("ver.txt"));
    start();
    ASSERT_EQ(rig.fatalErrors.size(), 1u);
    EXPECT_TRUE(rig.fatalErrors[0].message().contains(path("ver.txt"))) << rig.fatalErrors[0].message().toStdString();
    EXPECT_FALSE(FrmFentor1_.ifExists()->Visible());
    EXPECT_EQ(rig.clock.running(), 0);  // nothing goes on under the message
}

TEST_F(Fentor, MissingBankVersionIsAnEmptyInstalledVersionAndTheCheckGoesOn) {
    QFile::remove(path("xpdata/288895.rar"));
    server.answer(200, "<body>2024.06.01</body>");
    FrmFentor1 &w = start();
    EXPECT_EQ(w.LblVer.Caption(), "");
    loadPage(w);
    rig.clock.advance(100);
    EXPECT_EQ(w.Label1.Caption(), kLatest + "2024.06.01");
    EXPECT_TRUE(w.Command2.Visible());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

} // namespace
} // namespace ket::test

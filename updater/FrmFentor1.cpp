#include "updater/FrmFentor1.h"

#include "common/Descriptor.h"
#include "common/TextFile.h"
#include "core/updater/VersionCheck.h"
#include "core/frontend/DataFiles.h"
#include "platform/Services.h"

using namespace forms;
using namespace ket::updater;

FormRef<FrmFentor1> FrmFentor1_;

const QString FrmFentor1::kChecking = QStringLiteral("正在检测新版本，请稍候……");
const QString FrmFentor1::kNotAVersion = QStringLiteral("暂时无法检测新版本，请稍候重试。");

namespace {

const QString kLatestCaption = QStringLiteral("题库最新版本是：");
const QString kInstalledCaption = QStringLiteral("当前题库版本是：");
const QString kUpToDate = QStringLiteral("已是最新版本，无需升级");
constexpr OleColor kRed = 0x0000FF;

// A page that is not a version ends the program once this many polls have
// passed since the start: long enough to show why, short enough not to stay.
constexpr int kPollsBeforeGivingUp = 5;
// The up-to-date notice stays for this many ticks of Timer3.
constexpr int kNoticeTicks = 2;

struct Place {
    double left, top, width, height;
};

void placeLabel(Label &l, const QString &caption, double left, double top) {
    l.setBackStyle(vbTransparent);
    l.setAutoSize(true);
    l.Move(left, top);
    l.setCaption(caption);
}

void placeButton(CommandButton &b, Place p, bool visible) {
    b.Move(p.left, p.top, p.width, p.height);
    b.setVisible(visible);
}

void boldSong(Control &c) {
    c.setFontName(QStringLiteral("宋体"));
    c.setFontSize(10.5);
    c.setFontBold(true);
}

} // namespace

FrmFentor1::FrmFentor1() {
    setCaption(QStringLiteral("题库升级"));
    setBorderStyle(vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    StartUpPosition = vbStartUpScreen;
    setClientSize(6675, 2820);

    placeLabel(Label4, QStringLiteral("模块名称"), 240, 120);
    Label4.setFontName(QStringLiteral("宋体"));
    Label4.setFontSize(12);
    placeLabel(Label3, kInstalledCaption, 360, 720);
    LblVer.setBackStyle(vbTransparent);
    LblVer.Move(1800, 720, 1935, 255);
    LblVer.setCaption(QStringLiteral("11111"));
    placeLabel(Label1, kLatestCaption, 360, 1080);
    placeLabel(Label2, kUpToDate, 360, 1440);
    Label2.setForeColor(kRed);
    Label2.setFontName(QStringLiteral("宋体"));
    Label2.setFontSize(15.75);
    Label2.setVisible(false);

    placeButton(Command1, {3840, 1920, 1815, 495}, true);
    placeButton(Command2, {720, 1920, 2295, 495}, false);
    placeButton(Command3, {3720, 1920, 2295, 495}, false);
    boldSong(Command2);
    boldSong(Command3);

    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

void FrmFentor1::Form_Load() {
    if (platform::services().instance->previousInstance()) endProgram(0);
    setTopMost(true);
    CloseTicks = 0;
    Timer3.setEnabled(false);
    readInfo();
    Label3.setCaption(kInstalledCaption);
    // Without a bank version file the installed version is simply unknown:
    // the check still tells what is published.
    QString installed;
    skip([&] { installed = ket::readTextLine(ket::dataFilePath(BankPath, ket::filenum::kBankVersion), 1); });
    LblVer.setCaption(installed);
    Label4.setCaption(ModuleTitle);
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

void FrmFentor1::Form_Unload(bool &) { endProgram(0); }

// Not guarded: without its descriptor the updater does not know its module.
void FrmFentor1::readInfo() {
    const QString folder = platform::services().program->folder();
    const ket::ModuleInfo info = ket::readDescriptor(folder);
    ModuleNo = info.moduleNo;
    ModuleName = info.moduleName;
    ModuleTitle = info.moduleTitle;
    BankPath = info.bankPath;
    settings_ = readUpdaterSettings(folder);
}

void FrmFentor1::Timer1_Timer() {
    WebBrowser1.navigate(versionPageAddress(settings_.versionPageBase, ModuleNo));
    Timer2.setEnabled(true);
    Timer1.setEnabled(false);
}

void FrmFentor1::Timer2_Timer() {
    ++PollTicks;
    const std::optional<QString> text = WebBrowser1.bodyText();
    if (!text) {
        Label1.setCaption(kChecking);
        return;
    }
    if (!isVersionText(*text)) {
        Label1.setCaption(kNotAVersion);
        if (PollTicks > kPollsBeforeGivingUp) endProgram(0);
        return;
    }
    Label1.setCaption(kLatestCaption + *text);
    if (sameVersion(LblVer.Caption(), *text)) {
        Label2.setVisible(true);
        Timer3.setEnabled(true);
    } else {
        Command2.setVisible(true);
        Command3.setVisible(true);
        Label2.setCaption(QStringLiteral(" "));
        Label2.setVisible(true);
    }
    Timer2.setEnabled(false);
}

void FrmFentor1::Timer3_Timer() {
    ++CloseTicks;
    if (CloseTicks > kNoticeTicks) endProgram(0);
}

void FrmFentor1::Command1_Click() { Unload(); }

void FrmFentor1::Command3_Click() { endProgram(0); }

// Only the configured download page is opened, whatever the version page
// said, and only when it is a web page: the shell would also hand a mail
// address to a mail program.
void FrmFentor1::Command2_Click() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    const QString address = downloadAddress(settings_, ModuleNo);
    if (!isWebAddress(address) || !platform::services().shell->openUrl(address))
        MsgBox(QStringLiteral("请打开网页 ") + settings_.webSite + QStringLiteral(" 进行下载！"), vbOKOnly + vbCritical,
               QStringLiteral("不能自动打开"));
    endProgram(0);
}
